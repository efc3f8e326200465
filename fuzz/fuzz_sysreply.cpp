// The reply side of a transaction, after the echo: the bytes arrive in pieces and go through
// the reply assembler that the system port's transaction uses. The frame reader's own target
// holds its input without slack; the assembler keeps a growing copy.

#include "fuzzformats.h"
#include "fuzzsupport.h"

#include <sysreplyassembler_p.h>

using namespace FuzzFormat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < size_t(ReplyHeaderSize))
        return 0;
    const bool hasCrc = data[ReplyFlags] & FrameWithCrc;
    const int intermediateLength = data[ReplyIntermediate];
    const int piece = data[ReplyPiece] + 1;
    const QByteArray line = fuzzBytes(data + ReplyHeaderSize, size - ReplyHeaderSize);

    SYSReplyAssembler assembler(hasCrc, intermediateLength);
    for (int offset = 0; offset < line.size(); offset += piece) {
        if (assembler.append(line.mid(offset, piece)) != SYSReplyAssembler::Status::Collecting)
            break;
    }
    assembler.error();
    if (assembler.status() == SYSReplyAssembler::Status::Complete)
        assembler.reply();
    return 0;
}
