// Programming data in its stream form, and the chunk area that an update run leaves.

#include "fuzzsupport.h"

#include <progdata.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);

    ProgData::fromData(bytes).dataSize();

    const ProgData chunks = ProgData::fromUpdateOutput(bytes);
    QByteArray joined;
    for (const QByteArray &chunk : chunks.chunkData())
        joined += chunk;
    if (joined != bytes)
        fuzzFailure("the chunks are not the bytes they were read from");
    return 0;
}
