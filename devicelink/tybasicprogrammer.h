#ifndef TYBASICPROGRAMMER_H
#define TYBASICPROGRAMMER_H

#include "zvcom_global.h"

#include <QObject>
#include <QScopedPointer>
#include <QSharedPointer>

class ProgData;
class SerialControlLines;
class TYBasicProgrammerPrivate;

// A production programming station on one serial port: waits for a device in the station's
// adapter, resets it into its bootloader, sends the programming data chunk by chunk, shows the
// outcome on the adapter's LEDs until the device is removed, and starts over until stopped.
// Runs one step per timer expiry on the event loop of its thread.
class ZVCOM_EXPORT TYBasicProgrammer : public QObject
{
    Q_OBJECT

public:
    explicit TYBasicProgrammer(const QString &portName);
    ~TYBasicProgrammer() override;

    // The adapter's lines, for adapters whose lines are not the serial port's own; null uses
    // the serial port's. Taken by the port of the next run.
    void setControlLines(const QSharedPointer<SerialControlLines> &lines);

    bool isProgramming() const;
    bool doProgramming() const;
    int currentState() const;

public slots:
    virtual void setData(const ProgData &data);
    // Starts a run unless one is active.
    bool programm();
    // Lets the step in progress finish and ends the run; processes events meanwhile. Call it
    // from the station's thread, not from a direct handler of the station's own signals.
    void stopProgramming();

signals:
    void currentTask(const QString &task);
    void progress(int percent);
    void success();
    void fail();

protected slots:
    void setState(int state);
    void setProgramming(bool running);
    void progLoop();

private:
    QScopedPointer<TYBasicProgrammerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(TYBasicProgrammer)
};

#endif // TYBASICPROGRAMMER_H
