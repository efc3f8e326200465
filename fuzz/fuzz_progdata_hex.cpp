// An Intel HEX file, read as a file, as a programming file that may also be an update image,
// and as lines.

#include "fuzzsupport.h"

#include <progdata.h>

#include <QStringList>

namespace {

// Segments from a file never overlap; the end is counted past 32 bits.
void checkSegments(const ProgData &data)
{
    const QMap<unsigned int, QByteArray> segments = data.segmentData();
    quint64 end = 0;
    for (auto it = segments.cbegin(); it != segments.cend(); ++it) {
        if (it != segments.cbegin() && it.key() < end)
            fuzzFailure("overlapping segments");
        end = quint64(it.key()) + quint64(it.value().size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QString path = fuzzScratchFile(bytes, QStringLiteral("input.hex"));

    const ProgData fromFile = ProgData::fromIntelHexFile(path);
    checkSegments(fromFile);
    ProgData::fromFile(path).dataSize();

    const ProgData fromLines
            = ProgData::fromIntelHexData(QString::fromLatin1(bytes).split(QLatin1Char('\n')));
    checkSegments(fromLines);
    return 0;
}
