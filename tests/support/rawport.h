#ifndef RAWPORT_H
#define RAWPORT_H

#include "abstractbaseport.h"

#include <QSerialPort>

// A port handle that opens its line without touching speed, parity or framing: a
// pseudo-terminal refuses the parity that some device ports ask for. For tests that link the
// device link library.
class RawPort : public AbstractBasePort
{
public:
    using AbstractBasePort::AbstractBasePort;
    bool open() override { return port()->open(QIODevice::ReadWrite); }
};

#endif // RAWPORT_H
