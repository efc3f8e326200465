#ifndef WIRETIME_H
#define WIRETIME_H

#include <simdevice.h>

// The time the unit's side of the line needs for the exchanges at the wire rate of a real
// adapter: the echo of every request (as long as the request) and every reply, 8N1.
constexpr int BaudRate = 115200;

inline double wireSeconds(const QList<SimRequest> &requests)
{
    constexpr int bitsPerByte = 10; // start, eight data bits, stop
    qint64 bytes = 0;
    for (const SimRequest &request : requests)
        bytes += request.raw.size() + request.reply.size();
    return double(bytes * bitsPerByte) / BaudRate;
}

#endif // WIRETIME_H
