#ifndef DEVICEPICTURE_H
#define DEVICEPICTURE_H

#include <QPixmap>

class QByteArray;
class QLabel;
class QString;
class RotavisDeviceConfig;

// The device's name and picture as its settings store keeps them: the custom picture
// replaces the family's default one on the device pages (never in the host's list).
namespace DevicePicture {

extern const char NameKey[];
extern const char UseCustomImageKey[];
extern const char CustomImageDataKey[];

// Bigger files would bloat the settings file that every start loads.
constexpr qint64 MaximumCustomImageBytes = 4 * 1024 * 1024;

// Empty when the store holds no bytes or bytes that do not decode.
QPixmap customPicture(const RotavisDeviceConfig &config);
QPixmap shownPicture(const RotavisDeviceConfig &config, const QString &defaultImage);
// Scaled to the label's current size, keeping the aspect ratio.
void showScaled(QLabel *label, const QPixmap &picture);

enum class ReadResult { Read, CannotOpen, TooLarge, NotAnImage };
// The file's unchanged bytes, when it opens and fits the cap; NotAnImage when they do not
// decode as an image.
ReadResult readCustomImage(const QString &path, QByteArray *bytes);

} // namespace DevicePicture

#endif // DEVICEPICTURE_H
