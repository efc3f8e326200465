/*
 * Helpers for the KM5x1 page tests. They wipe the stored settings of the TESTUNIT device, make a
 * small single-colour PNG, and read back what a QLabel shows, including whether it matches the
 * default picture scaled to the label.
 */
#include "km5x1pagetesting.h"

#include <testdriver.h>

#include <rotavisdriverconfig.h>

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPixmap>

const QString NameKey = QStringLiteral("deviceName");
const QString UseCustomKey = QStringLiteral("useCustomDeviceImage");
const QString ImageKey = QStringLiteral("customDeviceImageData");

namespace {
// The test's own picture stands at the family's path until the plug-in's resources come in.
const QString DefaultImage = QStringLiteral(":/KM5x1/Resources/png/mid/device.png");
} // namespace

void forgetStoredDeviceSettings()
{
    const TestDriver driver;
    // Deletes the TESTUNIT config file so the next unit starts without a stored name or picture;
    // if the file does not exist, QFile::remove only returns false.
    QFile::remove(driver.config().createDeviceConfig(QStringLiteral("TESTUNIT")).filePath());
}

QByteArray pictureBytes(const QColor &colour)
{
    // 16 by 24 pixels in one colour, so centreColour of a label showing the picture, scaled or
    // not, gives that colour back.
    QImage image(16, 24, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage pictureOf(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

bool hasPicture(const QLabel *label)
{
    return !label->pixmap(Qt::ReturnByValue).isNull();
}

QColor centreColour(const QLabel *label)
{
    const QImage picture = pictureOf(label);
    return picture.pixelColor(picture.rect().center());
}

bool showsDefaultPicture(const QLabel *label)
{
    const QPixmap family(DefaultImage);
    // Without the resource there is nothing to compare against, so the answer is false instead of
    // a comparison with a null picture.
    if (family.isNull())
        return false;
    const QImage expected
            = family.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
    return pictureOf(label).convertToFormat(expected.format()) == expected;
}
