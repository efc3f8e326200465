/*
 * Runs SYSPort transactions against a SimulatedUnit, which logs each request it receives and can
 * be given faults. start() launches a unit of a given kind, then builds a port to its path with a
 * retry count and opens it; init and cleanup release both. Requests come from request(), and
 * replies land in a packet from untouchedReply() so that an unwritten reply shows. The logged raw
 * frames are then compared with the expected number of attempts. Some tests go through TYCommand
 * or through copies of the port to check error reporting and shared state.
 */
#include "messagecapture.h"
#include "simguards.h"
#include "simulatedunit.h"
#include "syspacket.h"
#include "sysport.h"
#include "tycommand.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QThread>
#include <QtTest>

namespace {

// Requests go from the computer to the application with a CRC. The results of setCommand and
// setData are ignored, so callers must pass a command in 0..15.
SYSPacket request(quint8 command, const QByteArray &data = QByteArray())
{
    SYSPacket packet(SYSPacket::Application, SYSPacket::Computer, true);
    packet.setCommand(command);
    packet.setData(data);
    return packet;
}

// Identity is command 1 with no data, and a gen2 unit answers it with Gen2IdentitySize data bytes.
const SYSPacket Identity = request(1);
constexpr int Gen2IdentitySize = 26;
// The discovery of id 0 alone; answered with one or more bytes.
const SYSPacket FirstDiscovery = request(2, QByteArray::fromHex("000001"));

// Builds the expected log for repeated attempts: the same frame, count times.
QList<QByteArray> times(int count, const QByteArray &frame)
{
    QList<QByteArray> frames;
    for (int i = 0; i < count; ++i)
        frames.append(frame);
    return frames;
}

// A reply packet that tells whether a transaction touched it.
SYSPacket untouchedReply()
{
    SYSPacket reply(SYSPacket::Application, SYSPacket::Computer, true);
    reply.setCommand(15);
    reply.setData(QByteArrayLiteral("untouched"));
    return reply;
}

} // namespace

// Registers the enum with Qt's metatype system, so failureReasons_data can store it in a column
// and QFETCH can read it back.
Q_DECLARE_METATYPE(SYSPort::TransactionError)

// Transactions of the system port against a simulated unit.
class tst_SYSPort : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void echoAndReplyInPieces();
    void wrongCrcIsSentAgain();
    void intermediateBytesPrecedeTheReply();
    void attemptsFollowRetries_data();
    void attemptsFollowRetries();
    void timeoutArgument_data();
    void timeoutArgument();
    void emptyReplyFrame();
    void frameWithoutCrc();
    void replyIsNotCheckedForAddresses_data();
    void replyIsNotCheckedForAddresses();
    void brokenAttemptIsRepeated_data();
    void brokenAttemptIsRepeated();
    void portHeldElsewhereCannotBeOpened();
    void silentUnitIsBoundedByRetries();
    void copiesInTwoThreadsTakeTurns();
    void failureReasons_data();
    void failureReasons();
    void portThatWillNotOpen();
    void logsOneLinePerRequest();

private:
    // A unit of the kind and a port to it with the given retries.
    bool start(const QString &kind, unsigned int retries, int baudRate = 0);
    QList<QByteArray> sentFrames() const;

    std::unique_ptr<SimulatedUnit> m_unit;
    std::unique_ptr<SYSPort> m_port;
};

void tst_SYSPort::init()
{
    // In both hooks the port is released before the unit, so the handle never outlives the unit it
    // talks to.
    m_port.reset();
    m_unit.reset();
}

void tst_SYSPort::cleanup()
{
    m_port.reset();
    m_unit.reset();
}

bool tst_SYSPort::start(const QString &kind, unsigned int retries, int baudRate)
{
    m_unit = std::make_unique<SimulatedUnit>(kind);
    m_unit->setBaudRate(baudRate);
    if (!m_unit->start())
        return false;
    // The port needs the unit's path, so it is made only after the unit has started. The result is
    // then whether the port opened.
    m_port = std::make_unique<SYSPort>(m_unit->portPath(), retries);
    return m_port->open();
}

QList<QByteArray> tst_SYSPort::sentFrames() const
{
    QList<QByteArray> frames;
    // Takes the raw bytes of every logged request in the order the unit logged them, valid or not.
    for (const SimRequest &logged : m_unit->requests())
        frames.append(logged.raw);
    return frames;
}

// At 2400 baud every byte arrives on its own, about 4 ms after the one before.
void tst_SYSPort::echoAndReplyInPieces()
{
    // No retries, so a single logged request proves the reassembled reply was accepted on the
    // first attempt.
    QVERIFY(start(QStringLiteral("gen2"), 0, 2400));
    SYSPacket reply = untouchedReply();
    QVERIFY(m_port->transmit(Identity, reply));
    // The reply goes from the application to the computer, the reverse of the request, and
    // replaces the untouched command and data.
    QCOMPARE(int(reply.subscriberFrom()), int(SYSPacket::Application));
    QCOMPARE(int(reply.subscriberTo()), int(SYSPacket::Computer));
    QCOMPARE(int(reply.command()), 1);
    QCOMPARE(reply.data().size(), Gen2IdentitySize);
    QCOMPARE(m_unit->requestCount(), 1);
}

void tst_SYSPort::wrongCrcIsSentAgain()
{
    QVERIFY(start(QStringLiteral("gen2"), 3));
    // One CRC fault with three retries: the first reply fails, the same frame is sent again, and
    // the second reply is accepted. That leaves two identical logged frames.
    m_unit->addFault(SimFault(SimFault::WrongCrc).times(1));
    SYSPacket reply = untouchedReply();
    QVERIFY(m_port->transmit(Identity, reply));
    QCOMPARE(reply.data().size(), Gen2IdentitySize);
    QCOMPARE(sentFrames(), times(2, Identity.dump()));
}

// The bytes look like the start of a frame and still go to the intermediate output.
void tst_SYSPort::intermediateBytesPrecedeTheReply()
{
    const QByteArray lookalike = QByteArray::fromHex("E12C00");
    QVERIFY(start(QStringLiteral("gen2"), 0));
    // No times() limit is set here, and the plain transmit below meets the same bytes.
    m_unit->addFault(SimFault::bytesBeforeReply(lookalike));

    SYSPacket reply = untouchedReply();
    QByteArray intermediate("stale");
    // The intermediate output is overwritten: "stale" is gone, and it holds exactly the bytes sent
    // ahead of the reply.
    QVERIFY(m_port->transmitWithIntermediateData(Identity, reply, 3, intermediate));
    QCOMPARE(intermediate.toHex(), lookalike.toHex());
    QCOMPARE(reply.data().size(), Gen2IdentitySize);

    // Without taking them, the same bytes spoil the reply.
    QVERIFY(!m_port->transmit(Identity, reply));
    // The failed transmit leaves the reply from the earlier success in place.
    QCOMPARE(reply.data().size(), Gen2IdentitySize);
}

void tst_SYSPort::attemptsFollowRetries_data()
{
    QTest::addColumn<unsigned int>("retries");
    QTest::newRow("no retries") << 0u;
    QTest::newRow("three retries") << 3u;
}

void tst_SYSPort::attemptsFollowRetries()
{
    QFETCH(unsigned int, retries);
    QVERIFY(start(QStringLiteral("gen1"), retries));
    m_port->setTimeout(50);
    // An unlimited NoAnswer fault silences every attempt, so the log holds retries + 1 copies of
    // the request: 1 with no retries, 4 with three.
    m_unit->addFault(SimFault(SimFault::NoAnswer));

    SYSPacket reply = untouchedReply();
    QVERIFY(!m_port->transmit(Identity, reply));
    QCOMPARE(reply.data(), QByteArrayLiteral("untouched"));
    QCOMPARE(sentFrames(), times(int(retries) + 1, Identity.dump()));
}

// The unit answers 300 ms after the request.
void tst_SYSPort::timeoutArgument_data()
{
    QTest::addColumn<unsigned int>("handleTimeout");
    QTest::addColumn<int>("argument");
    QTest::addColumn<bool>("answered");
    QTest::newRow("-1 takes the default 200") << 200u << -1 << false;
    QTest::newRow("-1 takes the handle's 1000") << 1000u << -1 << true;
    QTest::newRow("1000 given") << 200u << 1000 << true;
    QTest::newRow("100 given") << 1000u << 100 << false;
}

void tst_SYSPort::timeoutArgument()
{
    QFETCH(unsigned int, handleTimeout);
    QFETCH(int, argument);
    QFETCH(bool, answered);

    QVERIFY(start(QStringLiteral("gen1"), 0));
    m_port->setTimeout(handleTimeout);
    m_unit->addFault(SimFault::slowAnswer(300));
    SYSPacket reply = untouchedReply();
    // With -1 the handle's timeout set above applies; any other argument replaces it for this
    // call. A limit of 200 or 100 ms ends before the answer at 300 ms, while 1000 ms receives it.
    QCOMPARE(m_port->transmit(Identity, reply, argument), answered);
    // Without retries, even a missed late answer leaves exactly one logged request.
    QCOMPARE(m_unit->requestCount(), 1);
}

// A reset is acknowledged with the trailer alone.
void tst_SYSPort::emptyReplyFrame()
{
    QVERIFY(start(QStringLiteral("gen1"), 0));
    const QByteArray run = SimGuards::reset() + QByteArray::fromHex("AD52");
    SYSPacket reply = untouchedReply();
    QVERIFY(m_port->transmit(request(0, run), reply));
    // The untouched data is replaced by nothing: an empty frame counts as a reply, carrying
    // command 0 from the application.
    QVERIFY(reply.data().isEmpty());
    QCOMPARE(int(reply.command()), 0);
    QCOMPARE(int(reply.subscriberFrom()), int(SYSPacket::Application));
}

// Bootloader frames carry no CRC in either direction.
void tst_SYSPort::frameWithoutCrc()
{
    QVERIFY(start(QStringLiteral("bl1"), 0));
    // Unlike the request() helper, this packet is addressed to the bootloader and built without a
    // CRC.
    SYSPacket info(SYSPacket::Bootloader, SYSPacket::Computer, false);
    info.setCommand(2);
    SYSPacket reply = untouchedReply();
    QVERIFY(m_port->transmit(info, reply));
    QCOMPARE(reply.data(), QByteArray(1, '\x10'));
    QCOMPARE(int(reply.subscriberFrom()), int(SYSPacket::Bootloader));
    // The reply packet started with the CRC flag set, and the transaction cleared it.
    QVERIFY(!reply.dataHasCrc());
}

// Addresses and command are for the command sets to judge: one attempt, reply as it came.
void tst_SYSPort::replyIsNotCheckedForAddresses_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("command");
    QTest::newRow("wrong subscriber") << int(SimFault::WrongSubscriber) << 2 << 1;
    QTest::newRow("wrong command") << int(SimFault::WrongCommand) << 1 << 0;
}

void tst_SYSPort::replyIsNotCheckedForAddresses()
{
    QFETCH(int, fault);
    QFETCH(int, from);
    QFETCH(int, command);

    QVERIFY(start(QStringLiteral("gen2"), 3));
    // Retries are available, yet only one request is logged. A reply from subscriber 2, or one
    // with command 0, is returned as it came instead of triggering a retry.
    m_unit->addFault(SimFault(SimFault::Kind(fault)));
    SYSPacket reply = untouchedReply();
    QVERIFY(m_port->transmit(Identity, reply));
    QCOMPARE(int(reply.subscriberFrom()), from);
    QCOMPARE(int(reply.command()), command);
    QCOMPARE(reply.data().size(), Gen2IdentitySize);
    QCOMPARE(m_unit->requestCount(), 1);
}

// One broken attempt fails a transaction without retries; with one retry the request goes
// out again and is answered.
void tst_SYSPort::brokenAttemptIsRepeated_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("garbled echo") << "garbled echo";
    QTest::newRow("noise before the reply") << "noise";
}

void tst_SYSPort::brokenAttemptIsRepeated()
{
    QFETCH(QString, fault);
    // Either fault hits a single attempt. The loop starts a fresh unit and port on each pass: with
    // no retries the transaction fails after one frame, and with one retry it succeeds after two.
    const SimFault once = (fault == QLatin1String("noise") ? SimFault::bytesBeforeReply("\x55")
                                                           : SimFault(SimFault::GarbledEcho))
                                  .times(1);
    for (unsigned int retries : {0u, 1u}) {
        QVERIFY(start(QStringLiteral("gen2"), retries));
        m_unit->addFault(once);
        SYSPacket reply = untouchedReply();
        QCOMPARE(m_port->transmit(Identity, reply), retries > 0);
        QCOMPARE(sentFrames(), times(int(retries) + 1, Identity.dump()));
    }
}

// A unit's port that one handle holds cannot be opened by another, and a handle that is not
// open sends nothing.
void tst_SYSPort::portHeldElsewhereCannotBeOpened()
{
    QVERIFY(start(QStringLiteral("gen1"), 0));
    // probe is a second handle to the same path while m_port holds it open.
    SYSPort probe(m_unit->portPath(), 0);
    QVERIFY(!probe.open());
    QVERIFY(!probe.isOpen());
    SYSPacket reply = untouchedReply();
    QVERIFY(!probe.transmit(Identity, reply));
    // Nothing was sent, and the reply kept its data.
    QCOMPARE(reply.data(), QByteArrayLiteral("untouched"));

    m_port->close();
    QVERIFY(probe.open());
    QVERIFY(probe.transmit(Identity, reply));
    // Only the probe's successful transmit reached the unit; the failed transmit before it was
    // never sent.
    QCOMPARE(m_unit->requestCount(), 1);
}

void tst_SYSPort::silentUnitIsBoundedByRetries()
{
    const unsigned int retries = 3;
    const int timeout = 60;
    QVERIFY(start(QStringLiteral("gen1"), retries));
    m_port->setTimeout(timeout);
    m_unit->addFault(SimFault(SimFault::NoAnswer));

    QElapsedTimer clock;
    clock.start();
    SYSPacket reply = untouchedReply();
    QVERIFY(!m_port->transmit(Identity, reply));
    const qint64 elapsed = clock.elapsed();
    // Each of the four attempts waits out the 60 ms timeout, so at least 240 ms pass. The bound of
    // 720 ms leaves room for scheduling but still catches waits beyond the retry budget.
    const qint64 bound = (retries + 1) * timeout;
    QVERIFY2(elapsed >= bound, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 3 * bound, qPrintable(QString::number(elapsed)));
    QCOMPARE(m_unit->requestCount(), int(retries) + 1);
}

// The lock of the shared connection keeps whole transactions apart: every frame reaches the
// unit intact and every transaction gets its own reply.
void tst_SYSPort::copiesInTwoThreadsTakeTurns()
{
    QVERIFY(start(QStringLiteral("gen2"), 0, 115200));
    constexpr int Rounds = 25;
    int identities = 0;
    int discoveries = 0;
    // Each thread gets its own copy of the port by value and its own counter by reference. A round
    // counts only if transmit succeeds and the reply's command matches the question, so a reply
    // meant for the other thread would not count.
    const auto repeat = [](SYSPort port, const SYSPacket &question, int &answered) {
        return QThread::create([port, question, &answered]() mutable {
            for (int i = 0; i < Rounds; ++i) {
                SYSPacket reply = untouchedReply();
                if (port.transmit(question, reply) && reply.command() == question.command())
                    ++answered;
            }
        });
    };
    const std::unique_ptr<QThread> first(repeat(*m_port, Identity, identities));
    const std::unique_ptr<QThread> second(repeat(*m_port, FirstDiscovery, discoveries));
    first->start();
    second->start();
    // Both threads are joined, each within 20 s, before the counters are read.
    QVERIFY(first->wait(20000));
    QVERIFY(second->wait(20000));
    QCOMPARE(identities, Rounds);
    QCOMPARE(discoveries, Rounds);

    const QList<SimRequest> requests = m_unit->requests();
    // Exactly 50 requests arrive, each valid and answered, so no frame was split or merged by the
    // other thread. Exactly 25 of them must be identity requests.
    QCOMPARE(requests.size(), 2 * Rounds);
    int identityRequests = 0;
    for (const SimRequest &logged : requests) {
        QVERIFY(logged.valid);
        QVERIFY(logged.answered());
        QVERIFY(logged.raw == Identity.dump() || logged.raw == FirstDiscovery.dump());
        identityRequests += logged.raw == Identity.dump() ? 1 : 0;
    }
    QCOMPARE(identityRequests, Rounds);
}

// What a scan can tell apart: the reason of the last failure, through a command set's exchange
// and one attempt per transaction.
void tst_SYSPort::failureReasons_data()
{
    // A fault kind, with the bytes of the kinds that take some.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SYSPort::TransactionError>("error");
    QTest::addColumn<QString>("text");

    using Error = SYSPort::TransactionError;
    QTest::newRow("no answer") << int(SimFault::NoAnswer) << QByteArray() << Error::NoReply
                               << "no reply";
    QTest::newRow("slow answer") << int(SimFault::SlowAnswer) << QByteArray() << Error::NoReply
                                 << "no reply";
    QTest::newRow("wrong CRC") << int(SimFault::WrongCrc) << QByteArray() << Error::WrongCrc
                               << "wrong CRC";
    QTest::newRow("garbled echo") << int(SimFault::GarbledEcho) << QByteArray() << Error::WrongEcho
                                  << "wrong echo";
    QTest::newRow("unplugged") << int(SimFault::Unplug) << QByteArray() << Error::NoEcho
                               << "no echo";
    QTest::newRow("noise before the reply") << int(SimFault::BytesBeforeReply) << QByteArray("\x55")
                                            << Error::BadFrame << "bad frame";
    QTest::newRow("wrong subscriber") << int(SimFault::WrongSubscriber) << QByteArray()
                                      << Error::WrongSubscriber << "wrong subscriber";
    QTest::newRow("wrong command") << int(SimFault::WrongCommand) << QByteArray()
                                   << Error::WrongCommand << "wrong command";
    QTest::newRow("short identity") << int(SimFault::ReplyData) << QByteArray(12, '\0')
                                    << Error::WrongLength << "wrong reply length";
}

void tst_SYSPort::failureReasons()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(SYSPort::TransactionError, error);
    QFETCH(QString, text);

    // Kinds that take an argument are rebuilt with their factory: either a 400 ms delay against
    // the 100 ms timeout, or the row's bytes.
    SimFault fault{SimFault::Kind(kind)};
    if (kind == SimFault::SlowAnswer)
        fault = SimFault::slowAnswer(400);
    else if (kind == SimFault::BytesBeforeReply)
        fault = SimFault::bytesBeforeReply(bytes);
    else if (kind == SimFault::ReplyData)
        fault = SimFault::replyData(bytes);

    QVERIFY(start(QStringLiteral("gen1"), 0));
    m_port->setTimeout(100);
    // copy is taken before any transaction. Its lastError still follows the transactions the
    // command set makes through m_port, so copies share the error state.
    const SYSPort copy(*m_port);
    TYCommand command(*m_port);
    QString hardware, firmware, data, uniqueIdentifier;
    // A clean first exchange sets the error to None, so the later value comes from the faulted
    // exchange alone.
    QVERIFY(command.getApplicationInfo(hardware, firmware, data, uniqueIdentifier));
    QCOMPARE(copy.lastError(), SYSPort::TransactionError::None);

    m_unit->addFault(fault.times(1));
    // With no retries, the faulted exchange is a single attempt, which makes two logged requests
    // in all. The subscriber, command and length errors come through the command set's exchange,
    // even though transmit accepts such replies.
    QVERIFY(!command.getApplicationInfo(hardware, firmware, data, uniqueIdentifier));
    QCOMPARE(copy.lastError(), error);
    QCOMPARE(SYSPort::errorText(copy.lastError()), text);
    QCOMPARE(m_unit->requestCount(), 2);

    // The next transaction starts afresh.
    if (m_unit->isPluggedIn()) {
        QTRY_VERIFY(command.getApplicationInfo(hardware, firmware, data, uniqueIdentifier));
        QCOMPARE(copy.lastError(), SYSPort::TransactionError::None);
    }
}

void tst_SYSPort::portThatWillNotOpen()
{
    QVERIFY(start(QStringLiteral("gen1"), 0));
    SYSPort probe(m_unit->portPath(), 0);
    // m_port holds the path, so open fails and records OpenFailed.
    QVERIFY(!probe.open());
    QCOMPARE(probe.lastError(), SYSPort::TransactionError::OpenFailed);
    SYSPacket reply = untouchedReply();
    // A transmit on the unopened handle fails with the same error rather than a new one.
    QVERIFY(!probe.transmit(Identity, reply));
    QCOMPARE(probe.lastError(), SYSPort::TransactionError::OpenFailed);
    QCOMPARE(SYSPort::errorText(probe.lastError()), QStringLiteral("port not open"));

    m_port->close();
    QVERIFY(probe.open());
    // A successful open clears the error.
    QCOMPARE(probe.lastError(), SYSPort::TransactionError::None);
}

// The device link logs each request with its outcome, with no more than 16 data bytes, and
// only when asked to.
void tst_SYSPort::logsOneLinePerRequest()
{
    QVERIFY(start(QStringLiteral("gen2"), 1));
    m_port->setTimeout(50);
    // One retry against a silent unit means two attempts but a single log line.
    m_unit->addFault(SimFault(SimFault::NoAnswer));
    // The request carries 40 data bytes: the first 16 are 11 and the remaining 24 are CD. Any CD
    // in the log therefore means more than 16 bytes were printed.
    const SYSPacket longRequest = request(9, QByteArray(16, '\x11') + QByteArray(24, '\xCD'));
    SYSPacket reply = untouchedReply();

    {
        // With the category at its default, the failing transmit must log nothing. This capture
        // ends with its block, before the next one starts.
        MessageCapture quiet;
        QVERIFY(!m_port->transmit(longRequest, reply));
        QVERIFY(quiet.lines().isEmpty());
    }

    // Debug output of the category is on only for the two transmits below, and the rules are reset
    // to empty afterwards.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.devicelink.debug=true"));
    MessageCapture capture;
    QVERIFY(!m_port->transmit(longRequest, reply));
    // Clearing the fault lets the identity request succeed, which produces the second line.
    m_unit->clearFaults();
    QVERIFY(m_port->transmit(Identity, reply));
    QLoggingCategory::setFilterRules(QString());

    const QStringList lines = capture.lines();
    QCOMPARE(lines.size(), 2);
    // The failed request is a single line that names both attempts, the total of 40 bytes and the
    // leading 11 bytes.
    QVERIFY2(lines.at(0).contains(QLatin1String("-> no reply (attempts: 2)")),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(0).contains(QLatin1String("40 bytes 11 11")), qPrintable(lines.at(0)));
    QVERIFY2(!lines.at(0).contains(QLatin1String("cd"), Qt::CaseInsensitive),
             qPrintable(lines.at(0)));
    // The answered line carries command 1 and the 26 identity bytes of a gen2 unit.
    QVERIFY2(lines.at(1).contains(QLatin1String("command 1, 26 bytes")), qPrintable(lines.at(1)));
}

QTEST_MAIN(tst_SYSPort)
#include "tst_sysport.moc"
