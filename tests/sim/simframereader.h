#ifndef SIMFRAMEREADER_H
#define SIMFRAMEREADER_H

#include "simframe.h"

// Decodes one complete frame, header to trailer, as the request parser cut
// it from the byte stream.
class SimFrameReader
{
public:
    struct Result
    {
        SimFrame frame;     // addresses and command even when the frame is broken
        bool valid = false; // well formed, and with a right CRC where it carries one
    };

    static Result decode(const QByteArray &raw);
    // False for an escape byte without a valid follower.
    static bool unescape(const QByteArray &block, QByteArray *out);
};

#endif // SIMFRAMEREADER_H
