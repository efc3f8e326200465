/*
 * Tests the serial-unit simulator in process, one layer at a time. SimFrameWriter must build exact
 * byte sequences, SimFrameReader must decode them and flag broken ones, and SimRequestParser must
 * cut a byte stream into frames and noise across separate reads. The SimProfileLoader tests cover
 * the built-in kinds, refused JSON, and profiles whose "basedOn" chain is merged base first, with
 * errors prefixed by each level of the chain. The SimulatedUnit tests open its port through
 * RawLine. They check the echo-then-reply exchange, the request log, injected faults, baud pacing
 * and the symlink the unit makes in a folder.
 */
#include "hexbytes.h"
#include "rawline.h"
#include "simframereader.h"
#include "simframewriter.h"
#include "simprofileloader.h"
#include "simrequestparser.h"
#include "simulatedunit.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds a reply the way the unit sends it: addressed to SimBus::Computer, from the given
// subscriber.
SimFrame replyFrame(quint8 from, quint8 command, const QByteArray &data)
{
    return SimFrame{SimBus::Computer, from, command, data};
}

// The identity of the gen1 kind: data 1.0, firmware 2.0.0, hardware 1.0, serial last byte first.
const QByteArray Gen1Identity = hex("0001 0000 0002 0000 0000 0010 01B4A392 81706F5E 4D3C2B1A");

// Profile texts by kind, that "basedOn" may name.
using Profiles = QMap<QString, QByteArray>;

// A whole generation-1 unit with parameters 1 to 3, all from 0 to 10.
const QByteArray SmallUnit = R"({
    "serial": "000102030405060708090A0B", "mode": "application",
    "application": {"generation": 1, "hardware": "1.0", "firmware": "1.0.0", "data": "1.0",
                    "parameters": [{"ids": [1, 3], "max": 10}]},
    "bootloader": {"generation": 1, "hardware": "1.0"}
})";

// Collects each application parameter's max in list order, so a merge result can be compared as
// one list. The profile must hold an application, because it is dereferenced directly.
QList<int> maxima(const SimProfile &profile)
{
    QList<int> list;
    for (const SimParameter &parameter : profile.application->parameters)
        list << parameter.max;
    return list;
}

// Returns a pointer into the profile's own parameter list, so it is valid only while that profile
// lives. It returns nullptr when no parameter has the id.
const SimParameter *parameter(const SimProfile &profile, quint16 id)
{
    for (const SimParameter &candidate : profile.application->parameters) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

// The command a request-log read looks for, and another one.
constexpr quint8 Asked = 8;
constexpr quint8 Other = 7;

} // namespace

class tst_Sim : public QObject
{
    Q_OBJECT

private slots:
    void goldenFrames_data();
    void goldenFrames();
    void decodesFrames_data();
    void decodesFrames();
    void cutsTheStream_data();
    void cutsTheStream();
    void everyKindLoads_data();
    void everyKindLoads();
    void brokenProfileIsRefused_data();
    void brokenProfileIsRefused();
    void derivedProfileGoesOverItsBase();
    void basesApplyInOrder();
    void absentEntryTakesTheBasesIdsOut();
    void brokenBaseIsRefused_data();
    void brokenBaseIsRefused();

    void echoesThenAnswers();
    void identityLengthFollowsGeneration_data();
    void identityLengthFollowsGeneration();
    void wrongCrcGetsNoAnswer();
    void faultChangesTheWire_data();
    void faultChangesTheWire();
    void slowAnswerComesLate();
    void unplugClosesTheLine();
    void commandsFromBoundsTheLead_data();
    void commandsFromBoundsTheLead();
    void pacesAtTheBaudRate();
    void linksIntoFolder();
    void refusesToReplaceAFile();
};

void tst_Sim::goldenFrames_data()
{
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("crc");
    QTest::addColumn<QByteArray>("bytes");

    // Each row names a frame by its fields and gives the exact bytes SimFrameWriter must produce.
    // A crc of true selects Crc::Right and false selects Crc::None.
    QTest::newRow("empty request") << 1 << 6 << 1 << QByteArray() << true << hex("E11D");
    QTest::newRow("escaped, no CRC") << 1 << 6 << 3 << hex("E3") << false << hex("E13CE703E13D");
    QTest::newRow("E5 escaped, EA not")
            << 1 << 6 << 3 << hex("E5EA") << false << hex("E13CE705EAE13D");
    QTest::newRow("request with CRC")
            << 1 << 6 << 2 << hex("03E810") << true << hex("E12C03E810D27AE12D");
    QTest::newRow("CRC byte escaped")
            << 6 << 1 << 11 << hex("123400") << true << hex("E6B2123400E70452E6B3");
    QTest::newRow("zero CRC") << 6 << 1 << 4 << hex("00") << true << hex("E642000000E643");
    QTest::newRow("status request") << 1 << 6 << 7 << hex("01") << true << hex("E17C011021E17D");
    QTest::newRow("status reply") << 6 << 1 << 7 << hex("200064") << true
                                  << hex("E672200064AAE704E673");
    QTest::newRow("chunk accepted") << 6 << 0 << 1 << hex("11") << false << hex("E61011E611");
    QTest::newRow("bootloader info") << 6 << 0 << 2 << hex("21") << false << hex("E62021E621");
    QTest::newRow("application reset ack") << 6 << 1 << 0 << QByteArray() << true << hex("E603");
    QTest::newRow("bootloader reset ack") << 6 << 0 << 0 << QByteArray() << false << hex("E601");
}

void tst_Sim::goldenFrames()
{
    QFETCH(int, to);
    QFETCH(int, from);
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, crc);
    QFETCH(QByteArray, bytes);

    const SimFrame frame{quint8(to), quint8(from), quint8(command), data};
    // Comparing the hex forms makes a failure print both sequences in readable form.
    QCOMPARE(SimFrameWriter::build(frame,
                                   crc ? SimFrameWriter::Crc::Right : SimFrameWriter::Crc::None)
                     .toHex(),
             bytes.toHex());
}

void tst_Sim::decodesFrames_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");

    // Rows with valid false still list the header fields the decoder must report. The wrong-CRC
    // row still expects its data, while the broken escapes and the frame too short for a CRC
    // expect none.
    QTest::newRow("empty") << hex("E11D") << true << 1 << 1 << QByteArray();
    QTest::newRow("with CRC") << hex("E12C03E810D27AE12D") << true << 1 << 2 << hex("03E810");
    QTest::newRow("wrong CRC") << hex("E12C03E810D27BE12D") << false << 1 << 2 << hex("03E810");
    QTest::newRow("bootloader, no CRC") << hex("E01CE705AAE01D") << true << 0 << 1 << hex("E5AA");
    QTest::newRow("escape without follower")
            << hex("E01CE7E01D") << false << 0 << 1 << QByteArray();
    QTest::newRow("escape of a high byte")
            << hex("E01CE709E01D") << false << 0 << 1 << QByteArray();
    QTest::newRow("too short for a CRC") << hex("E12C03E12D") << false << 1 << 2 << QByteArray();
}

void tst_Sim::decodesFrames()
{
    QFETCH(QByteArray, raw);
    QFETCH(bool, valid);
    QFETCH(int, to);
    QFETCH(int, command);
    QFETCH(QByteArray, data);

    const SimFrameReader::Result result = SimFrameReader::decode(raw);
    QCOMPARE(result.valid, valid);
    QCOMPARE(int(result.frame.to), to);
    // Every row is a frame from subscriber 6, so the sender is checked once here instead of in
    // each row.
    QCOMPARE(int(result.frame.from), 6);
    QCOMPARE(int(result.frame.command), command);
    QCOMPARE(result.frame.data.toHex(), data.toHex());
}

// Pieces are written as "F:hex" for a frame and "N:hex" for noise.
void tst_Sim::cutsTheStream_data()
{
    QTest::addColumn<QList<QByteArray>>("feeds");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<int>("pending");

    // A frame split over two feeds comes out as one whole piece once its last bytes arrive.
    QTest::newRow("frame in two reads") << QList<QByteArray>{hex("E12C03E8"), hex("10D27AE12D")}
                                        << QStringList{"F:e12c03e810d27ae12d"} << 0;
    QTest::newRow("two frames at once") << QList<QByteArray>{hex("E11DE01DE11D")}
                                        << QStringList{"F:e11d", "F:e01d", "F:e11d"} << 0;
    // Bytes ahead of a frame come back as one noise piece, before the frame, in stream order.
    QTest::newRow("noise first") << QList<QByteArray>{hex("0055E7E11D")}
                                 << QStringList{"N:0055e7", "F:e11d"} << 0;
    QTest::newRow("escaped header copy")
            << QList<QByteArray>{hex("E13CE701E13D")} << QStringList{"F:e13ce701e13d"} << 0;
    QTest::newRow("broken frame, then a frame")
            << QList<QByteArray>{hex("E12C03E11D")} << QStringList{"N:e12c03", "F:e11d"} << 0;
    // An unfinished frame yields no piece, and its 4 bytes stay pending for the next feed.
    QTest::newRow("unfinished") << QList<QByteArray>{hex("E12C0310")} << QStringList() << 4;
    QTest::newRow("header copy at the end")
            << QList<QByteArray>{hex("E12C03E1")} << QStringList() << 4;
}

void tst_Sim::cutsTheStream()
{
    QFETCH(QList<QByteArray>, feeds);
    QFETCH(QStringList, pieces);
    QFETCH(int, pending);

    SimRequestParser parser;
    QStringList found;
    // The pieces from all feeds go into one list, so their order across feeds is checked as well.
    for (const QByteArray &feed : feeds) {
        for (const SimRequestParser::Piece &piece : parser.feed(feed))
            found << QString::fromLatin1((piece.isFrame ? "F:" : "N:") + piece.bytes.toHex());
    }
    QCOMPARE(found, pieces);
    // pendingSize is the number of bytes held back for the next feed. It is 0 when every byte fed
    // came out as a piece.
    QCOMPARE(parser.pendingSize(), pending);
}

void tst_Sim::everyKindLoads_data()
{
    QTest::addColumn<QString>("kind");
    const QStringList kinds = SimProfileLoader::kinds();
    // At least 7 built-in kinds are required, and each kind becomes a row named after itself.
    QVERIFY(kinds.size() >= 7);
    for (const QString &kind : kinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

void tst_Sim::everyKindLoads()
{
    QFETCH(QString, kind);
    QString error;
    const SimProfile profile = SimProfileLoader::load(kind, &error);
    QVERIFY2(profile.isValid(), qPrintable(error));
    QCOMPARE(profile.kind, kind);
    // Every kind must load with a 12-byte serial. It starts in its bootloader exactly when it has
    // no application.
    QCOMPARE(profile.serial.size(), 12);
    QCOMPARE(profile.startsInBootloader, !profile.application.has_value());
}

void tst_Sim::brokenProfileIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    const QByteArray bootloader = R"("bootloader": {"generation": 1, "hardware": "1.0"})";
    const QByteArray serial = R"("serial": "000102030405060708090A0B")";
    // A unit that starts an application with these fields.
    const auto withApplication = [&](const QByteArray &fields) {
        return "{" + serial + R"(, "mode": "application", "application": {)" + fields + "}, "
                + bootloader + "}";
    };
    // The kind passed in is "x", so even a JSON parse error must be reported with the "x:" prefix.
    QTest::newRow("not JSON") << QByteArray("{") << "x:";
    QTest::newRow("short serial") << R"({"serial": "0001", "mode": "bootloader", )" + bootloader
                    + "}"
                                  << "\"serial\" must hold 12 bytes";
    QTest::newRow("no application")
            << "{" + serial + R"(, "mode": "application", )" + bootloader + "}"
            << "needs \"application\"";
    QTest::newRow("generation 6") << withApplication(
            R"("generation": 6, "hardware": "1.0", "firmware": "1.0.0", "data": "1.0")")
                                  << "\"generation\" must be a whole number from 1 to 5";
    QTest::newRow("firmware version") << withApplication(
            R"("generation": 1, "hardware": "1.0", "firmware": "1.0", "data": "1.0")")
                                      << "\"firmware\" must be a version of 3 numbers";
    QTest::newRow("hardware minor of 16") << withApplication(
            R"("generation": 1, "hardware": "1.16", "firmware": "1.0.0", "data": "1.0")")
                                          << "too large for the identity";
    QTest::newRow("reversed id range")
            << withApplication(R"("generation": 1, "hardware": "1.0", "firmware": "1.0.0",
                                  "data": "1.0", "parameters": [{"ids": [5, 4]}])")
            << "a parameter needs";
    QTest::newRow("spectrum of 100")
            << withApplication(R"("generation": 5, "hardware": "1.0", "firmware": "1.0.0",
                                  "data": "1.0", "spectrumSamples": 100)")
            << "power of two";
}

void tst_Sim::brokenProfileIsRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);

    QString message;
    // The load must fail as a whole, and the message need only contain the row's text.
    QVERIFY(!SimProfileLoader::fromJson(QStringLiteral("x"), json, &message).isValid());
    QVERIFY2(message.contains(error), qPrintable(message));
}

// A later unit that is the FBL 5.0 unit with another identity and a menu script of its own.
void tst_Sim::derivedProfileGoesOverItsBase()
{
    const QByteArray json = R"({
        "basedOn": "tyrlinplus-fbl50",
        "description": "Later unit",
        "serial": "0A0B0C0D0E0F101112131415",
        "application": {
            "hardware": "5.1", "firmware": "5.1.0", "features": 9,
            "parameters": [{"id": 2000, "min": 1, "max": 12, "default": 6},
                           {"id": 2600, "min": 0, "max": 3, "default": 2}],
            "status": {"gain": 40},
            "menuScripts": {"1.0": {"packets": ["0500"]}}
        },
        "bootloader": {"id": 91}
    })";
    QString error;
    // The base is loaded on its own so each field the derived JSON leaves out can be compared
    // against it.
    const SimProfile base = SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl50"), &error);
    QVERIFY2(base.isValid(), qPrintable(error));
    const SimProfile profile = SimProfileLoader::fromJson(QStringLiteral("later"), json, &error);
    QVERIFY2(profile.isValid(), qPrintable(error));
    const SimApplicationImage &image = *profile.application;
    const SimApplicationImage &baseImage = *base.application;

    QCOMPARE(profile.kind, QStringLiteral("later"));
    QCOMPARE(image.kind, QStringLiteral("later"));
    QCOMPARE(profile.description, QStringLiteral("Later unit"));
    QCOMPARE(profile.serial.toHex(), QByteArray("0a0b0c0d0e0f101112131415"));
    QVERIFY(!profile.startsInBootloader);
    // The JSON sets no generation, data version or revision, so these must come from the base.
    QCOMPARE(image.generation, 5);
    QCOMPARE(QList<int>({image.hardware.major, image.hardware.minor}), QList<int>({5, 1}));
    QCOMPARE(QList<int>({image.firmware.major, image.firmware.minor, image.firmware.patch}),
             QList<int>({5, 1, 0}));
    QCOMPARE(QList<int>({image.data.major, image.data.minor}),
             QList<int>({baseImage.data.major, baseImage.data.minor}));
    QCOMPARE(image.features, quint16(9));
    QCOMPARE(image.revision, baseImage.revision);

    // One id changed, one added, the rest as the base has them.
    QCOMPARE(image.parameters.size(), baseImage.parameters.size() + 1);
    const SimParameter *changed = parameter(profile, 2000);
    QVERIFY(changed);
    // The changed parameter's value starts at its new default, 6, and not at the base's value.
    QCOMPARE(QList<int>({changed->min, changed->max, changed->def, changed->value}),
             QList<int>({1, 12, 6, 6}));
    const SimParameter *added = parameter(profile, 2600);
    QVERIFY(added);
    QCOMPARE(QList<int>({added->min, added->max, added->def}), QList<int>({0, 3, 2}));
    const SimParameter *kept = parameter(profile, 2011);
    QVERIFY(kept);
    QCOMPARE(kept->value, parameter(base, 2011)->value);

    // The "status" object sets only gain, so the dwell time and the presets stay as the base has
    // them.
    QCOMPARE(image.gain, qint16(40));
    QCOMPARE(image.statusDwellMs, baseImage.statusDwellMs);
    QCOMPARE(image.presets, baseImage.presets);

    // The script given replaces the base's whole; the others are inherited.
    QCOMPARE(image.menuScripts.keys(), baseImage.menuScripts.keys());
    const SimMenuScript replaced = image.menuScripts.value(SimMenuPoint{1, 0}.key());
    QCOMPARE(replaced.packets, QList<QByteArray>{hex("0500")});
    // The replacing script keeps none of the base script's stick packets, stick or reset entries.
    QVERIFY(replaced.stickPackets.isEmpty());
    QVERIFY(replaced.stick.isEmpty());
    QVERIFY(replaced.reset.isEmpty());
    // Point 1.1 is not named in the JSON, so its packets and reported set come from the base
    // unchanged.
    const quint16 receiverPoint = SimMenuPoint{1, 1}.key();
    QCOMPARE(image.menuScripts.value(receiverPoint).packets,
             baseImage.menuScripts.value(receiverPoint).packets);
    QCOMPARE(image.menuScripts.value(receiverPoint).reported.set,
             baseImage.menuScripts.value(receiverPoint).reported.set);

    // Only the bootloader id is given, so its generation and hardware major follow the base.
    QCOMPARE(int(profile.bootloader.id), 91);
    QCOMPARE(profile.bootloader.generation, base.bootloader.generation);
    QCOMPARE(profile.bootloader.hardware.major, base.bootloader.hardware.major);
}

// Each profile's parameters come after its base's, down the whole chain.
void tst_Sim::basesApplyInOrder()
{
    // The bases form the chain top, then middle, then small. They are passed to fromJson by name
    // instead of being built-in kinds.
    const Profiles bases{{QStringLiteral("small"), SmallUnit},
                         {QStringLiteral("middle"), R"({"basedOn": "small", "application": {
                 "firmware": "2.0.0", "parameters": [{"ids": [2, 3], "max": 20}]}})"}};
    const QByteArray json = R"({"basedOn": "middle", "application": {
        "parameters": [{"id": 3, "max": 30}, {"id": 4, "max": 40}]}})";
    QString error;
    const SimProfile profile
            = SimProfileLoader::fromJson(QStringLiteral("top"), json, bases, &error);
    QVERIFY2(profile.isValid(), qPrintable(error));
    // Traced through the chain: small gives ids 1 to 3 with max 10, middle sets ids 2 and 3 to 20,
    // and top sets id 3 to 30 and adds id 4 with 40. The result is 10, 20, 30, 40.
    QCOMPARE(maxima(profile), QList<int>({10, 20, 30, 40}));
    // The firmware comes from middle and the serial from small, since no later profile sets them.
    QCOMPARE(profile.application->firmware.major, 2);
    QCOMPARE(profile.serial.toHex(), QByteArray("000102030405060708090a0b"));
}

// A kind without an id its base has; a later entry may add it again.
void tst_Sim::absentEntryTakesTheBasesIdsOut()
{
    const Profiles bases{{QStringLiteral("small"), SmallUnit}};
    // The absent entry drops the base's ids 1 and 2, and the entry after it adds id 1 back with
    // max 15.
    const QByteArray json = R"({"basedOn": "small", "application": {
        "parameters": [{"ids": [1, 2], "absent": true}, {"id": 1, "max": 15}]}})";
    QString error;
    const SimProfile profile
            = SimProfileLoader::fromJson(QStringLiteral("top"), json, bases, &error);
    QVERIFY2(profile.isValid(), qPrintable(error));
    QList<int> ids;
    for (const SimParameter &parameter : profile.application->parameters)
        ids << parameter.id;
    // Id 2 stays gone, and the re-added id 1 is listed before the kept id 3, so the maxima are 15
    // then 10.
    QCOMPARE(ids, QList<int>({1, 3}));
    QCOMPARE(maxima(profile), QList<int>({15, 10}));
}

void tst_Sim::brokenBaseIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Profiles>("bases");
    QTest::addColumn<QString>("error");

    // A profile based on the kind "base", which each row either supplies in its bases map or
    // leaves unknown.
    const QByteArray onBase = R"({"basedOn": "base"})";
    // Each level of the chain adds a "based on <name>: " prefix, so the expected text shows at
    // which level the error sits.
    QTest::newRow("unknown base") << QByteArray(R"({"basedOn": "gen9"})") << Profiles()
                                  << "x: based on gen9: unknown device kind \"gen9\"";
    QTest::newRow("not a kind's name") << QByteArray(R"({"basedOn": 5})") << Profiles()
                                       << "x: \"basedOn\" must name a device kind";
    QTest::newRow("based on itself") << QByteArray(R"({"basedOn": "x"})") << Profiles()
                                     << "x: based on x: the bases go round in a cycle (x -> x)";
    // A cycle is reported with the whole path of names, from "x" up to the name that repeats.
    QTest::newRow("cycle of two")
            << onBase << Profiles{{QStringLiteral("base"), R"({"basedOn": "x"})"}}
            << "x: based on base: based on x: the bases go round in a cycle (x -> base -> x)";
    // The path ends at the first name seen twice, here base, even though x started the chain.
    QTest::newRow("cycle further down")
            << onBase
            << Profiles{{QStringLiteral("base"), R"({"basedOn": "lower"})"},
                        {QStringLiteral("lower"), R"({"basedOn": "base"})"}}
            << "(x -> base -> lower -> base)";
    // The base is checked by itself, though this profile would set the firmware right.
    QTest::newRow("broken base")
            << QByteArray(R"({"basedOn": "base", "application": {"firmware": "1.0.0"}})")
            << Profiles{{QStringLiteral("base"),
                         QByteArray(SmallUnit).replace("\"1.0.0\"", "\"1.0\"")}}
            << "x: based on base: \"firmware\" must be a version of 3 numbers";
    QTest::newRow("base not JSON")
            << onBase << Profiles{{QStringLiteral("base"), "{"}} << "x: based on base: ";
    QTest::newRow("base of the base unknown")
            << onBase << Profiles{{QStringLiteral("base"), R"({"basedOn": "gen9"})"}}
            << "x: based on base: based on gen9: unknown device kind";
    // An error in the profile itself carries only the "x:" prefix, even when its built-in base
    // loads.
    QTest::newRow("broken over a good base")
            << QByteArray(R"({"basedOn": "gen1", "serial": "0001"})") << Profiles()
            << "x: \"serial\" must hold 12 bytes";
}

void tst_Sim::brokenBaseIsRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(Profiles, bases);
    QFETCH(QString, error);

    QString message;
    // This is the same check as brokenProfileIsRefused, but with the given bases used to look up
    // "basedOn" names.
    QVERIFY(!SimProfileLoader::fromJson(QStringLiteral("x"), json, bases, &message).isValid());
    QVERIFY2(message.contains(error), qPrintable(message));
}

void tst_Sim::echoesThenAnswers()
{
    SimulatedUnit unit(QStringLiteral("gen1"));
    QVERIFY2(unit.start(), qPrintable(unit.errorString()));
    RawLine line(unit.portPath());
    QVERIFY(line.isOpen());

    // The expected answer to the empty identity request: from subscriber 1, command 1, with the
    // gen1 identity and a correct CRC.
    const QByteArray reply
            = SimFrameWriter::build(replyFrame(1, 1, Gen1Identity), SimFrameWriter::Crc::Right);
    QVERIFY(line.write(hex("E11D")));
    // The unit first echoes the two request bytes and then sends the reply. A readAll afterwards
    // must find nothing more.
    QCOMPARE(line.read(2 + reply.size()).toHex(), (hex("E11D") + reply).toHex());
    QCOMPARE(line.readAll(), QByteArray());

    QCOMPARE(unit.requestCount(), 1);
    // The log entry keeps both the raw request bytes and the reply bytes sent for them.
    const SimRequest logged = unit.requests().constFirst();
    QVERIFY(logged.valid);
    QVERIFY(logged.answered());
    QCOMPARE(logged.reply.toHex(), reply.toHex());
    QCOMPARE(logged.raw, hex("E11D"));
}

void tst_Sim::identityLengthFollowsGeneration_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("length");
    // Identity data is 24 bytes long for gen1 and 26 bytes long for gen2.
    QTest::newRow("generation 1") << "gen1" << 24;
    QTest::newRow("generation 2") << "gen2" << 26;
}

void tst_Sim::identityLengthFollowsGeneration()
{
    QFETCH(QString, kind);
    QFETCH(int, length);

    SimulatedUnit unit(kind);
    QVERIFY(unit.start());
    RawLine line(unit.portPath());
    QVERIFY(line.write(SimFrameWriter::request(1, 1)));
    const QByteArray bytes = line.readAll();
    // Skips the echoed request, taken here as two bytes, before decoding the reply.
    const SimFrameReader::Result reply = SimFrameReader::decode(bytes.mid(2));
    QVERIFY(reply.valid);
    QCOMPARE(reply.frame.data.size(), length);
}

void tst_Sim::wrongCrcGetsNoAnswer()
{
    SimulatedUnit unit(QStringLiteral("gen1"));
    QVERIFY(unit.start());
    RawLine line(unit.portPath());
    // A request whose CRC does not match its data. The unit echoes it but sends no reply.
    const QByteArray broken = hex("E12C006E10D27AE12D");
    QVERIFY(line.write(broken));
    QCOMPARE(line.readAll().toHex(), broken.toHex());
    // The broken request is still logged, marked invalid and unanswered.
    QCOMPARE(unit.requestCount(), 1);
    QVERIFY(!unit.requests().constFirst().valid);
    QVERIFY(!unit.requests().constFirst().answered());
}

void tst_Sim::faultChangesTheWire_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("echoIntact");
    QTest::addColumn<bool>("replyExpected");
    QTest::addColumn<bool>("replyValid");
    QTest::addColumn<int>("replyFrom");
    QTest::addColumn<int>("replyCommand");

    // The columns are: the fault kind, the bytes for the two faults that carry data, whether the
    // echo arrives intact, whether a reply follows, whether that reply decodes, and the reply's
    // sender and command.
    QTest::newRow("no answer") << int(SimFault::NoAnswer) << QByteArray() << true << false << false
                               << 0 << 0;
    QTest::newRow("wrong CRC") << int(SimFault::WrongCrc) << QByteArray() << true << true << false
                               << 1 << 1;
    QTest::newRow("garbled echo") << int(SimFault::GarbledEcho) << QByteArray() << false << false
                                  << false << 0 << 0;
    QTest::newRow("wrong subscriber")
            << int(SimFault::WrongSubscriber) << QByteArray() << true << true << true << 2 << 1;
    QTest::newRow("bytes before reply")
            << int(SimFault::BytesBeforeReply) << hex("55E1") << true << true << true << 1 << 1;
    QTest::newRow("wrong command")
            << int(SimFault::WrongCommand) << QByteArray() << true << true << true << 1 << 0;
    QTest::newRow("reply data") << int(SimFault::ReplyData) << hex("ABE5") << true << true << true
                                << 1 << 1;
}

// The fault hits its one request; the next one is answered as usual.
void tst_Sim::faultChangesTheWire()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, echoIntact);
    QFETCH(bool, replyExpected);
    QFETCH(bool, replyValid);
    QFETCH(int, replyFrom);
    QFETCH(int, replyCommand);

    SimulatedUnit unit(QStringLiteral("gen2"));
    // BytesBeforeReply and ReplyData faults come from factories that take the row's bytes, while
    // every other kind is built from the kind alone.
    SimFault fault = kind == SimFault::BytesBeforeReply ? SimFault::bytesBeforeReply(bytes)
            : kind == SimFault::ReplyData               ? SimFault::replyData(bytes)
                                                        : SimFault(SimFault::Kind(kind));
    // The fault is limited to command 1 and to a single use, so the second request below is
    // answered as usual.
    unit.addFault(fault.onCommand(1).times(1));
    QVERIFY(unit.start());
    RawLine line(unit.portPath());

    const QByteArray identity = SimFrameWriter::request(1, 1);
    QVERIFY(line.write(identity));
    const QByteArray received = line.readAll();
    // With a garbled echo the first bytes differ from the request, and no reply follows.
    QCOMPARE(received.left(identity.size()) == identity, echoIntact);
    QByteArray reply = received.mid(identity.size());
    QCOMPARE(!reply.isEmpty(), replyExpected);
    if (replyExpected) {
        // The injected bytes arrive ahead of the frame, so they are checked and cut off before
        // decoding.
        if (kind == SimFault::BytesBeforeReply) {
            QCOMPARE(reply.left(bytes.size()), bytes);
            reply.remove(0, bytes.size());
        }
        const SimFrameReader::Result decoded = SimFrameReader::decode(reply);
        QCOMPARE(decoded.valid, replyValid);
        QCOMPARE(int(decoded.frame.from), replyFrom);
        QCOMPARE(int(decoded.frame.command), replyCommand);
        // ReplyData swaps the reply's data for the row's bytes, while every other fault keeps
        // gen2's 26-byte identity.
        QCOMPARE(decoded.frame.data.size(), kind == SimFault::ReplyData ? bytes.size() : 26);
    }

    // The fault is used up by now, so this second request must get a valid 26-byte identity from
    // subscriber 1, and both requests must appear in the log.
    QVERIFY(line.write(identity));
    const SimFrameReader::Result next = SimFrameReader::decode(line.readAll().mid(identity.size()));
    QVERIFY(next.valid);
    QCOMPARE(int(next.frame.from), 1);
    QCOMPARE(next.frame.data.size(), 26);
    QCOMPARE(unit.requestCount(), 2);
}

void tst_Sim::slowAnswerComesLate()
{
    SimulatedUnit unit(QStringLiteral("gen1"));
    // The answer to the first request is delayed by 300 ms.
    unit.addFault(SimFault::slowAnswer(300).atRequest(1));
    QVERIFY(unit.start());
    RawLine line(unit.portPath());

    QElapsedTimer clock;
    clock.start();
    QVERIFY(line.write(hex("E11D")));
    // The echo must still arrive within 200 ms, well before the delayed reply.
    QCOMPARE(line.read(2, 200), hex("E11D"));
    QVERIFY(clock.elapsed() < 250);
    QVERIFY(!line.read(4, 2000).isEmpty());
    // The reply, waited for up to 2 s, must arrive at least 290 ms after the write.
    QVERIFY(clock.elapsed() >= 290);
}

void tst_Sim::unplugClosesTheLine()
{
    QTemporaryDir folder;
    SimulatedUnit unit(QStringLiteral("gen1"));
    // Unplug acts on request 2, so the first request gets a normal answer.
    unit.addFault(SimFault(SimFault::Unplug).atRequest(2));
    QVERIFY(unit.start(folder.path()));
    RawLine line(unit.portPath());

    QVERIFY(line.write(hex("E11D")));
    QVERIFY(line.readAll().size() > 2);
    QVERIFY(unit.isPluggedIn());

    QVERIFY(line.write(hex("E11D")));
    // The second request gets neither echo nor reply. The line reports hang-up, the unit is
    // unplugged and its link is gone, yet the request is still logged.
    QCOMPARE(line.readAll(), QByteArray());
    QVERIFY(line.isHungUp());
    QVERIFY(!unit.isPluggedIn());
    QVERIFY(!QFileInfo::exists(unit.portPath()));
    QCOMPARE(unit.requestCount(), 2);
}

void tst_Sim::commandsFromBoundsTheLead_data()
{
    QTest::addColumn<QList<quint8>>("logged");
    QTest::addColumn<int>("lead");
    QTest::addColumn<QList<quint8>>("commands");

    using Commands = QList<quint8>;
    // Traced over these rows: when at most lead requests come before the first Asked, the list
    // starts at that first Asked, or is empty if there is none. When more come before it, the
    // whole log is returned. For example, Other, Other, Asked with lead 1 has two before, so all
    // three come back.
    QTest::newRow("asked first") << Commands{Asked, Other} << 1 << Commands{Asked, Other};
    QTest::newRow("one before, one allowed")
            << Commands{Other, Asked, Asked} << 1 << Commands{Asked, Asked};
    QTest::newRow("two before, one allowed")
            << Commands{Other, Other, Asked} << 1 << Commands{Other, Other, Asked};
    QTest::newRow("one before, none allowed")
            << Commands{Other, Asked} << 0 << Commands{Other, Asked};
    QTest::newRow("never asked, one other") << Commands{Other} << 1 << Commands();
    QTest::newRow("never asked, two others")
            << Commands{Other, Other} << 1 << Commands{Other, Other};
}

// More requests before the first asked one than the lead allows leave the log whole, for the
// check that reads it to see them.
void tst_Sim::commandsFromBoundsTheLead()
{
    QFETCH(QList<quint8>, logged);
    QFETCH(int, lead);
    QFETCH(QList<quint8>, commands);

    SimulatedUnit unit(QStringLiteral("gen1"));
    QVERIFY(unit.start());
    RawLine line(unit.portPath());
    for (const quint8 command : logged)
        QVERIFY(line.write(SimFrameWriter::request(1, command)));
    // Waits until the unit has logged every written request before reading the log.
    QTRY_COMPARE(unit.requestCount(), logged.size());
    QCOMPARE(unit.commandsFrom(Asked, lead), commands);
}

// 10 bits per byte: at 9600 baud a byte takes about 1 ms.
void tst_Sim::pacesAtTheBaudRate()
{
    SimulatedUnit unit(QStringLiteral("gen2"));
    unit.setBaudRate(9600);
    QVERIFY(unit.start());
    RawLine line(unit.portPath());

    QElapsedTimer clock;
    clock.start();
    QVERIFY(line.write(SimFrameWriter::request(1, 1)));
    const QByteArray bytes = line.readAll(100);
    // The wire time for the bytes read, at 10 bits per byte, in whole milliseconds: for example,
    // 40 bytes give 400000 / 9600 = 41 ms.
    const qint64 wireMs = bytes.size() * 10 * 1000 / 9600;
    QVERIFY2(bytes.size() > 30, qPrintable(bytes.toHex()));
    QVERIFY2(clock.elapsed() >= wireMs, qPrintable(QString::number(clock.elapsed())));
    // Output paced at the baud rate arrives over more than one read from the line.
    QVERIFY(line.pieces() > 1);
    QVERIFY(SimFrameReader::decode(bytes.mid(2)).valid);
}

void tst_Sim::linksIntoFolder()
{
    QTemporaryDir folder;
    const QString expected = folder.filePath(QStringLiteral("cu.rvsim-gen1"));
    // A dangling link with the port's name already exists, and start must replace it.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent"), expected)); // left by a crashed run

    SimulatedUnit unit(QStringLiteral("gen1"));
    QVERIFY2(unit.start(folder.path()), qPrintable(unit.errorString()));
    QCOMPARE(unit.portPath(), expected);
    QVERIFY(QFileInfo(expected).isSymLink());
    // The link must point at a pseudo-terminal under /dev/pts.
    QVERIFY(QFileInfo(expected).symLinkTarget().startsWith(QLatin1String("/dev/pts/")));
    RawLine line(unit.portPath());
    QVERIFY(line.write(hex("E11D")));
    QVERIFY(line.readAll().size() > 2);

    SimulatedUnit named(QStringLiteral("gen1"));
    // A second unit given its own name gets the link cu.<name> in the same folder.
    QVERIFY(named.start(folder.path(), QStringLiteral("second")));
    QCOMPARE(named.portPath(), folder.filePath(QStringLiteral("cu.second")));

    unit.stop();
    // Stopping the first unit removes its link.
    QVERIFY(!QFileInfo(expected).isSymLink());
}

void tst_Sim::refusesToReplaceAFile()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("cu.rvsim-gen1")));
    // A regular file with the link's name exists. start must refuse to use it and must leave it in
    // place.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    SimulatedUnit unit(QStringLiteral("gen1"));
    QVERIFY(!unit.start(folder.path()));
    QVERIFY(unit.errorString().contains(QLatin1String("not a link")));
    QVERIFY(file.exists());

    SimulatedUnit badName(QStringLiteral("gen1"));
    // A name containing a path separator is refused.
    QVERIFY(!badName.start(folder.path(), QStringLiteral("../x")));
}

QTEST_MAIN(tst_Sim)
#include "tst_sim.moc"
