/*
 * Drives TYBasicProgrammer, which programs devices one after another on a station, against a
 * simulated unit on the other end of its port. Each test builds a Station that hands the
 * programmer in-memory control lines and flips the device-inserted line to move the run along. It
 * then checks the emitted task texts and progress, the LED lines, the programmer's state number
 * and the requests the unit received. The run proceeds by itself while the test waits, so checks
 * after an event poll with QTRY macros until they hold or time out. A fresh unit is started for
 * every test.
 */
#include "fakecontrollines.h"
#include "progdata.h"
#include "simfirmwareimage.h"
#include "simulatedunit.h"
#include "spyarguments.h"
#include "sysport.h"
#include "tybasicprogrammer.h"
#include "tyupdate.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Leds = FakeControlLines::Leds;

// In milliseconds. A whole programming cycle gets more than the 5 seconds that QTRY macros wait by
// default.
constexpr int CycleTimeout = 10000;

QStringList texts(const QSignalSpy &spy)
{
    return firstArguments<QString>(spy);
}

// A station on a simulated unit's line, with the adapter's lines in memory. The unit in the
// adapter draws its power from the station's supply line: without it, it stays silent.
struct Station
{
    // Only installs the control lines, so nothing reacts to the supply line; this suits a path on
    // which no unit listens.
    explicit Station(const QString &portPath)
        : station(portPath)
    {
        station.setControlLines(lines);
    }
    explicit Station(SimulatedUnit &unit)
        : Station(unit.portPath())
    {
        // The unit is captured by reference, so the Station must not outlive it. Supply off makes
        // the unit stop answering, and supply on clears the unit's faults.
        lines->setSupplyHandler([&unit](bool on) {
            if (on)
                unit.clearFaults();
            else
                unit.addFault(SimFault(SimFault::NoAnswer));
        });
    }

    // Stops the run while the spies, the programmer and the lines still exist; members are
    // destroyed afterwards, in reverse order of declaration.
    ~Station() { station.stopProgramming(); }

    QSharedPointer<FakeControlLines> lines = QSharedPointer<FakeControlLines>::create();
    TYBasicProgrammer station;
    // The spies are declared after the programmer, so they are constructed once the object they
    // watch exists and record from its first emission.
    QSignalSpy tasks{&station, &TYBasicProgrammer::currentTask};
    QSignalSpy progress{&station, &TYBasicProgrammer::progress};
    QSignalSpy succeeded{&station, &TYBasicProgrammer::success};
    QSignalSpy failed{&station, &TYBasicProgrammer::fail};
};

} // namespace

class tst_TYBasicProgrammer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void programsOneDevice();
    void programsDevicesInARow();
    void noChunksSucceedAtOnce();
    void unacknowledgedChunkFails();
    void insertedDeviceMustBeRemovedFirst();
    void secondRunRefused();
    void unopenablePortIsRetriedAfterDelay();
    void stopEndsRunAndFreesPort();
    void stopWithoutRunReturns();

private:
    std::unique_ptr<SimulatedUnit> m_unit;
};

// Each test gets a new unit, so recorded requests and faults never carry over; a failed start
// prints the unit's error text.
void tst_TYBasicProgrammer::init()
{
    m_unit = std::make_unique<SimulatedUnit>(QStringLiteral("gen4"));
    QVERIFY2(m_unit->start(), qPrintable(m_unit->errorString()));
}

void tst_TYBasicProgrammer::cleanup()
{
    m_unit.reset();
}

void tst_TYBasicProgrammer::programsOneDevice()
{
    const TYUpdate update = TYUpdate::fromData(SimFirmwareImage::updateImage("gen4", 200, 500));
    const ProgData data = ProgData::fromTYUpdate(update);
    const int count = data.chunkData().size();
    // This image splits into three chunks, and the task texts, progress values and request count
    // below are written for that count.
    QCOMPARE(count, 3);

    Station bench(*m_unit);
    bench.station.setData(data);
    QVERIFY(bench.station.programm());
    QVERIFY(bench.station.isProgramming());
    QTRY_COMPARE(texts(bench.tasks), QStringList({"opening port...", "insert device"}));

    bench.lines->setDeviceInserted(true);
    QTRY_COMPARE_WITH_TIMEOUT(bench.succeeded.count(), 1, CycleTimeout);
    QTRY_COMPARE(bench.lines->leds(), (Leds{false, true}));
    QCOMPARE(bench.station.currentState(), 7);
    QCOMPARE(texts(bench.tasks),
             QStringList({"opening port...", "insert device", "bootloader...", "programming...",
                          "prog. 0/3", "prog. 1/3", "prog. 2/3", "prog. 3/3", "success"}));
    // Progress after each chunk is 100 * sent / 3 rounded down, giving 33, 66 and 100, and then
    // drops back to 0 as the run ends.
    QCOMPARE(firstArguments<int>(bench.progress), QList<int>({33, 66, 100, 0}));
    QCOMPARE(bench.failed.count(), 0);

    // Reset into the bootloader, its information, then the chunks as they are.
    const QList<SimRequest> requests = m_unit->requests();
    QCOMPARE(requests.size(), 2 + count);
    QCOMPARE(requests.at(0).frame.to, quint8(SimBus::Application));
    QCOMPARE(requests.at(0).frame.command, quint8(0));
    // Its data ends with the same two bytes as the tail of the reset-to-bootloader request in the
    // command tests.
    QCOMPARE(requests.at(0).frame.data.right(2), QByteArray("\xBD\x42"));
    QCOMPARE(requests.at(1).frame.to, quint8(SimBus::Bootloader));
    QCOMPARE(requests.at(1).frame.command, quint8(2));
    for (int i = 0; i < count; ++i) {
        QCOMPARE(requests.at(2 + i).frame.command, quint8(1));
        QCOMPARE(requests.at(2 + i).frame.data, data.chunkData().at(i));
    }

    bench.lines->setDeviceInserted(false);
    // Removing the device takes the run back to waiting for the next one, without a second
    // success.
    QTRY_COMPARE(texts(bench.tasks).constLast(), QStringLiteral("insert device"));
    QCOMPARE(bench.station.currentState(), 3);
    // Red on, both off, the other LED on after the success, both off again, and red back on once
    // the device is removed.
    QCOMPARE(
            bench.lines->ledHistory(),
            QList<Leds>(
                    {{true, false}, {false, false}, {false, true}, {false, false}, {true, false}}));
    QVERIFY(bench.lines->leds().red); // the supply is on for the next device
    QCOMPARE(bench.succeeded.count(), 1);
}

// A success switches the red LED, and with it the supply, off; the next device is powered
// again before it is reset.
void tst_TYBasicProgrammer::programsDevicesInARow()
{
    const ProgData data = ProgData::fromTYUpdate(
            TYUpdate::fromData(SimFirmwareImage::updateImage("gen4", 200, 500)));
    Station bench(*m_unit);
    bench.station.setData(data);
    QVERIFY(bench.station.programm());
    // State 3 is where the run waits for a device, the state the first test sees next to 'insert
    // device'.
    QTRY_COMPARE(bench.station.currentState(), 3);

    for (int device = 1; device <= 2; ++device) {
        // Cleared for each device, so the filter below sees only this cycle's requests.
        m_unit->clearRequests();
        bench.lines->setDeviceInserted(true);
        // Waiting for either outcome lets a failure show up at the next comparison instead of
        // running into the timeout.
        QTRY_COMPARE_WITH_TIMEOUT(bench.succeeded.count() + bench.failed.count(), device,
                                  CycleTimeout);
        QCOMPARE(bench.succeeded.count(), device);
        QVERIFY(!bench.lines->leds().red);
        // The bootloader check and every chunk were answered at the first attempt: the unit had
        // its supply throughout. (A unit still in its bootloader leaves the reset unanswered.)
        QList<SimRequest> toBootloader = m_unit->requests();
        toBootloader.erase(std::remove_if(toBootloader.begin(), toBootloader.end(),
                                          [](const SimRequest &request) {
                                              return request.frame.to != SimBus::Bootloader;
                                          }),
                           toBootloader.end());
        // The reset goes to the application and is filtered out. What remains is the bootloader
        // information request plus one request per chunk.
        QCOMPARE(toBootloader.size(), 1 + data.chunkData().size());
        for (const SimRequest &request : qAsConst(toBootloader))
            QVERIFY(request.answered());

        bench.lines->setDeviceInserted(false);
        QTRY_COMPARE(bench.station.currentState(), 3);
    }
    QCOMPARE(bench.failed.count(), 0);
}

void tst_TYBasicProgrammer::noChunksSucceedAtOnce()
{
    Station bench(*m_unit);
    bench.station.setData(ProgData(ProgData::ChunkData));
    // An empty chunk list. The device line is set low before the start, so the run asks for a
    // device and not for its removal.
    bench.lines->setDeviceInserted(false);
    QVERIFY(bench.station.programm());
    QTRY_VERIFY(texts(bench.tasks).contains("insert device"));
    bench.lines->setDeviceInserted(true);

    QTRY_COMPARE_WITH_TIMEOUT(bench.succeeded.count(), 1, CycleTimeout);
    // mid(2) skips 'opening port...' and 'insert device'.
    QCOMPARE(texts(bench.tasks).mid(2),
             QStringList({"bootloader...", "programming...", "prog. 0/0", "success"}));
    // No chunk is sent, so the only progress value is the closing 0 that a normal run also ends
    // with.
    QCOMPARE(firstArguments<int>(bench.progress), QList<int>{0});
}

void tst_TYBasicProgrammer::unacknowledgedChunkFails()
{
    // times(1) spoils only the reply to the first chunk write, which comes from the wrong
    // subscriber.
    m_unit->addFault(SimFault(SimFault::WrongSubscriber).onCommand(1).times(1));
    Station bench(*m_unit);
    const ProgData data
            = ProgData::fromTYUpdate(TYUpdate::fromData(SimFirmwareImage::updateImage("gen4")));
    bench.station.setData(data);
    QVERIFY(bench.station.programm());
    QTRY_VERIFY(texts(bench.tasks).contains("insert device"));
    bench.lines->setDeviceInserted(true);

    QTRY_COMPARE_WITH_TIMEOUT(bench.failed.count(), 1, CycleTimeout);
    // After a failure only the red LED, and with it the supply, is on.
    QTRY_COMPARE(bench.lines->leds(), (Leds{true, false}));
    QCOMPARE(bench.succeeded.count(), 0);
    QCOMPARE(texts(bench.tasks).mid(2),
             QStringList({"bootloader...", "programming...", "prog. 0/5", "fail"}));
    QCOMPARE(firstArguments<int>(bench.progress), QList<int>{0});
    // State 8 follows a failure, as state 7 follows a success in the first test.
    QCOMPARE(bench.station.currentState(), 8);
    // The reset, the bootloader check and the first chunk, sent once: its reply was a valid
    // frame from the wrong subscriber, which no retry of the transaction changes.
    const QList<SimRequest> requests = m_unit->requests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(requests.at(2).frame.to, quint8(SimBus::Bootloader));
    QCOMPARE(requests.at(2).frame.command, quint8(1));
    QCOMPARE(requests.at(2).frame.data, data.chunkData().first());

    bench.lines->setDeviceInserted(false);
    QTRY_COMPARE(bench.station.currentState(), 3);
    QCOMPARE(texts(bench.tasks).constLast(), QStringLiteral("insert device"));
}

void tst_TYBasicProgrammer::insertedDeviceMustBeRemovedFirst()
{
    Station bench(*m_unit);
    bench.lines->setDeviceInserted(true);
    QVERIFY(bench.station.programm());
    // A device already present at the start must be taken out first: the run shows 'remove
    // device', sits in state 2 and sends nothing to the unit.
    QTRY_COMPARE(texts(bench.tasks), QStringList({"opening port...", "remove device"}));
    QCOMPARE(bench.station.currentState(), 2);
    QVERIFY(m_unit->requests().isEmpty());

    bench.lines->setDeviceInserted(false);
    QTRY_COMPARE(bench.station.currentState(), 3);
}

void tst_TYBasicProgrammer::secondRunRefused()
{
    Station bench(*m_unit);
    QVERIFY(bench.station.programm());
    QTRY_COMPARE(bench.station.currentState(), 3);
    // A second start while a run is active is refused and leaves the running one as it was.
    QVERIFY(!bench.station.programm());
    QCOMPARE(bench.station.currentState(), 3);
    QVERIFY(bench.station.isProgramming());
    QVERIFY(bench.station.doProgramming());
}

void tst_TYBasicProgrammer::unopenablePortIsRetriedAfterDelay()
{
    // No unit listens on this path, so every open attempt fails and the run keeps trying.
    Station bench(QStringLiteral("/nonexistent/ttyStation"));
    QVERIFY(bench.station.programm());
    // Each attempt switches both LED lines once.
    QTRY_COMPARE(bench.lines->lineWrites(), 2);
    QElapsedTimer sinceFirstAttempt;
    sinceFirstAttempt.start();
    // The second attempt is expected within 3 seconds, but no sooner than 900 ms after the first
    // attempt's writes were seen.
    QTRY_COMPARE_WITH_TIMEOUT(bench.lines->lineWrites(), 4, 3000);
    QVERIFY(sinceFirstAttempt.elapsed() >= 900);
    // The run stays in state 1 and never gets past 'opening port...'.
    QCOMPARE(bench.station.currentState(), 1);
    QCOMPARE(texts(bench.tasks), QStringList{"opening port..."});
}

void tst_TYBasicProgrammer::stopEndsRunAndFreesPort()
{
    Station bench(*m_unit);
    QVERIFY(bench.station.programm());
    QTRY_COMPARE(bench.station.currentState(), 3);
    // Stopping ends the run at once but keeps the last state number.
    bench.station.stopProgramming();
    QVERIFY(!bench.station.isProgramming());
    QVERIFY(!bench.station.doProgramming());
    QCOMPARE(bench.station.currentState(), 3);

    // Opening the same path from a second port shows that the stopped programmer no longer holds
    // it.
    SYSPort other(m_unit->portPath(), 0);
    QVERIFY(other.open());
    other.close();

    // The next run opens a port of its own again.
    bench.tasks.clear();
    QVERIFY(bench.station.programm());
    QTRY_COMPARE(texts(bench.tasks), QStringList({"opening port...", "insert device"}));
}

void tst_TYBasicProgrammer::stopWithoutRunReturns()
{
    // Built without control lines or a Station. Stopping a programmer that never ran must return
    // and leave state 0.
    TYBasicProgrammer station(m_unit->portPath());
    station.stopProgramming();
    QVERIFY(!station.isProgramming());
    QCOMPARE(station.currentState(), 0);
}

QTEST_GUILESS_MAIN(tst_TYBasicProgrammer)
#include "tst_tybasicprogrammer.moc"
