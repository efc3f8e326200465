#ifndef FUZZFORMATS_H
#define FUZZFORMATS_H

#include <QtGlobal>

// Inputs that carry reader settings ahead of the bytes; shared by the targets and the seed
// generator so that seeds keep their meaning.
namespace FuzzFormat {

// First byte of a frame input.
enum FrameFlag : quint8 { FrameWithCrc = 0x01, FrameEscaped = 0x02 };

// A reply input: frame flags, the count of intermediate bytes, the size of the pieces the port
// delivers less one, then the bytes that follow the echo.
enum ReplyHeader : int {
    ReplyFlags = 0,
    ReplyIntermediate = 1,
    ReplyPiece = 2,
    ReplyHeaderSize = 3
};

} // namespace FuzzFormat

#endif // FUZZFORMATS_H
