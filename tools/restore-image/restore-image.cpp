// Writes the restore firmware that a plug-in flashes into a unit stuck in its bootloader:
//   restore-image KIND FILE
// The image holds the application of the simulated unit KIND, for any hardware minor of its
// major, as ".upd" text of 16 bytes to a line. The committed images are this program's output.

#include <simfirmwareimage.h>
#include <simprofileloader.h>
#include <updateimagewriter.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace {

// Chunk and filler sizes give the restore images their 9420 bytes of text.
constexpr int ChunkSize = 256;
constexpr int FillerSize = 4488;
constexpr int BytesPerLine = 16;
constexpr quint8 AnyHardwareMinor = 0xFF;

QByteArray updText(const QByteArray &image)
{
    QByteArray text;
    for (int offset = 0; offset < image.size(); offset += BytesPerLine)
        text += image.mid(offset, BytesPerLine).toHex().toUpper() + '\n';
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
    for (const QByteArray &chunk : SimFirmwareImage::chunks(kind, ChunkSize, FillerSize))
        chunks += chunk;
    writer.setChunkArea(chunks);
    if (!UpdateImageWriter::writeFile(arguments.at(2), updText(writer.image()))) {
        err << "restore-image: cannot write " << arguments.at(2) << '\n';
        return 1;
    }
    return 0;
}
