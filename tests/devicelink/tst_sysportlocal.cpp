/*
 * Checks SYSPort without any device answering. It covers the defaults its constructors set, the
 * line settings open() applies to a PtyPeer line, and open() failing for a path that does not
 * exist. It also checks that a transaction on a closed port returns without waiting on the port's
 * lock.
 */
#include "ptypeer.h"
#include "syspacket.h"
#include "sysport.h"

#include <QReadWriteLock>
#include <QSerialPort>
#include <QtTest>

#include <future>

// What a system port does before any peer is involved.
class tst_SYSPortLocal : public QObject
{
    Q_OBJECT

private slots:
    void constructors();
    void openSetsLineSettings();
    void openFailsForMissingPort();
    void transmitOnClosedPortTakesNoLock();
};

void tst_SYSPortLocal::constructors()
{
    const SYSPort unnamed;
    QVERIFY(unnamed.portName().isEmpty());
    QCOMPARE(unnamed.retries(), 3u);

    const SYSPort probe(QStringLiteral("ttyUSB7"), 0);
    QCOMPARE(probe.portName(), QStringLiteral("ttyUSB7"));
    QCOMPARE(probe.retries(), 0u);

    // The cast picks the constructor that takes the base port. The copy then reports the same
    // QSerialPort pointer as the original instead of a port of its own.
    const SYSPort shared(static_cast<const AbstractBasePort &>(probe));
    QCOMPARE(shared.port(), probe.port());
}

void tst_SYSPortLocal::openSetsLineSettings()
{
    PtyPeer line;
    QVERIFY(line.isValid());
    SYSPort port(line.portPath(), 3);

    QVERIFY(port.open());
    const QSerialPort *serial = port.port();
    QCOMPARE(serial->openMode(), QIODevice::ReadWrite);
    QCOMPARE(serial->baudRate(QSerialPort::Input), 115200);
    QCOMPARE(serial->baudRate(QSerialPort::Output), 115200);
    QCOMPARE(serial->dataBits(), QSerialPort::Data8);
    QCOMPARE(serial->parity(), QSerialPort::NoParity);
    QCOMPARE(serial->stopBits(), QSerialPort::OneStop);
    QCOMPARE(serial->flowControl(), QSerialPort::NoFlowControl);
}

void tst_SYSPortLocal::openFailsForMissingPort()
{
    SYSPort port(QStringLiteral("/nonexistent/cu.none"), 3);
    QVERIFY(!port.open());
    QVERIFY(!port.isOpen());
}

void tst_SYSPortLocal::transmitOnClosedPortTakesNoLock()
{
    SYSPort port(QStringLiteral("/nonexistent/cu.none"), 3);
    SYSPacket request(SYSPacket::Application, SYSPacket::Computer, true);
    request.setCommand(1);
    SYSPacket reply(SYSPacket::Computer, SYSPacket::Application, true);
    reply.setData("kept");
    QByteArray intermediate("stale");

    // A transaction that took the lock would block behind this one.
    QWriteLocker held(port.lock());
    // The transaction runs on another thread, so one that blocks on the lock shows up here as a
    // timeout instead of hanging the test.
    auto result = std::async(std::launch::async, [&] {
        return port.transmitWithIntermediateData(request, reply, 3, intermediate, -1);
    });
    const bool finished = result.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Released before get() and before the future is destroyed, since both wait for the thread;
    // with the lock still held, a blocked transaction would never finish.
    held.unlock();

    QVERIFY(finished);
    QVERIFY(!result.get());
    QCOMPARE(reply.data(), QByteArray("kept"));
    // The stale intermediate bytes are cleared although nothing was sent, while the reply keeps
    // the data it had.
    QVERIFY(intermediate.isEmpty());
}

QTEST_GUILESS_MAIN(tst_SYSPortLocal)

#include "tst_sysportlocal.moc"
