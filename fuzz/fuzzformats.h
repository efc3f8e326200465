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

// A service reply input: the command whose reply it is (modulo the count), then the body.
enum ServiceCommand : quint8 {
    OpenCommand,
    AuthenticateCommand,
    DataListCommand,
    ChangePasswordCommand,
    SignOffCommand,
    ServiceCommandCount
};

// The file that the content cache holds beside the descriptor inputs.
constexpr char CachedFileName[] = "manual.pdf";
constexpr char CachedFileContents[] = "%PDF-1.4 cached manual";

} // namespace FuzzFormat

#endif // FUZZFORMATS_H
