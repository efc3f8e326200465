#ifndef ARMPORT_H
#define ARMPORT_H

#include "abstractbaseport.h"

#include <QByteArray>

// A port to the serial bootloader in a microcontroller's own memory: 115200 baud, 8 data bits,
// even parity, 1 stop bit, and plain write-then-read exchanges without framing, echo or retries.
class ZVCOM_EXPORT ARMPort : public AbstractBasePort
{
public:
    explicit ARMPort(const QString &portName);
    ARMPort(const AbstractBasePort &other);
    ~ARMPort() override;

    bool open() override;

    // Writes the request and collects the reply until expectedLength bytes are there or a wait
    // of timeoutMs brings nothing; true only for exactly expectedLength bytes. A negative
    // expected length waits once and takes whatever came; a negative time-out uses the port's.
    bool transmit(const QByteArray &request, QByteArray &reply, int expectedLength, int timeoutMs);
};

#endif // ARMPORT_H
