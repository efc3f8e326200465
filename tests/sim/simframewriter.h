#ifndef SIMFRAMEWRITER_H
#define SIMFRAMEWRITER_H

#include "simframe.h"

// Turns a frame into the bytes a unit sends.
class SimFrameWriter
{
public:
    enum class Crc {
        None,
        Right,
        Wrong, // a CRC that does not match the data
    };

    // A frame without data is its trailer alone, without CRC.
    static QByteArray build(const SimFrame &frame, Crc crc);
    // A request from the computer, with a CRC unless it goes to the bootloader.
    static QByteArray request(quint8 to, quint8 command, const QByteArray &data = QByteArray());
    static QByteArray escape(const QByteArray &bytes);
};

#endif // SIMFRAMEWRITER_H
