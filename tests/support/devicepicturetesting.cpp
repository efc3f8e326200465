/*
 * Helpers for tests of a device's name and picture: the settings keys, writing them into a test
 * device's configuration, making picture bytes, a data table of refused picture files, and reading
 * what a QLabel shows.
 */
#include "devicepicturetesting.h"

#include <pollingtestdevice.h>
#include <testdriver.h>

#include <rotavisdeviceconfig.h>
#include <rotavisdriverconfig.h>

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTest>

const QString NameKey = QStringLiteral("deviceName");
const QString UseCustomKey = QStringLiteral("useCustomDeviceImage");
const QString ImageKey = QStringLiteral("customDeviceImageData");

// Deletes the configuration file the driver makes for the identifier TESTUNIT, so the next test
// starts without stored settings.
void forgetStoredDeviceSettings()
{
    const TestDriver driver;
    QFile::remove(driver.config().createDeviceConfig(QStringLiteral("TESTUNIT")).filePath());
}

void storeNameAndPicture(PollingTestDevice *device, const QString &name, const QVariant &useCustom,
                         const QByteArray &image)
{
    // A local copy is edited and written back with setConfig.
    RotavisDeviceConfig config = device->config();
    config.setValue(NameKey, name);
    // An invalid variant or a null byte array leaves the stored value as it is. An empty but
    // non-null array is still stored.
    if (useCustom.isValid())
        config.setValue(UseCustomKey, useCustom);
    if (!image.isNull())
        config.setValue(ImageKey, image);
    device->setConfig(config);
}

QByteArray pictureBytes(const QColor &colour)
{
    QImage image(16, 24, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void addRefusedFileFromEveryStartRows()
{
    QTest::addColumn<QVariant>("useCustom");
    QTest::addColumn<QByteArray>("held");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray red = pictureBytes(Qt::red);
    const struct
    {
        const char *name;
        QVariant useCustom;
        QByteArray held;
    } starts[] = {
        {"default, nothing stored", QVariant(), QByteArray()},
        {"default, custom stored", QVariant(false), red},
        {"custom chosen", QVariant(true), red},
    };
    QByteArray large = pictureBytes(Qt::blue);
    // Four MiB of zero bytes appended to a valid PNG make a file that starts as a picture but is
    // over the size cap.
    large.append(QByteArray(4 * 1024 * 1024, '\0'));
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString message;
    } files[] = {
        {"cannot be opened", QByteArray(), QString()},
        {"over the size cap", large,
         QStringLiteral("The picture file is too large. Please choose a file of at most 4 MiB.")},
        {"not a picture", QByteArray("no picture at all\n"),
         QStringLiteral("The file is not a picture. Please choose a picture file.")},
    };
    // Forms the cross product of 3 starts and 3 files, giving 9 rows named like "custom chosen,
    // not a picture".
    for (const auto &start : starts) {
        for (const auto &file : files) {
            QTest::addRow("%s, %s", start.name, file.name)
                    << start.useCustom << start.held << file.bytes << file.message;
        }
    }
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
    // For a 16 x 24 picture the centre is pixel (7, 11).
    return picture.pixelColor(picture.rect().center());
}

bool showsPicture(const QLabel *label, const QString &path)
{
    const QPixmap picture(path);
    // A path that cannot be loaded as a picture gives false.
    if (picture.isNull())
        return false;
    // The expected image is scaled the same way into the label's size. The label's image is
    // converted to its format and must then match pixel for pixel.
    const QImage expected
            = picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      .toImage();
    return pictureOf(label).convertToFormat(expected.format()) == expected;
}
