#ifndef ABSTRACTBASEPORT_P_H
#define ABSTRACTBASEPORT_P_H

#include "serialcontrollines.h"

#include <QReadWriteLock>
#include <QSerialPort>
#include <QSharedData>
#include <QSharedPointer>

#include <atomic>

// The control lines of the record's own serial port.
class SerialPortControlLines : public SerialControlLines
{
public:
    explicit SerialPortControlLines(QSerialPort *port)
        : m_port(port)
    { }

    bool setRequestToSend(bool asserted) override;
    bool isRequestToSend() const override;
    bool setDataTerminalReady(bool asserted) override;
    bool isDataTerminalReady() const override;
    bool isRingIndicator() const override;

private:
    QSerialPort *m_port;
};

class AbstractBasePortPrivate : public QSharedData
{
public:
    static constexpr unsigned int DefaultTimeout = 200;
    static constexpr unsigned int DefaultDelay = 200;
    static constexpr unsigned int DefaultRetries = 3;

    explicit AbstractBasePortPrivate(const QString &portName);
    // A new connection to the same port: closed, same settings and lines, a lock of its own.
    AbstractBasePortPrivate(const AbstractBasePortPrivate &other);

    SerialControlLines &lines();

    QSerialPort port;
    unsigned int timeout = DefaultTimeout;
    unsigned int delay = DefaultDelay;
    unsigned int retries = DefaultRetries;
    QReadWriteLock lock;
    SerialPortControlLines portLines;
    QSharedPointer<SerialControlLines> customLines;
    // Why the last transaction of the connection failed, as the port class of its link counts
    // the reasons; a new connection starts without one.
    std::atomic_int transactionError{0};
};

#endif // ABSTRACTBASEPORT_P_H
