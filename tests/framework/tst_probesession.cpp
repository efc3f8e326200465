/*
 * Tests ProbeSession, which opens a serial port from a port record with given timing and runs
 * named probes. Each probe builds a command set of the requested type on the open port and passes
 * it to a check whose result decides acceptance. Every outcome is logged as one line, "Probe
 * <name> on <port> accepted", "refused" or "refused: <reason>", and MessageCapture collects these
 * lines. Each test starts a fresh simulated unit in a shared temporary folder, or uses a silent
 * pty peer; faults injected into the unit select the refusal reasons.
 */
#include <messagecapture.h>
#include <probesession.h>
#include <ptypeer.h>
#include <simulatedunit.h>
#include <tycommandbl.h>
#include <tycommandv2.h>

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// probeGetsAReadyCommandSet shows these become the command set's retries (0) and timeout (150).
constexpr ProbeTiming ScanTiming{0, 150};

SerialPortRecord record(const QString &systemLocation)
{
    // Name is the file name of the path, the system location is kept as given, and the third field
    // is left empty.
    return {QFileInfo(systemLocation).fileName(), systemLocation, QString()};
}

} // namespace

// A scan's probes against simulated units.
class tst_ProbeSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unitAnswers();
    void reasonOfARefusal_data();
    void reasonOfARefusal();
    void unitThatAnswersButDoesNotFit();
    void probeGetsAReadyCommandSet();
    void commandSetOfAnotherGeneration();
    void silentLine();
    void busyPort();
    void portIsClosedAfterwards();

private:
    bool startUnit(const QString &kind);
    QString outcome(const QString &probe, const QString &result) const;

    QTemporaryDir m_folder;
    std::unique_ptr<SimulatedUnit> m_unit;
};

void tst_ProbeSession::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Turns on the scan category's debug output for the whole run; the tests compare captured
    // messages.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
}

void tst_ProbeSession::init()
{
    // Destroying any unit before and after each test means no earlier unit is still holding a port
    // when the next one starts.
    m_unit.reset();
}

void tst_ProbeSession::cleanup()
{
    m_unit.reset();
}

bool tst_ProbeSession::startUnit(const QString &kind)
{
    // Assigning destroys the previous unit, if any, before the new one starts.
    m_unit = std::make_unique<SimulatedUnit>(kind);
    return m_unit->start(m_folder.path());
}

QString tst_ProbeSession::outcome(const QString &probe, const QString &result) const
{
    return QStringLiteral("Probe %1 on %2 %3").arg(probe, m_unit->portPath(), result);
}

void tst_ProbeSession::unitAnswers()
{
    QVERIFY(startUnit(QStringLiteral("gen4")));
    const MessageCapture messages;
    QString uniqueIdentifier;
    {
        const ProbeSession session(record(m_unit->portPath()), ScanTiming);
        QVERIFY(session.isOpen());
        // getSerial fills uniqueIdentifier through the capture, and its result decides acceptance.
        QVERIFY(session.probe<TYCommandV2>("identity", [&](TYCommandV2 &command) {
            return command.getSerial(uniqueIdentifier);
        }));
    }
    QVERIFY(!uniqueIdentifier.isEmpty());
    QCOMPARE(messages.lines(), QStringList{outcome("identity", "accepted")});
}

void tst_ProbeSession::reasonOfARefusal_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no answer") << int(SimFault::NoAnswer) << "no reply";
    QTest::newRow("wrong CRC") << int(SimFault::WrongCrc) << "wrong CRC";
    QTest::newRow("garbled echo") << int(SimFault::GarbledEcho) << "wrong echo";
    QTest::newRow("wrong subscriber") << int(SimFault::WrongSubscriber) << "wrong subscriber";
    QTest::newRow("wrong command") << int(SimFault::WrongCommand) << "wrong command";
    QTest::newRow("unplugged") << int(SimFault::Unplug) << "no echo";
}

void tst_ProbeSession::reasonOfARefusal()
{
    QFETCH(int, fault);
    QFETCH(QString, reason);

    QVERIFY(startUnit(QStringLiteral("gen4")));
    // Each fault kind gives one reason in the rows; Unplug gives "no echo", the same reason as a
    // silent line.
    m_unit->addFault(SimFault(SimFault::Kind(fault)));
    const MessageCapture messages;
    const ProbeSession session(record(m_unit->portPath()), ScanTiming);
    QString uniqueIdentifier;
    QVERIFY(!session.probe<TYCommandV2>(
            "identity", [&](TYCommandV2 &command) { return command.getSerial(uniqueIdentifier); }));
    QCOMPARE(messages.lines(), QStringList{outcome("identity", "refused: " + reason)});
}

void tst_ProbeSession::unitThatAnswersButDoesNotFit()
{
    QVERIFY(startUnit(QStringLiteral("gen4")));
    const MessageCapture messages;
    const ProbeSession session(record(m_unit->portPath()), ScanTiming);
    // The unit answers getApplicationInfo, but the check also demands a firmware string, and a
    // failed check is logged as "refused" with no reason.
    QVERIFY(!session.probe<TYCommandV2>("FBL 3.2", [](TYCommandV2 &command) {
        QString hardware, firmware, data, uniqueIdentifier, initCode;
        return command.getApplicationInfo(hardware, firmware, data, uniqueIdentifier, initCode)
                && firmware == QLatin1String("3.2.0");
    }));
    QCOMPARE(messages.lines(), QStringList{outcome("FBL 3.2", "refused")});
}

void tst_ProbeSession::probeGetsAReadyCommandSet()
{
    QVERIFY(startUnit(QStringLiteral("gen4")));
    const ProbeSession session(record(m_unit->portPath()), ScanTiming);
    QVERIFY(session.probe<TYCommandV2>("timing", [](TYCommandV2 &command) {
        // Passes only if the session hands over a command set that is already open and carries
        // ScanTiming's values.
        return command.isOpen() && command.retries() == 0 && command.timeout() == 150;
    }));
}

void tst_ProbeSession::commandSetOfAnotherGeneration()
{
    QVERIFY(startUnit(QStringLiteral("gen4")));
    const MessageCapture messages;
    const ProbeSession session(record(m_unit->portPath()), ScanTiming);
    // A command set of another generation gets no reply from a gen4 unit.
    QVERIFY(!session.probe<TYCommandBL>("recovery", [](TYCommandBL &command) {
        QString version;
        return command.getBootloaderInfo(version);
    }));
    QCOMPARE(messages.lines(), QStringList{outcome("recovery", "refused: no reply")});
}

void tst_ProbeSession::silentLine()
{
    // A pty with nothing answering on the other side: the port opens, but no echo comes back.
    const PtyPeer silent;
    QVERIFY(silent.isValid());
    const MessageCapture messages;
    const ProbeSession session(record(silent.portPath()), ScanTiming);
    QVERIFY(session.isOpen());
    QString uniqueIdentifier;
    QVERIFY(!session.probe<TYCommandV2>(
            "identity", [&](TYCommandV2 &command) { return command.getSerial(uniqueIdentifier); }));
    QCOMPARE(messages.lines(),
             QStringList{QStringLiteral("Probe identity on %1 refused: no echo")
                                 .arg(silent.portPath())});
}

void tst_ProbeSession::busyPort()
{
    QVERIFY(startUnit(QStringLiteral("gen4")));
    // A second handle holding the port open makes the session's own open fail.
    SYSPort device(m_unit->portPath(), 3);
    QVERIFY(device.open());

    const MessageCapture messages;
    const ProbeSession session(record(m_unit->portPath()), ScanTiming);
    QVERIFY(!session.isOpen());
    bool called = false;
    // With no open port the check is never called, and no request reaches the unit.
    QVERIFY(!session.probe<TYCommandV2>("identity", [&](TYCommandV2 &) { return called = true; }));
    QVERIFY(!called);
    QCOMPARE(messages.lines(),
             QStringList{"Cannot open " + m_unit->portPath() + ": port not open"});
    QCOMPARE(m_unit->requestCount(), 0);
}

void tst_ProbeSession::portIsClosedAfterwards()
{
    QVERIFY(startUnit(QStringLiteral("gen4")));
    {
        const ProbeSession session(record(m_unit->portPath()), ScanTiming);
        QVERIFY(session.isOpen());
        session.probe<TYCommandV2>("identity", [](TYCommandV2 &command) {
            QString uniqueIdentifier;
            return command.getSerial(uniqueIdentifier);
        });
    }
    // This open succeeds only if the session released the port when its block ended; busyPort
    // shows that a held port blocks a second open.
    SYSPort device(m_unit->portPath(), 3);
    QVERIFY(device.open());
}

QTEST_GUILESS_MAIN(tst_ProbeSession)
#include "tst_probesession.moc"
