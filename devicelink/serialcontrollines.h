#ifndef SERIALCONTROLLINES_H
#define SERIALCONTROLLINES_H

#include "zvcom_global.h"

// The modem control lines of one serial link. A port handle drives them through this interface:
// by default on its serial port, or on lines that are not a serial port's own (an adapter
// without modem lines, a test).
class ZVCOM_EXPORT SerialControlLines
{
public:
    virtual ~SerialControlLines();

    // The setters report whether the line could be switched.
    virtual bool setRequestToSend(bool asserted) = 0;
    virtual bool isRequestToSend() const = 0;
    virtual bool setDataTerminalReady(bool asserted) = 0;
    virtual bool isDataTerminalReady() const = 0;
    virtual bool isRingIndicator() const = 0;
};

#endif // SERIALCONTROLLINES_H
