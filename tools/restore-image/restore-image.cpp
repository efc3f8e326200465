// Writes the restore firmware that a plug-in flashes into a unit stuck in its bootloader:
//   restore-image KIND FILE
// The image holds the application of the simulated unit KIND, for any hardware minor of its
// major, as ".upd" text laid out as its family's plug-in carries it. The committed images are this program's output.

#include <simfirmwareimage.h>
#include <simprofileloader.h>
#include <updateimagewriter.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace {

constexpr quint8 AnyHardwareMinor = 0xFF;

// How a family's restore image is laid out: chunk and filler sizes give each image the size
// its family's plug-in carries.
struct ImageLayout
{
    const char *kindPrefix;
    int chunkSize;
    int fillerSize;
    // Bytes of one line of text, each line ending in a line break; 0: the whole image as one
    // line without a break.
    int bytesPerLine;
};

// 9420 and 8608 bytes of text.
constexpr ImageLayout Layouts[] = {
        {"km5x0-", 256, 4488, 16},
        {"tyrlin-", 256, 4226, 0},
};

const ImageLayout *layoutOf(const QString &kind)
{
    for (const ImageLayout &layout : Layouts) {
        if (kind.startsWith(QLatin1String(layout.kindPrefix)))
            return &layout;
    }
    return nullptr;
}

QByteArray updText(const QByteArray &image, int bytesPerLine)
{
    if (bytesPerLine <= 0)
        return image.toHex().toUpper();
    QByteArray text;
    for (int offset = 0; offset < image.size(); offset += bytesPerLine)
        text += image.mid(offset, bytesPerLine).toHex().toUpper() + '\n';
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "usage: restore-image KIND FILE\n";
        return 2;
    }
    const QString kind = arguments.at(1);
    const ImageLayout *layout = layoutOf(kind);
    if (!layout) {
        err << "restore-image: no plug-in carries a restore image for " << kind << '\n';
        return 1;
    }
    const SimProfile profile = SimProfileLoader::load(kind);
    if (!profile.application) {
        err << "restore-image: " << kind << " has no application\n";
        return 1;
    }
    const SimApplicationImage &application = *profile.application;
    UpdateImageWriter writer;
    writer.setTargetHardware(quint8(application.hardware.major), AnyHardwareMinor)
            .setTargetFirmware(quint16(application.firmware.major),
                               quint16(application.firmware.minor),
                               quint16(application.firmware.patch))
            .setTargetData(quint16(application.data.major), quint16(application.data.minor));
    QByteArray chunks;
    for (const QByteArray &chunk : SimFirmwareImage::chunks(kind, layout->chunkSize,
                                                                  layout->fillerSize))
        chunks += chunk;
    writer.setChunkArea(chunks);
    if (!UpdateImageWriter::writeFile(arguments.at(2), updText(writer.image(), layout->bytesPerLine))) {
        err << "restore-image: cannot write " << arguments.at(2) << '\n';
        return 1;
    }
    return 0;
}
