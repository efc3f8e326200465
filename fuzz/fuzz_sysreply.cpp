// The reply side of a transaction, after the echo: the bytes arrive in pieces, the intermediate
// bytes are taken off first, and after every piece the buffer is checked for a frame, the way
// the system port's transaction assembles a reply. The port itself cannot be replaced, so this
// drives the frame reader with the same calls in the same order.

#include "fuzzformats.h"
#include "fuzzsupport.h"

#include <exactbuffer.h>
#include <syspacket.h>

using namespace FuzzFormat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < size_t(ReplyHeaderSize))
        return 0;
    const bool hasCrc = data[ReplyFlags] & FrameWithCrc;
    const int intermediateLength = data[ReplyIntermediate];
    const int piece = data[ReplyPiece] + 1;
    const QByteArray line = fuzzBytes(data + ReplyHeaderSize, size - ReplyHeaderSize);

    QByteArray buffer;
    QByteArray intermediate;
    for (int offset = 0; offset < line.size(); offset += piece) {
        buffer += line.mid(offset, piece);
        const int missing = intermediateLength - intermediate.size();
        if (missing > 0) {
            intermediate += buffer.left(missing);
            buffer.remove(0, missing);
            if (intermediate.size() < intermediateLength)
                continue;
        }

        // The reader sees the buffer without slack behind its last byte.
        const ExactBuffer received(buffer);
        if (!SYSPacket::hasValidPacketStart(received.bytes()))
            return 0;
        QByteArray found;
        if (SYSPacket::isValidPacketData(received.bytes(), hasCrc, true, &found)) {
            const ExactBuffer frame(found);
            SYSPacket::fromData(frame.bytes(), hasCrc, false);
            return 0;
        }
    }
    return 0;
}
