/*
 * Reads and shows the device picture kept in a device's settings store. The stored flag chooses
 * between the custom image bytes and the family's default image. A picked file is checked against
 * the size cap and must decode as an image before its bytes are handed back for storing.
 */
#include "devicepicture.h"

#include <rotavisdeviceconfig.h>

#include <QFile>
#include <QImage>
#include <QLabel>

namespace DevicePicture {

const char NameKey[] = "deviceName";
const char UseCustomImageKey[] = "useCustomDeviceImage";
const char CustomImageDataKey[] = "customDeviceImageData";

QPixmap customPicture(const RotavisDeviceConfig &config)
{
    QPixmap picture;
    picture.loadFromData(config.value(QLatin1String(CustomImageDataKey)).toByteArray());
    return picture;
}

QPixmap shownPicture(const RotavisDeviceConfig &config, const QString &defaultImage)
{
    // A missing flag converts to false, so the default image is shown.
    if (config.value(QLatin1String(UseCustomImageKey)).toBool())
        return customPicture(config);
    return QPixmap(defaultImage);
}

void showScaled(QLabel *label, const QPixmap &picture)
{
    // A null picture clears the label instead of scaling an empty pixmap.
    if (picture.isNull()) {
        label->setPixmap(QPixmap());
        return;
    }
    label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

ReadResult readCustomImage(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::CannotOpen;
    if (file.size() > MaximumCustomImageBytes)
        return ReadResult::TooLarge;
    // Reading one byte more than the cap still catches an oversized file whose reported size was
    // too small.
    const QByteArray data = file.read(MaximumCustomImageBytes + 1);
    if (data.size() > MaximumCustomImageBytes)
        return ReadResult::TooLarge;
    *bytes = data;
    // The caller's buffer is filled before this check, so it also holds the bytes on NotAnImage;
    // the QImage only tests that they decode.
    QImage image;
    return image.loadFromData(data) ? ReadResult::Read : ReadResult::NotAnImage;
}

} // namespace DevicePicture
