// A firmware update image as raw bytes, and the programming data made from it.

#include "fuzzsupport.h"

#include <progdata.h>
#include <tyupdate.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray image = fuzzBytes(data, size);
    const TYUpdate update = TYUpdate::fromData(image);

    QString hardware;
    QString firmware;
    QString dataVersion;
    QString info;
    if (TYUpdate::checkData(image, hardware, firmware, dataVersion, info) != update.isReady())
        fuzzFailure("the check and the reader disagree");
    if (!update.isReady())
        return 0;

    // The chunks are the image behind its header, in order and whole.
    QByteArray joined;
    for (const QByteArray &chunk : update.getChunks()) {
        if (chunk.isEmpty())
            fuzzFailure("an empty chunk");
        joined += chunk;
    }
    if (joined.size() >= image.size() || !image.endsWith(joined))
        fuzzFailure("the chunks are not the end of the image");
    if (ProgData::fromTYUpdate(update).dataSize() != quint32(joined.size()))
        fuzzFailure("the programming data lost chunk bytes");
    return 0;
}
