/*
 * Gives each serial port handle a shared connection record that holds the port, its timing
 * settings, a lock and the control lines it switches. Copies of a handle point at the same record
 * until a setter or detach() gives one handle a record of its own. Power, the LEDs and device
 * detection all go through lines(), so lines set with setControlLines() take the place of the
 * port's own modem lines for every handle on that record.
 */
#include "abstractbaseport.h"
#include "abstractbaseport_p.h"

#include <sleep.h>

bool SerialPortControlLines::setRequestToSend(bool asserted)
{
    return m_port->setRequestToSend(asserted);
}

bool SerialPortControlLines::isRequestToSend() const
{
    return m_port->isRequestToSend();
}

bool SerialPortControlLines::setDataTerminalReady(bool asserted)
{
    return m_port->setDataTerminalReady(asserted);
}

bool SerialPortControlLines::isDataTerminalReady() const
{
    return m_port->isDataTerminalReady();
}

// Reads the ring indicator from the port's pinout signals, not from a setter pair of its own.
bool SerialPortControlLines::isRingIndicator() const
{
    return m_port->pinoutSignals().testFlag(QSerialPort::RingIndicatorSignal);
}

AbstractBasePortPrivate::AbstractBasePortPrivate(const QString &portName)
    : port(portName)
    , portLines(&port)
{ }

// Builds a new QSerialPort under the same name, so the copy starts closed. The lock is
// default-built and transactionError starts at zero. portLines is bound to this copy's port, never
// to the other's.
AbstractBasePortPrivate::AbstractBasePortPrivate(const AbstractBasePortPrivate &other)
    : QSharedData(other)
    , port(other.port.portName())
    , timeout(other.timeout)
    , delay(other.delay)
    , retries(other.retries)
    , portLines(&port)
    , customLines(other.customLines)
{ }

// Lines set with setControlLines() win; without them the port's own RTS, DTR and RI are used.
SerialControlLines &AbstractBasePortPrivate::lines()
{
    if (customLines)
        return *customLines;
    return portLines;
}

AbstractBasePort::AbstractBasePort(const QString &portName)
    : d(new AbstractBasePortPrivate(portName))
{ }

AbstractBasePort::AbstractBasePort(const AbstractBasePort &other) = default;

AbstractBasePort &AbstractBasePort::operator=(const AbstractBasePort &other) = default;

AbstractBasePort::~AbstractBasePort() = default;

bool AbstractBasePort::openSerialPort(QSerialPort::Parity parity)
{
    QSerialPort &serial = d->port;
    if (!serial.open(QIODevice::ReadWrite))
        return false;
    // The && chain stops at the first setting the port refuses.
    const bool configured = serial.setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections)
            && serial.setDataBits(QSerialPort::Data8) && serial.setParity(parity)
            && serial.setStopBits(QSerialPort::OneStop)
            && serial.setFlowControl(QSerialPort::NoFlowControl);
    // A port left open with the wrong settings could never be opened again.
    if (!configured)
        serial.close();
    return configured;
}

AbstractBasePortPrivate *AbstractBasePort::d_func() const
{
    return d.data();
}

void AbstractBasePort::close()
{
    d->port.close();
}

QSerialPort *AbstractBasePort::port() const
{
    return &d->port;
}

QReadWriteLock *AbstractBasePort::lock() const
{
    return &d->lock;
}

bool AbstractBasePort::isOpen() const
{
    return d->port.isOpen();
}

QString AbstractBasePort::portName() const
{
    return d->port.portName();
}

unsigned int AbstractBasePort::timeout() const
{
    return d->timeout;
}

unsigned int AbstractBasePort::delay() const
{
    return d->delay;
}

unsigned int AbstractBasePort::retries() const
{
    return d->retries;
}

void AbstractBasePort::setTimeout(unsigned int ms)
{
    // Detaching first keeps the new value from reaching other handles that share the record.
    detach();
    d->timeout = ms;
}

void AbstractBasePort::setDelay(unsigned int ms)
{
    detach();
    d->delay = ms;
}

void AbstractBasePort::setRetries(unsigned int retries)
{
    detach();
    d->retries = retries;
}

// A record held by this handle alone is kept as it is; only a shared one is copied, closed.
void AbstractBasePort::detach()
{
    d.detach();
}

void AbstractBasePort::setControlLines(const QSharedPointer<SerialControlLines> &lines)
{
    // There is no detach here, so every handle still sharing the record sees the new lines.
    d->customLines = lines;
}

bool AbstractBasePort::isDeviceInserted() const
{
    return d->lines().isRingIndicator();
}

bool AbstractBasePort::power() const
{
    // RTS asserted means the supply is off, so power reads as the inverse of RTS.
    return !d->lines().isRequestToSend();
}

void AbstractBasePort::setPower(bool on) const
{
    d->lines().setRequestToSend(!on);
}

bool AbstractBasePort::redLED() const
{
    return power();
}

void AbstractBasePort::setRedLED(bool on) const
{
    setPower(on);
}

bool AbstractBasePort::greenLED() const
{
    return d->lines().isDataTerminalReady();
}

void AbstractBasePort::setGreenLED(bool on) const
{
    d->lines().setDataTerminalReady(on);
}

void AbstractBasePort::cyclePower(int durationMs) const
{
    SerialControlLines &lines = d->lines();
    // Asserting RTS switches the supply off; if the line cannot be set, nothing waits and power is
    // left alone.
    if (!lines.setRequestToSend(true))
        return;
    const Sleep pause(100);
    // For example, with durationMs of -1 and the default delay of 200, the unit stays off 200 ms
    // and then gets 200 ms after power returns.
    const unsigned long wait = durationMs < 0 ? d->delay : static_cast<unsigned long>(durationMs);
    Sleep::sleep(wait);
    lines.setRequestToSend(false);
    Sleep::sleep(wait);
}
