/*
 * Drives simulated unit firmware one request at a time and checks each reply against fixed hex
 * text. A Bench wraps a SimDevice and sends every request with the Bench clock `now`. It checks
 * that there is exactly one exchange, that the echo matches, and that the decoded reply frame is
 * addressed correctly, then hands back only the reply data as lowercase hex. Each slot builds its
 * own Bench from a named profile, so no state carries from one test to the next. Timed behaviour
 * is tested by moving `now` forward, and `state()` pushes that clock into the unit state before
 * anything reads it. The last slot sends the same update over a RawLine to a running
 * SimulatedUnit, which uses its own clock.
 */
#include "hexbytes.h"
#include "rawline.h"
#include "simbytes.h"
#include "simframereader.h"
#include "simframewriter.h"
#include "simguards.h"
#include "simprofileloader.h"
#include "simulatedunit.h"
#include "simunitstate.h"

#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

namespace {

// Hex text in the form the bench answers with; blanks are for reading.
QByteArray hexText(const char *text)
{
    // QByteArray::fromHex skips characters that are not hex digits, and toHex writes lowercase, so
    // "0001 00FF" becomes "000100ff", the same form that ask() returns.
    return QByteArray::fromHex(text).toHex();
}

// Guard bytes, then the complement of the code, then the code itself: 'R' (0x52) becomes guard +
// 0xAD 0x52.
QByteArray reset(char code)
{
    return SimGuards::reset() + char(~code) + code;
}

// Holds letters that toHex can never produce, so no real reply data can equal it.
const QByteArray Silence = QByteArrayLiteral("silence");

// Talks to a unit without a line, on a clock the test sets.
class Bench
{
public:
    explicit Bench(const QString &kind)
        : Bench(SimProfileLoader::load(kind))
    { }
    explicit Bench(const SimProfile &profile)
        : m_device(profile)
    { }

    // The reply data of the application or the bootloader as hex text, "silence" when there
    // is none, or what went wrong.
    QByteArray app(quint8 command, const QByteArray &data = QByteArray())
    {
        return ask(SimBus::Application, command, data);
    }
    QByteArray boot(quint8 command, const QByteArray &data = QByteArray())
    {
        return ask(SimBus::Bootloader, command, data);
    }
    // Gives "bad echo" unless the device reports one exchange whose echo is the sent frame. An
    // empty reply means no answer. Any reply that fails to decode, or that is not addressed to the
    // computer from the bus asked with the same command, becomes "bad frame" plus its raw hex.
    QByteArray ask(quint8 to, quint8 command, const QByteArray &data)
    {
        const QByteArray frame = SimFrameWriter::request(to, command, data);
        const QList<SimExchange> exchanges = m_device.receive(frame, now);
        if (exchanges.size() != 1 || exchanges.first().echo != frame)
            return QByteArrayLiteral("bad echo");
        const QByteArray reply = exchanges.first().reply;
        if (reply.isEmpty())
            return Silence;
        const SimFrameReader::Result decoded = SimFrameReader::decode(reply);
        // An answered request with no data returns an empty array, which tests tell apart from
        // Silence.
        if (!decoded.valid || decoded.frame.to != SimBus::Computer || decoded.frame.from != to
            || decoded.frame.command != command)
            return "bad frame " + reply.toHex();
        return decoded.frame.data.toHex();
    }

    // Sets the unit's clock to `now` before handing the state out, so reads such as mode() see
    // timed changes like the idle restart at 1000 ms.
    SimUnitState &state()
    {
        m_device.state().setNow(now);
        return m_device.state();
    }

    // Stays at 0 unless a test moves it, and is sent with every request.
    qint64 now = 0;

private:
    SimDevice m_device;
};

// Request data for command 2: a two-byte id followed by a one-byte count.
QByteArray idAndCount(quint16 id, quint8 count)
{
    QByteArray data;
    SimBytes::appendU16(data, id);
    data.append(char(count));
    return data;
}

} // namespace

// The firmware of simulated units, request by request.
class tst_SimFirmware : public QObject
{
    Q_OBJECT

private slots:
    void identity_data();
    void identity();
    void informationItems_data();
    void informationItems();
    void discovery_data();
    void discovery();
    void readValue();
    void singleWrites();
    void batchedWrites_data();
    void batchedWrites();
    void copyBetweenStores();
    void keepAliveHandshake();
    void liveData();
    void applicationResets_data();
    void applicationResets();
    void factoryDefaults();
    void menuPoints();
    void statusSequence();
    void stickInput();
    void presets();
    void spectrumBlocks();
    void logAndDebug();
    void otherSubscribersGetNothing();

    void bootloaderInformation();
    void bootloaderResets_data();
    void bootloaderResets();
    void chunks_data();
    void chunks();
    void updateRestartsAsTheNamedApplication_data();
    void updateRestartsAsTheNamedApplication();
    void brokenUpdateLeavesTheBootloaderRunning_data();
    void brokenUpdateLeavesTheBootloaderRunning();
    void updateOverTheLine();
};

void tst_SimFirmware::identity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("info");
    // data major, data minor, firmware major/minor/patch, hardware, serial last byte first
    QTest::newRow("gen1") << "gen1"
                          << hexText("0001 0000 0002 0000 0000 0010 01B4A3928170 6F5E4D3C2B1A");
    // Two bytes longer than the gen1 row; the last two bytes are the init code 0x1234 that
    // keepAliveHandshake needs.
    QTest::newRow("gen3")
            << "gen3" << hexText("0003 0002 0003 0002 0000 0021 03B4A3928170 6F5E4D3C2B1A 1234");
}

void tst_SimFirmware::identity()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, info);
    Bench bench(kind);
    QCOMPARE(bench.app(1), info);
    // No information items before generation 4.
    QCOMPARE(bench.app(1, QByteArray(1, 9)), Silence);
}

void tst_SimFirmware::informationItems_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("reply");
    // Item 9 and item 10 give values, lower items give 0000, and item 11 gets no answer.
    QTest::newRow("feature bits") << 9 << hexText("0003");
    QTest::newRow("source revision") << 10 << hexText("04D2");
    QTest::newRow("other item") << 3 << hexText("0000");
    QTest::newRow("beyond 10") << 11 << Silence;
}

void tst_SimFirmware::informationItems()
{
    QFETCH(int, item);
    QFETCH(QByteArray, reply);
    Bench bench(QStringLiteral("gen4"));
    QCOMPARE(bench.app(1, QByteArray(1, char(item))), reply);
    // The gen4 identity is 26 bytes, and its last two bytes, at offset 24, are the unit's init
    // code.
    const QByteArray identity = QByteArray::fromHex(bench.app(1));
    QCOMPARE(identity.size(), 26);
    QCOMPARE(SimBytes::u16(identity, 24), bench.state().initCode());
}

// Generation 4 answers one record per id asked for: absent, or address and range (117 runs
// from -100 to 100; 194 to 209 do not exist). Generation 5 sends id, range, default and value
// from the first existing id on.
void tst_SimFirmware::discovery_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("records");
    QTest::newRow("blocks, signed range")
            << "gen4" << 117 << 1 << hexText("00 0075 FF9C 0064 0000");
    QTest::newRow("blocks, unsigned range") << "gen4" << 147 << 2
                                            << hexText("00 0093 0032 0230 014D"
                                                       "00 0094 0000 0003 0000");
    // Ids 192 and 193 exist, and 194 and 195 each give the single byte FF for an absent id.
    QTest::newRow("blocks, into the gap") << "gen4" << 192 << 4
                                          << hexText("00 00C0 0000 0064 0032"
                                                     "00 00C1 0000 0064 0032 FF FF");
    // Sixteen absent ids give sixteen FF bytes, which is 32 hex characters.
    QTest::newRow("blocks, past the table") << "gen4" << 302 << 16 << QByteArray(32, 'f');
    QTest::newRow("records, first ids") << "gen5" << 1000 << 2
                                        << hexText("03E8 0000 0064 0032 0032"
                                                   "03E9 0000 0064 0032 0032");
    // Asking for 1003 skips straight to 044C (1100), the next id that exists.
    QTest::newRow("records, skip a gap")
            << "gen5" << 1003 << 1 << hexText("044C 0000 0064 0032 0032");
    QTest::newRow("records, signed") << "gen5" << 1123 << 1 << hexText("0463 FF9C 0064 0000 0000");
    // Only 3215 (12821) comes back although 16 were asked for, so it is the last id; one further
    // id gives the single byte 00.
    QTest::newRow("records, bank 3 end")
            << "gen5" << 12821 << 16 << hexText("3215 0000 0064 0032 0032");
    QTest::newRow("records, nothing left") << "gen5" << 12822 << 16 << hexText("00");
}

void tst_SimFirmware::discovery()
{
    QFETCH(QString, kind);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QByteArray, records);
    Bench bench(kind);
    QCOMPARE(bench.app(2, idAndCount(quint16(first), quint8(count))), records);
}

void tst_SimFirmware::readValue()
{
    Bench bench(QStringLiteral("gen1"));
    // Reply is the value 0032 (50) followed by status 00; unknown address 0FFF and one-byte data
    // both get no answer.
    QCOMPARE(bench.app(3, hex("1000")), hexText("003200"));
    QCOMPARE(bench.app(3, hex("0FFF")), Silence);
    QCOMPARE(bench.app(3, hex("10")), Silence);
}

// Command 4 writes what reads return, command 5 the spare store only.
void tst_SimFirmware::singleWrites()
{
    Bench bench(QStringLiteral("gen1"));
    // Address 1010, count 01, value FFF6 (-10), which command 3 then reads back.
    QCOMPARE(bench.app(4, hex("1010 01 FFF6")), hexText("00"));
    QCOMPARE(bench.app(3, hex("1010")), hexText("FFF6 00"));
    // Command 5 changes only the spare store, so the read below still returns the old value 0032.
    QCOMPARE(bench.app(5, hex("1000 01 0007")), hexText("00"));
    QCOMPARE(bench.app(3, hex("1000")), hexText("0032 00"));
    QCOMPARE(bench.state().parameters().spareValue(0x1000), quint16(7));
    // An unknown address is answered with status 01 rather than with silence.
    QCOMPARE(bench.app(4, hex("0FFF 01 0001")), hexText("01"));
    // A batch is not a generation-1 write.
    QCOMPARE(bench.app(4, hex("81 1000 0001")), Silence);
}

void tst_SimFirmware::batchedWrites_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("tail"); // replaces the last value
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("one value") << 1 << QByteArray() << hexText("00");
    QTest::newRow("fifteen values") << 15 << QByteArray() << hexText("00");
    QTest::newRow("sixteen values") << 16 << QByteArray() << Silence;
    // Two pairs are announced, but the data holds one pair and a single byte.
    QTest::newRow("count too small for the data") << 2 << QByteArray(1, 0) << Silence;
    // Only the third pair's address is unknown; the check on 210 shows that the valid first pair
    // is not applied either.
    QTest::newRow("unknown address") << 3 << hex("0001 0005") << hexText("01");
}

void tst_SimFirmware::batchedWrites()
{
    QFETCH(int, count);
    QFETCH(QByteArray, tail);
    QFETCH(QByteArray, reply);

    Bench bench(QStringLiteral("gen4"));
    // Top bit set, count in the low bits; count 16 gives 0x90, which gets no answer.
    QByteArray data(1, char(0x80 | count));
    for (int i = 0; i < count; ++i) {
        SimBytes::appendU16(data, quint16(210 + i));
        SimBytes::appendU16(data, quint16(i));
    }
    if (!tail.isEmpty()) {
        // Drops the last id/value pair of four bytes so that the tail takes its place.
        data.chop(4);
        data.append(tail);
    }
    QCOMPARE(bench.app(4, data), reply);
    const bool written = reply == hexText("00");
    // The first pair writes 0 to id 210, so 0 means the batch was applied and 50 means it was not.
    QCOMPARE(bench.state().parameters().value(210), quint16(written ? 0 : 50));
}

void tst_SimFirmware::copyBetweenStores()
{
    Bench bench(QStringLiteral("gen3"));
    QCOMPARE(bench.app(5, hex("81 00D2 0011")), hexText("00"));
    QCOMPARE(bench.app(3, hex("00D2")), hexText("0032 00"));
    // C5A9 copies the spare store into the one reads return, so 210 now reads 0011.
    QCOMPARE(bench.app(6, hex("C5A9")), hexText("00"));
    QCOMPARE(bench.app(3, hex("00D2")), hexText("0011 00"));

    QCOMPARE(bench.app(4, hex("81 00D2 0022")), hexText("00"));
    // C5AA copies the other way, so the spare value becomes the 0x22 just written by command 4.
    QCOMPARE(bench.app(6, hex("C5AA")), hexText("00"));
    QCOMPARE(bench.state().parameters().spareValue(210), quint16(0x22));

    // Neighbouring codes of command 6 get no answer.
    QCOMPARE(bench.app(6, hex("C4A9")), Silence);
    QCOMPARE(bench.app(6, hex("C5AB")), Silence);
}

// The handshake needs the connect guard and the complement of the unit's init code 0x1234.
void tst_SimFirmware::keepAliveHandshake()
{
    Bench bench(QStringLiteral("gen3"));
    // 3A plus EDCB, the complement of 0x1234; the reply is the init code and status 00.
    QCOMPARE(bench.app(11, hex("3AEDCB")), hexText("1234 00"));
    // Sending the init code itself instead of its complement is ignored, and so is another first
    // byte.
    QCOMPARE(bench.app(11, hex("3A1234")), Silence);
    QCOMPARE(bench.app(11, hex("3BEDCB")), Silence);
    QCOMPARE(Bench(QStringLiteral("gen2")).app(11, hex("3AEDCB")), Silence);
}

void tst_SimFirmware::liveData()
{
    Bench bench(QStringLiteral("gen4"));
    // The reply length depends on the request bytes: 0205 gives 6 bytes and 00FF gives 18.
    QCOMPARE(QByteArray::fromHex(bench.app(10, hex("0205"))).size(), 6);
    QCOMPARE(QByteArray::fromHex(bench.app(10, hex("00FF"))).size(), 18);
    QCOMPARE(Bench(QStringLiteral("gen3")).app(10, hex("0205")), Silence);
}

void tst_SimFirmware::applicationResets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("inBootloader");
    QTest::newRow("run") << "gen1" << reset('R') << true << false;
    QTest::newRow("bootloader") << "gen1" << reset('B') << true << true;
    QTest::newRow("factory defaults, generation 2") << "gen2" << reset('F') << false << false;
    QTest::newRow("factory defaults, generation 3") << "gen3" << reset('F') << true << false;
    QTest::newRow("bootloader code M") << "gen5" << reset('M') << false << false;
    // The complement byte is 0xAC, one off from 0xAD = ~'R'.
    QTest::newRow("wrong complement")
            << "gen3" << SimGuards::reset() + "\xAC\x52" << false << false;
    QTest::newRow("wrong guard") << "gen3" << QByteArray("RVIX\xAD\x52") << false << false;
}

void tst_SimFirmware::applicationResets()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, request);
    QFETCH(bool, answered);
    QFETCH(bool, inBootloader);

    Bench bench(kind);
    // Answered means an empty data reply; unanswered means no reply frame at all.
    QCOMPARE(bench.app(0, request), answered ? QByteArray() : Silence);
    QCOMPARE(bench.state().mode() == SimUnitState::Mode::Bootloader, inBootloader);
    // In the bootloader the application is silent and the bootloader answers, and the reverse
    // otherwise.
    QCOMPARE(bench.app(1) == Silence, inBootloader);
    QCOMPARE(bench.boot(2) == Silence, !inBootloader);
}

void tst_SimFirmware::factoryDefaults()
{
    Bench bench(QStringLiteral("gen3"));
    // Batch of two active-store writes, to 006E and 0075.
    QCOMPARE(bench.app(4, hex("82 006E 0001 0075 FFFF")), hexText("00"));
    QCOMPARE(bench.app(5, hex("81 006E 0002")), hexText("00"));
    // After reset F, both stores' changes are gone and the reads return 0032 and 0000.
    QCOMPARE(bench.app(0, reset('F')), QByteArray());
    QCOMPARE(bench.app(3, hex("006E")), hexText("0032 00"));
    QCOMPARE(bench.app(3, hex("0075")), hexText("0000 00"));
}

void tst_SimFirmware::menuPoints()
{
    Bench bench(QStringLiteral("gen5"));
    // With no point open, status is 20 then 0032 then 0000.
    QCOMPARE(bench.app(7, hex("01")), hexText("20 0032 0000"));
    // Opens menu 2 point 9, which status then reports as 21 02 09 followed by the packet FF.
    QCOMPARE(bench.app(7, hex("000209")), hexText("00"));
    QCOMPARE(bench.app(7, hex("01")), hexText("21 02 09 FF"));
    QCOMPARE(bench.app(7, hex("000000")), hexText("00"));
    QCOMPARE(bench.app(7, hex("01")), hexText("20 0032 0000"));
    // Opening menu 4 point 0 is refused with status 01.
    QCOMPARE(bench.app(7, hex("000400")), hexText("01"));
    // Requests that are too short and unknown sub-code 06 get no answer.
    QCOMPARE(bench.app(7, hex("0002")), Silence);
    QCOMPARE(bench.app(7, hex("06")), Silence);
}

// Power-up, sensors and radio take 100, 200 and 300 ms after every start.
void tst_SimFirmware::statusSequence()
{
    SimProfile profile = SimProfileLoader::load(QStringLiteral("gen5"));
    profile.application->statusDwellMs = {100, 200, 300};
    Bench bench(profile);
    // The dwells add up: phase 01 starts at 100, phase 02 at 100+200=300, and ready at
    // 300+300=600.
    const QList<QPair<qint64, QByteArray>> timeline = {{0, hexText("00")},
                                                       {99, hexText("00")},
                                                       {100, hexText("01")},
                                                       {299, hexText("01")},
                                                       {300, hexText("02")},
                                                       {599, hexText("02")},
                                                       {600, hexText("20 0032 0000")}};
    for (const auto &step : timeline) {
        bench.now = step.first;
        QCOMPARE(bench.app(7, hex("01")), step.second);
    }
    // The reset happens at now=600, so at 750 the new start is 150 ms old, which falls in phase 01
    // (100 to 299).
    QCOMPARE(bench.app(0, reset('R')), QByteArray());
    bench.now += 150;
    QCOMPARE(bench.app(7, hex("01")), hexText("01"));

    // Finished on request, the start-up is over until the next start.
    bench.state().finishStartUp();
    // finishStartUp ends the start-up at once, but the next reset begins it again at phase 00.
    QCOMPARE(bench.app(7, hex("01")), hexText("20 0032 0000"));
    QCOMPARE(bench.app(0, reset('R')), QByteArray());
    QCOMPARE(bench.app(7, hex("01")), hexText("00"));
}

void tst_SimFirmware::stickInput()
{
    Bench bench(QStringLiteral("gen5"));
    // Sub-code 02: axis byte, then a signed 16-bit value; 0640 is 1600 and FFFF is -1.
    QCOMPARE(bench.app(7, hex("02000640")), hexText("00"));
    QCOMPARE(bench.app(7, hex("0201FFFF")), hexText("00"));
    QCOMPARE(bench.state().stick(0), qint16(1600));
    QCOMPARE(bench.state().stick(1), qint16(-1));
    QCOMPARE(bench.app(7, hex("020006")), Silence);
}

void tst_SimFirmware::presets()
{
    Bench bench(QStringLiteral("gen5"));
    // Each of points 0 to 27 of menus 2 and 3 answers with one byte.
    for (quint8 menu : {2, 3}) {
        for (quint8 point = 0; point < 28; ++point) {
            const QByteArray reply = bench.app(7, hex("03") + char(menu) + char(point));
            QCOMPARE(QByteArray::fromHex(reply).size(), 1);
        }
    }
    // Point 28 (1C) and menu 1 are outside the presets and get no answer.
    QCOMPARE(bench.app(7, hex("03021C")), Silence);
    QCOMPARE(bench.app(7, hex("030100")), Silence);
    // Preset 3.5 starts at 07; sub-code 04 writes 09, and sub-code 05 restores 07.
    QCOMPARE(bench.app(7, hex("030305")), hexText("07"));
    QCOMPARE(bench.app(7, hex("04030509")), hexText("00"));
    QCOMPARE(bench.app(7, hex("030305")), hexText("09"));
    QCOMPARE(bench.app(7, hex("050305")), hexText("00"));
    QCOMPARE(bench.app(7, hex("030305")), hexText("07"));
    // A write outside the presets is refused with 01, while a read there is silent.
    QCOMPARE(bench.app(7, hex("04010009")), hexText("01"));
}

// The count, then four blocks of 32 samples, then the count again. The samples of axis 2 have
// their peak in bin 3.
void tst_SimFirmware::spectrumBlocks()
{
    Bench bench(QStringLiteral("gen5"));
    // The first reply is the sample count 0080, 128 samples, which is four blocks of 32.
    QCOMPARE(bench.app(8, QByteArray(1, 2)), hexText("0080"));
    QVector<double> samples;
    for (int block = 0; block < 4; ++block) {
        const QByteArray reply = QByteArray::fromHex(bench.app(8, QByteArray(1, 2)));
        // One block-index byte plus 32 two-byte samples makes 65 bytes.
        QCOMPARE(reply.size(), 65);
        QCOMPARE(int(reply.at(0)), block);
        for (int i = 1; i < reply.size(); i += 2)
            samples.append(qint16(SimBytes::u16(reply, i)));
    }
    QCOMPARE(bench.app(8, QByteArray(1, 2)), hexText("0080"));

    int peak = 0;
    double peakMagnitude = 0;
    // A direct discrete Fourier transform over 128 samples; bins 0 to 64 cover every distinct
    // frequency of a real signal, and the strict > keeps the lower bin on a tie.
    for (int bin = 0; bin <= samples.size() / 2; ++bin) {
        double re = 0;
        double im = 0;
        for (int n = 0; n < samples.size(); ++n) {
            re += samples.at(n) * qCos(2 * M_PI * bin * n / samples.size());
            im -= samples.at(n) * qSin(2 * M_PI * bin * n / samples.size());
        }
        if (qSqrt(re * re + im * im) > peakMagnitude) {
            peakMagnitude = qSqrt(re * re + im * im);
            peak = bin;
        }
    }
    QCOMPARE(peak, 3);

    // Another axis starts with the count.
    QCOMPARE(QByteArray::fromHex(bench.app(8, QByteArray(1, 2))).size(), 65);
    // The same axis goes on with a new block, but switching to axis 0 starts again with the count.
    QCOMPARE(bench.app(8, QByteArray(1, 0)), hexText("0080"));
}

void tst_SimFirmware::logAndDebug()
{
    Bench bench(QStringLiteral("gen5"));
    QVERIFY(!QByteArray::fromHex(bench.app(9)).isEmpty());
    // Command 10 without data gives a fixed four-byte value, and with 0001 it gives four bytes
    // too.
    QCOMPARE(bench.app(10), hexText("12345678"));
    QCOMPARE(QByteArray::fromHex(bench.app(10, hex("0001"))).size(), 4);
    QCOMPARE(Bench(QStringLiteral("gen4")).app(9), Silence);
}

void tst_SimFirmware::otherSubscribersGetNothing()
{
    Bench bench(QStringLiteral("gen4"));
    QCOMPARE(bench.boot(2), Silence);
    // Address 2 and command 12 both get no answer from a unit running its application.
    QCOMPARE(bench.ask(2, 1, QByteArray()), Silence);
    QCOMPARE(bench.app(12), Silence);
}

void tst_SimFirmware::bootloaderInformation()
{
    Bench first(QStringLiteral("bl1"));
    // bl1 answers only command 2; the bl2 reply to command 3 ends with the serial, last byte
    // first.
    QCOMPARE(first.boot(2), hexText("10"));
    QCOMPARE(first.boot(3), Silence);
    QCOMPARE(first.app(1), Silence);

    Bench second(QStringLiteral("bl2"));
    QCOMPARE(second.boot(2), hexText("21"));
    QCOMPARE(second.boot(3), hexText("5A A5 21 00 12B4A3928170 6F5E4D3C2B1A"));
    // Command 3 sent with data gets no answer.
    QCOMPARE(second.boot(3, QByteArray(1, 0)), Silence);
}

void tst_SimFirmware::bootloaderResets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<char>("code");
    QTest::addColumn<bool>("answered");
    QTest::newRow("generation 1, B") << "bl1" << 'B' << true;
    QTest::newRow("generation 1, M") << "bl1" << 'M' << false;
    QTest::newRow("generation 2, M") << "bl2" << 'M' << true;
    QTest::newRow("generation 2, P") << "bl2" << 'P' << true;
    QTest::newRow("generation 2, F") << "bl2" << 'F' << false;
    // Code R is answered, yet the unit stays in the bootloader because bl2 starts with no
    // application.
    QTest::newRow("no application to run") << "bl2" << 'R' << true;
}

// None of these leaves the bootloader.
void tst_SimFirmware::bootloaderResets()
{
    QFETCH(QString, kind);
    QFETCH(char, code);
    QFETCH(bool, answered);
    Bench bench(kind);
    QCOMPARE(bench.boot(0, reset(code)), answered ? QByteArray() : Silence);
    QCOMPARE(bench.state().mode(), SimUnitState::Mode::Bootloader);
}

void tst_SimFirmware::chunks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QByteArray>("reply");
    // The two-byte prefix must equal the number of bytes after it; 0000 with nothing after it is
    // accepted.
    QTest::newRow("chunk") << "bl1" << hex("0003E1E2E3") << hexText("11");
    QTest::newRow("empty chunk") << "bl1" << hex("0000") << hexText("11");
    QTest::newRow("prefix too long") << "bl1" << hex("0004E1E2E3") << Silence;
    QTest::newRow("prefix too short") << "bl2" << hex("0002E1E2E3") << Silence;
    QTest::newRow("no prefix") << "bl2" << hex("01") << Silence;
}

void tst_SimFirmware::chunks()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, chunk);
    QFETCH(QByteArray, reply);
    Bench bench(kind);
    QCOMPARE(bench.boot(1, chunk), reply);
    // Only accepted chunks, the ones answered with 11, are counted.
    QCOMPARE(bench.state().receivedChunks(), reply == Silence ? 0 : 1);
}

// A unit that runs one application (or none) gets the image of another one; it runs that
// one after a reset or after its idle time, with its own serial.
void tst_SimFirmware::updateRestartsAsTheNamedApplication_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("byReset");
    QTest::newRow("generation 4 to 5, reset") << "gen4"
                                              << "gen5" << true;
    QTest::newRow("generation 4 to 3, idle") << "gen4"
                                             << "gen3" << false;
    QTest::newRow("recovery, generation 1") << "bl1"
                                            << "gen2" << false;
    QTest::newRow("recovery, generation 2") << "bl2"
                                            << "gen4" << true;
}

void tst_SimFirmware::updateRestartsAsTheNamedApplication()
{
    QFETCH(QString, kind);
    QFETCH(QString, image);
    QFETCH(bool, byReset);

    Bench bench(kind);
    // Kept so the test can check that the new application keeps the unit's serial.
    const QByteArray serial = bench.state().serial();
    // bl profiles already start in the bootloader, so only application units need reset B.
    if (bench.state().mode() == SimUnitState::Mode::Application)
        QCOMPARE(bench.app(0, reset('B')), QByteArray());
    for (const QByteArray &chunk : SimFirmwareImage::chunks(image, 200, 900))
        QCOMPARE(bench.boot(1, chunk), hexText("11"));
    // These arguments split the image into five chunks, and every one is accepted with 11.
    QCOMPARE(bench.state().receivedChunks(), 5);

    if (byReset) {
        QCOMPARE(bench.boot(0, reset('R')), QByteArray());
    } else {
        // The clock stood at 0 during the upload, so the unit is still in the bootloader at 999 ms
        // and has switched by 1000 ms.
        bench.now += 999;
        QCOMPARE(bench.state().mode(), SimUnitState::Mode::Bootloader);
        bench.now += 1;
    }
    QCOMPARE(bench.state().mode(), SimUnitState::Mode::Application);
    const SimProfile expected = SimProfileLoader::load(image);
    QCOMPARE(bench.state().application().kind, image);
    QCOMPARE(bench.state().application().firmware.major, expected.application->firmware.major);
    QCOMPARE(bench.state().serial(), serial);
    QCOMPARE(bench.boot(2), Silence);
    const QByteArray identity = QByteArray::fromHex(bench.app(1));
    // Identity bytes 12 to 23 hold the serial with its last byte first.
    QCOMPARE(identity.mid(12, 12), SimBytes::reversed(serial));
}

void tst_SimFirmware::brokenUpdateLeavesTheBootloaderRunning_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QList<QByteArray> damaged = SimFirmwareImage::chunks(QStringLiteral("gen5"), 100);
    // Flips bit 0x40 of byte 10 in the fourth chunk.
    damaged[3][10] = char(damaged[3][10] ^ 0x40);
    QTest::newRow("damaged") << damaged;
    QTest::newRow("cut short") << SimFirmwareImage::chunks(QStringLiteral("gen5"), 100).mid(0, 4);
    QTest::newRow("other hardware") << SimFirmwareImage::chunks(QStringLiteral("gen1"));
    QTest::newRow("unknown kind") << SimFirmwareImage::chunks(QStringLiteral("gen9"));
}

// The first chunk erases the application, so the unit stays in recovery.
void tst_SimFirmware::brokenUpdateLeavesTheBootloaderRunning()
{
    QFETCH(QList<QByteArray>, chunks);
    Bench bench(QStringLiteral("gen4"));
    QCOMPARE(bench.app(0, reset('B')), QByteArray());
    // Every chunk is accepted whatever it holds; the image fails only when it is run.
    for (const QByteArray &chunk : chunks)
        QCOMPARE(bench.boot(1, chunk), hexText("11"));
    QCOMPARE(bench.boot(0, reset('R')), QByteArray());
    QCOMPARE(bench.state().mode(), SimUnitState::Mode::Bootloader);
    QVERIFY(!bench.state().hasApplication());
    // Even 5 s later no idle restart brings up an application.
    bench.now += 5000;
    QCOMPARE(bench.app(1), Silence);
    // Size of the hex text: 32 characters is the 16-byte bootloader information of bl2.
    QCOMPARE(bench.boot(3).size(), 32);
}

// The same over the line, with the unit's own clock ending the update.
void tst_SimFirmware::updateOverTheLine()
{
    SimProfile profile = SimProfileLoader::load(QStringLiteral("bl2"));
    // Shortens the idle time so that QTRY_COMPARE sees the switch well within its default wait.
    profile.bootloader.idleMs = 100;
    SimulatedUnit unit(profile);
    QVERIFY(unit.start());
    RawLine line(unit.portPath());
    for (const QByteArray &chunk : SimFirmwareImage::chunks(QStringLiteral("gen5"))) {
        const QByteArray request
                = SimFrameWriter::build(SimFrame{0, 6, 1, chunk}, SimFrameWriter::Crc::None);
        QVERIFY(line.write(request));
        // The line returns the echoed request and then five reply bytes, which are compared after
        // the echo is cut off.
        QCOMPARE(line.read(request.size() + 5).mid(request.size()).toHex(), hexText("E61011E611"));
    }
    // The unit switches only when its idle time runs out, not right after the last chunk.
    QCOMPARE(unit.mode(), SimUnitState::Mode::Bootloader);
    QTRY_COMPARE(unit.mode(), SimUnitState::Mode::Application);
    QString kind;
    // Reads the application kind inside the unit's own state access.
    unit.withState([&kind](SimUnitState &state) { kind = state.application().kind; });
    QCOMPARE(kind, QStringLiteral("gen5"));
}

QTEST_MAIN(tst_SimFirmware)
#include "tst_simfirmware.moc"
