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

void forgetStoredDeviceSettings()
{
    const TestDriver driver;
    QFile::remove(driver.config().createDeviceConfig(QStringLiteral("TESTUNIT")).filePath());
}

void storeNameAndPicture(PollingTestDevice *device, const QString &name, const QVariant &useCustom,
                         const QByteArray &image)
{
    RotavisDeviceConfig config = device->config();
    config.setValue(NameKey, name);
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

void addRefusedPictureFileRows()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QByteArray large = pictureBytes(Qt::blue);
    large.append(QByteArray(4 * 1024 * 1024, '\0'));
    QTest::newRow("over the size cap")
            << large << "The picture file is too large. Please choose a file of at most 4 MiB.";
    QTest::newRow("not a picture") << QByteArray("no picture at all\n")
                                   << "The file is not a picture. Please choose a picture file.";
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

bool showsPicture(const QLabel *label, const QString &path)
{
    const QPixmap picture(path);
    if (picture.isNull())
        return false;
    const QImage expected
            = picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      .toImage();
    return pictureOf(label).convertToFormat(expected.format()) == expected;
}
