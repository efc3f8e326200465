#ifndef SYSPACKET_H
#define SYSPACKET_H

#include "zvcom_global.h"

#include <QByteArray>
#include <QExplicitlySharedDataPointer>

class SYSPacketPrivate;

// One frame of the SYS bus: destination and source subscriber, a 4-bit command and a data
// block, optionally protected by a CRC-16. Copies share one record: a change made through one
// copy is seen by all of them.
class ZVCOM_EXPORT SYSPacket
{
public:
    // Bus addresses; 2 and 3 are valid but unused, 4, 5 and above 6 are invalid.
    enum Subscriber : quint8 { Bootloader = 0, Application = 1, Computer = 6, NoSubscriber = 15 };

    // The subscribers are stored as given.
    SYSPacket(quint8 subscriberTo, quint8 subscriberFrom, bool hasCrc);
    SYSPacket(const SYSPacket &other);
    SYSPacket &operator=(const SYSPacket &other);
    virtual ~SYSPacket();

    // The setters refuse invalid values and keep the old one.
    bool setSubscriberTo(quint8 subscriber);
    bool setSubscriberFrom(quint8 subscriber);
    bool setCommand(quint8 command);
    bool setData(const QByteArray &data);
    void appendCrcToData(bool append);

    quint8 subscriberTo() const;
    quint8 subscriberFrom() const;
    quint8 command() const;
    QByteArray data() const;
    bool dataHasCrc() const;

    // The frame for this packet's addresses, command and CRC setting with the given data.
    QByteArray buildPacket(const QByteArray &data) const;
    // The bytes to send.
    QByteArray dump() const;

    // The subscriber for an address field; NoSubscriber for an invalid one.
    static quint8 subscriberByData(quint8 value);
    static QByteArray escape(const QByteArray &bytes);
    static QByteArray unescape(const QByteArray &bytes);

    // False once two bytes are present and the first cannot start a frame.
    static bool hasValidPacketStart(const QByteArray &bytes);
    // Whether the bytes begin with one complete, valid frame; the frame (unescaped) goes to
    // frame when given.
    static bool isValidPacketData(const QByteArray &bytes, bool hasCrc, bool escaped,
                                  QByteArray *frame = nullptr);
    // The packet the bytes carry; a packet to the application from the computer with no data
    // when they hold no valid frame.
    static SYSPacket fromData(const QByteArray &bytes, bool hasCrc, bool escaped);

private:
    QExplicitlySharedDataPointer<SYSPacketPrivate> d;
};

#endif // SYSPACKET_H
