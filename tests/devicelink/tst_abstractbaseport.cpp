/*
 * Tests the shared-handle behaviour of the base port through RawPort, using a fresh
 * pseudo-terminal peer for each test. Copies and assignments share one serial port object and one
 * lock, and a setter called on a shared handle detaches it onto its own closed port with the same
 * name. The control-line operations (power, the two LEDs, device detection and power cycling) run
 * against FakeLines, which keeps the modem lines in memory and timestamps every RTS change. This
 * lets the tests check which line each operation drives and how long cyclePower waits.
 */
#include "abstractbaseport.h"
#include "ptypeer.h"
#include "rawport.h"
#include "serialcontrollines.h"

#include <QElapsedTimer>
#include <QReadWriteLock>
#include <QSerialPort>
#include <QtTest>

namespace {

// Modem lines in memory; records when RTS changes.
class FakeLines : public SerialControlLines
{
public:
    // When refuse is set, the call fails before touching the state or the change log, so a refused
    // cycle leaves rtsChanges empty.
    bool setRequestToSend(bool asserted) override
    {
        if (refuse)
            return false;
        rts = asserted;
        // Each change is stamped with the clock's elapsed milliseconds; cyclePower starts the
        // clock first and then measures the gaps between the two changes.
        rtsChanges.append({asserted, clock.elapsed()});
        return true;
    }
    bool isRequestToSend() const override { return rts; }
    bool setDataTerminalReady(bool asserted) override
    {
        dtr = asserted;
        return true;
    }
    bool isDataTerminalReady() const override { return dtr; }
    bool isRingIndicator() const override { return ring; }

    struct Change
    {
        bool asserted;
        qint64 atMs;
    };

    bool rts = false;
    bool dtr = false;
    bool ring = false;
    bool refuse = false;
    QVector<Change> rtsChanges;
    QElapsedTimer clock;
};

enum class Setting { Timeout, Delay, Retries };

// Maps a Setting row onto its getter, so one data-driven test can cover all three settings.
unsigned int settingOf(const AbstractBasePort &handle, Setting which)
{
    switch (which) {
    case Setting::Timeout:
        return handle.timeout();
    case Setting::Delay:
        return handle.delay();
    case Setting::Retries:
        return handle.retries();
    }
    // Follows the switch so that every path returns a value; every enumerator has already returned
    // above.
    return 0;
}

// Setter counterpart of settingOf, used to change exactly the one setting named by the row.
void change(AbstractBasePort &handle, Setting which, unsigned int value)
{
    switch (which) {
    case Setting::Timeout:
        handle.setTimeout(value);
        break;
    case Setting::Delay:
        handle.setDelay(value);
        break;
    case Setting::Retries:
        handle.setRetries(value);
        break;
    }
}

} // namespace

// Needed so that QTest::addColumn<Setting> and QFETCH accept the enum.
Q_DECLARE_METATYPE(Setting)

class tst_AbstractBasePort : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaults();
    void copiesShareTheOpenPort();
    void assignmentSharesTheOtherPort();
    void setterDetachesSharedHandle_data();
    void setterDetachesSharedHandle();
    void setterOnSoleHandleCopiesNothing();
    void lineMeanings_data();
    void lineMeanings();
    void linesFollowCopiesAndDetachedHandles();
    void cyclePower_data();
    void cyclePower();
    void cyclePowerStopsWhenLineIsRefused();

private:
    std::unique_ptr<PtyPeer> m_line;
};

void tst_AbstractBasePort::init()
{
    // A new peer for each test, so no open port or line state carries over from the test before.
    m_line = std::make_unique<PtyPeer>();
    QVERIFY(m_line->isValid());
}

void tst_AbstractBasePort::defaults()
{
    // Checks a fresh handle: timeout 200, delay 200, 3 retries, closed, and a serial port object
    // without a parent.
    const RawPort handle(m_line->portPath());
    QCOMPARE(handle.timeout(), 200u);
    QCOMPARE(handle.delay(), 200u);
    QCOMPARE(handle.retries(), 3u);
    QVERIFY(!handle.isOpen());
    QCOMPARE(handle.port()->parent(), nullptr);
}

void tst_AbstractBasePort::copiesShareTheOpenPort()
{
    RawPort handle(m_line->portPath());
    // The copy is taken before open() and still reports open afterwards, which shows that both
    // handles hold the same port object rather than each having its own state.
    const RawPort copy(handle);
    QVERIFY(handle.open());
    QVERIFY(copy.isOpen());
    QCOMPARE(copy.port(), handle.port());
    QCOMPARE(copy.lock(), handle.lock());

    // Closing through a temporary copy closes the shared port, so the original handle also sees it
    // closed.
    RawPort(copy).close();
    QVERIFY(!handle.isOpen());
}

void tst_AbstractBasePort::assignmentSharesTheOtherPort()
{
    RawPort handle(m_line->portPath());
    RawPort other(QStringLiteral("elsewhere"));
    QVERIFY(handle.open());

    // Assignment drops the port named "elsewhere" and takes the open port of the other handle.
    other = handle;
    QCOMPARE(other.port(), handle.port());
    QVERIFY(other.isOpen());

    // Self-assignment must keep the shared port as it is.
    other = other;
    QCOMPARE(other.port(), handle.port());
}

void tst_AbstractBasePort::setterDetachesSharedHandle_data()
{
    QTest::addColumn<Setting>("setting");
    QTest::newRow("timeout") << Setting::Timeout;
    QTest::newRow("delay") << Setting::Delay;
    QTest::newRow("retries") << Setting::Retries;
}

void tst_AbstractBasePort::setterDetachesSharedHandle()
{
    QFETCH(Setting, setting);
    RawPort handle(m_line->portPath());
    // Non-default values are set before the copy, so the detached handle can be shown to keep them
    // rather than fall back to the defaults.
    handle.setTimeout(150);
    handle.setDelay(50);
    handle.setRetries(1);
    QVERIFY(handle.open());
    const RawPort other(handle);
    const unsigned int before = settingOf(handle, setting);

    // Setting 7 while the handle is shared detaches it: the handle gets its own port and lock
    // under the same name, left closed, while the copy keeps the open port and the old value.
    change(handle, setting, 7);

    QCOMPARE(settingOf(handle, setting), 7u);
    QCOMPARE(settingOf(other, setting), before);
    QVERIFY(handle.port() != other.port());
    QVERIFY(handle.lock() != other.lock());
    QCOMPARE(handle.portName(), other.portName());
    QVERIFY(!handle.isOpen());
    QVERIFY(other.isOpen());
    // The two settings that were not changed must carry over to the detached handle unchanged.
    for (const Setting kept : {Setting::Timeout, Setting::Delay, Setting::Retries}) {
        if (kept != setting)
            QCOMPARE(settingOf(handle, kept), settingOf(other, kept));
    }
}

void tst_AbstractBasePort::setterOnSoleHandleCopiesNothing()
{
    RawPort handle(m_line->portPath());
    QVERIFY(handle.open());
    QSerialPort *port = handle.port();

    // With no other handle sharing the port, neither the setter nor detach() replaces the port
    // object, and the port stays open.
    handle.setRetries(0);
    handle.detach();

    QCOMPARE(handle.port(), port);
    QVERIFY(handle.isOpen());
    QCOMPARE(handle.retries(), 0u);
}

void tst_AbstractBasePort::lineMeanings_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("rts");
    QTest::addColumn<bool>("dtr");

    // Every row starts with RTS asserted. Power on clears RTS and power off sets it; the red LED
    // follows the same line as power; green on sets both RTS and DTR, while green off leaves RTS
    // set and clears DTR.
    QTest::newRow("power on") << "power" << true << false << false;
    QTest::newRow("power off") << "power" << false << true << false;
    QTest::newRow("red LED on") << "red" << true << false << false;
    QTest::newRow("red LED off") << "red" << false << true << false;
    QTest::newRow("green LED on") << "green" << true << true << true;
    QTest::newRow("green LED off") << "green" << false << true << false;
}

void tst_AbstractBasePort::lineMeanings()
{
    QFETCH(QString, operation);
    QFETCH(bool, on);
    QFETCH(bool, rts);
    QFETCH(bool, dtr);

    RawPort port(m_line->portPath());
    auto lines = QSharedPointer<FakeLines>::create();
    lines->rts = true;
    port.setControlLines(lines);
    // Holding only a const reference proves that the line operations and their getters can be
    // called on a const handle.
    const RawPort &handle = port; // the line operations work on a const handle

    if (operation == QLatin1String("power"))
        handle.setPower(on);
    else if (operation == QLatin1String("red"))
        handle.setRedLED(on);
    else
        handle.setGreenLED(on);

    QCOMPARE(lines->rts, rts);
    QCOMPARE(lines->dtr, dtr);
    // The getters read the lines back: power is the inverse of RTS, the red LED always equals
    // power, and the green LED equals DTR.
    QCOMPARE(handle.power(), !rts);
    QCOMPARE(handle.redLED(), handle.power());
    QCOMPARE(handle.greenLED(), dtr);
}

void tst_AbstractBasePort::linesFollowCopiesAndDetachedHandles()
{
    RawPort handle(m_line->portPath());
    const RawPort copy(handle);
    auto lines = QSharedPointer<FakeLines>::create();
    // The lines are installed after the copy was made, yet the copy sees the ring, so the control
    // lines are shared between copies.
    handle.setControlLines(lines);

    lines->ring = true;
    QVERIFY(copy.isDeviceInserted());
    // setDelay detaches this handle, and afterwards it still reads ring from the same FakeLines
    // object.
    handle.setDelay(10);
    QVERIFY(handle.isDeviceInserted());
    lines->ring = false;
    QVERIFY(!handle.isDeviceInserted());
}

void tst_AbstractBasePort::cyclePower_data()
{
    QTest::addColumn<unsigned int>("delay");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("expectedWait");

    // A duration of -1 waits for the configured delay (40), 0 does not wait, and a positive
    // duration (25) is used instead of the delay (200).
    QTest::newRow("-1 waits the delay") << 40u << -1 << 40;
    QTest::newRow("0 does not wait") << 40u << 0 << 0;
    QTest::newRow("given duration") << 200u << 25 << 25;
}

void tst_AbstractBasePort::cyclePower()
{
    QFETCH(unsigned int, delay);
    QFETCH(int, duration);
    QFETCH(int, expectedWait);

    RawPort handle(m_line->portPath());
    handle.setDelay(delay);
    auto lines = QSharedPointer<FakeLines>::create();
    handle.setControlLines(lines);
    lines->clock.start();

    handle.cyclePower(duration);
    const qint64 total = lines->clock.elapsed();

    // A cycle makes exactly two RTS changes: asserting RTS switches power off and releasing it
    // switches power on again.
    QCOMPARE(lines->rtsChanges.size(), 2);
    QVERIFY(lines->rtsChanges.at(0).asserted);
    QVERIFY(!lines->rtsChanges.at(1).asserted);
    QVERIFY(lines->rtsChanges.at(1).atMs - lines->rtsChanges.at(0).atMs >= expectedWait);
    // The cycle also waits at least expectedWait after power is restored before it returns.
    QVERIFY(total - lines->rtsChanges.at(1).atMs >= expectedWait);
    QVERIFY(handle.power());
}

void tst_AbstractBasePort::cyclePowerStopsWhenLineIsRefused()
{
    RawPort handle(m_line->portPath());
    auto lines = QSharedPointer<FakeLines>::create();
    lines->refuse = true;
    handle.setControlLines(lines);

    QElapsedTimer clock;
    clock.start();
    handle.cyclePower(-1);

    // A refused line ends the cycle before any waiting, so it finishes well under the default
    // delay of 200 and records no change.
    QVERIFY(clock.elapsed() < 200);
    QVERIFY(lines->rtsChanges.isEmpty());
}

QTEST_GUILESS_MAIN(tst_AbstractBasePort)

#include "tst_abstractbaseport.moc"
