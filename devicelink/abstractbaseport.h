#ifndef ABSTRACTBASEPORT_H
#define ABSTRACTBASEPORT_H

#include "zvcom_global.h"

#include <QExplicitlySharedDataPointer>
#include <QSerialPort>
#include <QSharedPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QReadWriteLock;
QT_END_NAMESPACE

class AbstractBasePortPrivate;
class SerialControlLines;

// A handle to one serial port. Copies share the port, its link settings and one lock, so a
// connection can be passed around by value; transactions hold the lock for writing.
class ZVCOM_EXPORT AbstractBasePort
{
public:
    explicit AbstractBasePort(const QString &portName);
    AbstractBasePort(const AbstractBasePort &other);
    AbstractBasePort &operator=(const AbstractBasePort &other);
    virtual ~AbstractBasePort();

    // Opens the port with the line settings of the link the subclass speaks.
    virtual bool open() = 0;
    virtual void close();

    QSerialPort *port() const;
    QReadWriteLock *lock() const;
    bool isOpen() const;
    QString portName() const;

    unsigned int timeout() const;
    unsigned int delay() const;
    unsigned int retries() const;

    // The setters give this handle a connection of its own first (see detach()).
    void setTimeout(unsigned int ms);
    void setDelay(unsigned int ms);
    void setRetries(unsigned int retries);

    // Leaves a shared connection: this handle gets a new, closed port with the same settings.
    void detach();

    // Replaces the control lines for every handle of this connection; null restores the
    // serial port's own lines. A detached handle keeps the lines it had.
    void setControlLines(const QSharedPointer<SerialControlLines> &lines);

    bool isDeviceInserted() const;
    // Power and the red LED share one line, which switches the supply off while asserted.
    bool power() const;
    void setPower(bool on) const;
    bool redLED() const;
    void setRedLED(bool on) const;
    bool greenLED() const;
    void setGreenLED(bool on) const;

    // Switches the supply off and on again, waiting the given time after each switch; a
    // negative time waits the handle's delay.
    void cyclePower(int durationMs) const;

protected:
    // Opens the port at 115200 baud, 8 data bits, 1 stop bit, no flow control and the given
    // parity; stops at the first setting the port refuses and closes the port again then.
    bool openSerialPort(QSerialPort::Parity parity);
    // The shared record, for what the subclasses keep per connection.
    AbstractBasePortPrivate *d_func() const;

private:
    QExplicitlySharedDataPointer<AbstractBasePortPrivate> d;
};

#endif // ABSTRACTBASEPORT_H
