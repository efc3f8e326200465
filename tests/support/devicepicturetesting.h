#ifndef DEVICEPICTURETESTING_H
#define DEVICEPICTURETESTING_H

#include <QColor>
#include <QImage>
#include <QString>

class QLabel;
class QVariant;
class PollingTestDevice;

// The settings keys of the unit's name and picture.
extern const QString NameKey;
extern const QString UseCustomKey;
extern const QString ImageKey;

// Every test device stores its settings under one identifier: a test starts without what
// the one before stored.
void forgetStoredDeviceSettings();

// Stores the unit's name, and the picture choice and bytes where given (valid, not null).
void storeNameAndPicture(PollingTestDevice *device, const QString &name, const QVariant &useCustom,
                         const QByteArray &image);

// A 16 x 24 picture file's bytes in one colour.
QByteArray pictureBytes(const QColor &colour);

// Rows "useCustom" (QVariant), "held" (QByteArray): what the store holds when the page is
// shown; "bytes" (QByteArray, null for a file that cannot be opened) and "message" (QString,
// empty when none is shown): the file the user chooses, which a personalisation page refuses.
void addRefusedFileFromEveryStartRows();

QImage pictureOf(const QLabel *label);
bool hasPicture(const QLabel *label);
QColor centreColour(const QLabel *label);
// The picture at path, scaled into the label keeping its aspect ratio.
bool showsPicture(const QLabel *label, const QString &path);

#endif // DEVICEPICTURETESTING_H
