/*
 * Tests scripted menu points of generation-5 firmware by passing Menu commands straight to
 * SimFirmware::handle, with no frames involved. exchange() loads the inline profile, builds a new
 * state and its running firmware, and plays its requests in order. Each reply becomes hex, or "-"
 * when there is no outcome, and "=id" entries record a parameter's value instead, so one row can
 * mix replies with parameter checks. Further tests drive two named profiles in the same way, and
 * one test checks that the loader refuses bad scripts with a message.
 */
#include "hexbytes.h"
#include "simapplication.h"
#include "simfirmware.h"
#include "simprofileloader.h"
#include "simunitstate.h"

#include <QtTest>

namespace {

// A generation-5 unit, ready at once, with a small receiver menu script.
const QByteArray Profile = R"({
    "serial": "000102030405060708090A0B", "mode": "application",
    "application": {
        "generation": 5, "hardware": "2.1", "firmware": "5.0.0", "data": "5.0",
        "parameters": [{"id": 2000, "max": 20}, {"ids": [2010, 2012], "max": 15},
                       {"id": 2050, "max": 100}, {"id": 2500, "max": 15, "value": 1}],
        "presets": {"2": [4, 5]},
        "status": {"dwellMs": [0, 0, 0], "gain": 12, "attitude": 0},
        "menuPointData": {"default": "EE", "2.1": "0102"},
        "menuScripts": {
            "1.0": {"packets": ["0300"], "stickPackets": ["0100", "0101"],
                    "stick": {"set": {"2000": 8}},
                    "reset": {"set": {"2010": 0, "2011": 1, "2500": 0}}},
            "1.1": {"packets": ["FF", "FF", "04"], "reported": {"set": {"2010": 4}}},
            "1.7": {"packets": ["FF"], "left": {"bits": {"2500": 8}}},
            "1.8": {"packets": ["FF"], "left": {"bits": {"2500": 2}}},
            "1.13": {"packets": ["0032"], "left": {"set": {"2050": 50}}},
            "2.9": {"packets": ["FF", "03"], "reported": {"set": {"2011": 3}},
                    "abandoned": {"bits": {"2500": 4}}},
            "3.5": {"refused": true}
        }
    },
    "bootloader": {"generation": 2, "hardware": "2.1"}
})";

// Menu requests as "code data" in hex: 00 enter, 01 status, 02 stick, 05 reset.
QStringList exchange(const QStringList &requests)
{
    QString error;
    const SimProfile profile = SimProfileLoader::fromJson(QStringLiteral("menus"), Profile, &error);
    // A bad profile returns only the loader's message, so the row's comparison fails and shows
    // why.
    if (!profile.isValid())
        return {error};
    // Each call starts from a new state, so rows never affect one another.
    SimUnitState state(profile);
    const std::unique_ptr<SimFirmware> firmware = SimFirmware::running(state);
    QStringList replies;
    for (const QString &request : requests) {
        if (request.startsWith(QLatin1Char('='))) { // "=id": the parameter's value now
            const quint16 id = quint16(request.mid(1).toUInt());
            replies << QString::number(state.parameters().value(id));
            continue;
        }
        const SimOutcome outcome = firmware->handle(SimAppCommand::Menu, hex(qPrintable(request)));
        // A missing outcome becomes "-", which no hex reply can equal.
        replies << (outcome ? QString::fromLatin1(outcome->data.toHex()) : QStringLiteral("-"));
    }
    return replies;
}

} // namespace

// Menu points of a generation-5 unit that walk through scripted packets and change the
// unit's parameters as its own menus would.
class tst_SimMenuScript : public QObject
{
    Q_OBJECT

private slots:
    void menuRequests_data();
    void menuRequests();
    void brokenScriptIsRefused_data();
    void brokenScriptIsRefused();
    void profileTeachInWalksEveryPoint();
    void functionAssignmentProfile_data();
    void functionAssignmentProfile();
};

void tst_SimMenuScript::menuRequests_data()
{
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("replies");

    // Point 1.1 walks FF, FF, 04 with prefix 21 01 01, and the last packet repeats from then on.
    QTest::newRow("walk, last repeats")
            << QStringList{"000101", "01", "01", "01", "01"}
            << QStringList{"00", "210101ff", "210101ff", "21010104", "21010104"};
    QTest::newRow("entering again starts over")
            << QStringList{"000101", "01", "01", "01", "000101", "01"}
            << QStringList{"00", "210101ff", "210101ff", "21010104", "00", "210101ff"};
    // The "reported" effect sets 2010 to 4 the first time packet 04 is sent, not before.
    QTest::newRow("last packet reported once sets the channel")
            << QStringList{"000101", "01", "01", "=2010", "01", "=2010"}
            << QStringList{"00", "210101ff", "210101ff", "0", "21010104", "4"};
    QTest::newRow("point data of one packet")
            << QStringList{"000201", "01", "01"} << QStringList{"00", "2102010102", "2102010102"};
    // Point 2.2 has no script or data of its own, so it sends the default packet EE.
    QTest::newRow("point without script")
            << QStringList{"000202", "01"} << QStringList{"00", "210202ee"};
    // Status with no point open: 20, then 000c (the profile's gain of 12), then 0000.
    QTest::newRow("refused point stays closed")
            << QStringList{"000305", "01"} << QStringList{"01", "20000c0000"};
    QTest::newRow("refused point keeps the open one")
            << QStringList{"000101", "000305", "01"} << QStringList{"00", "01", "210101ff"};
    QTest::newRow("exit") << QStringList{"000101", "000000", "01"}
                          << QStringList{"00", "00", "20000c0000"};
    // The stick sets 2000 to 8 and switches to the stick packets: 0300 becomes 0100 and then 0101,
    // which repeats.
    QTest::newRow("stick starts the scan")
            << QStringList{"000100", "01", "=2000", "0200 0640", "=2000", "01", "01", "01"}
            << QStringList{"00", "2101000300", "0",          "00",
                           "8",  "2101000100", "2101000101", "2101000101"};
    QTest::newRow("stick without open point")
            << QStringList{"0200 0640", "=2000", "01"} << QStringList{"00", "0", "20000c0000"};
    // 2500 starts at 1; leaving 1.7 ORs in 8 to give 9, and leaving 1.8 ORs in 2 to give 11.
    QTest::newRow("skipping sets bits on leaving")
            << QStringList{"000107", "=2500", "000108", "=2500", "000000", "=2500"}
            << QStringList{"00", "1", "00", "9", "00", "11"};
    // Leaving 2.9 after only one of its two packets applies "abandoned": 1|4=5, and 2011 stays 0.
    QTest::newRow("leaving before the last packet abandons the point")
            << QStringList{"000209", "01", "000000", "=2011", "=2500"}
            << QStringList{"00", "210209ff", "00", "0", "5"};
    // Once 03 has been reported, 2011 becomes 3, and leaving does not apply "abandoned", so 2500
    // stays 1.
    QTest::newRow("leaving after the last packet does not")
            << QStringList{"000209", "01", "01", "000000", "=2011", "=2500"}
            << QStringList{"00", "210209ff", "21020903", "00", "3", "1"};
    // Point 0x0D is 1.13; its "left" effect writes 50 to 2050 only when the point is left.
    QTest::newRow("failsafe kept on leaving")
            << QStringList{"00010d", "01", "=2050", "000000", "=2050"}
            << QStringList{"00", "21010d0032", "0", "00", "50"};
    // Sub-code 05 on 1.0 applies its reset effect: 2010=0, 2011=1, and 2500 goes from 1 to 0.
    QTest::newRow("reset of the receiver point")
            << QStringList{"050100", "=2010", "=2011", "=2500"} << QStringList{"00", "0", "1", "0"};
    // Presets "2": [4, 5] make point 2.1 start at 05; it is written to 09 and reset back to 05.
    QTest::newRow("reset of a preset")
            << QStringList{"03 0201", "04 0201 09", "03 0201", "05 0201", "03 0201"}
            << QStringList{"05", "00", "09", "00", "05"};
    // 1.5 has neither a reset effect nor a preset, so it is refused with 01.
    QTest::newRow("reset of a point with neither") << QStringList{"050105"} << QStringList{"01"};
}

void tst_SimMenuScript::menuRequests()
{
    QFETCH(QStringList, requests);
    QFETCH(QStringList, replies);
    QCOMPARE(exchange(requests), replies);
}

void tst_SimMenuScript::brokenScriptIsRefused_data()
{
    QTest::addColumn<QByteArray>("scripts");
    QTest::addColumn<QString>("error");
    QTest::newRow("point name") << QByteArray(R"({"1": {"packets": ["00"]}})") << "\"menu.point\"";
    QTest::newRow("packet") << QByteArray(R"({"1.1": {"packets": ["0"]}})")
                            << "a menu packet must be pairs";
    QTest::newRow("effect id") << QByteArray(R"({"1.1": {"left": {"set": {"x": 1}}}})") << "by id";
    // 70000 is too large for a quint16 parameter value, and the message names the parameter
    // "2500".
    QTest::newRow("effect value") << QByteArray(R"({"1.1": {"left": {"bits": {"2500": 70000}}}})")
                                  << "\"2500\"";
}

void tst_SimMenuScript::brokenScriptIsRefused()
{
    QFETCH(QByteArray, scripts);
    QFETCH(QString, error);
    // Places the scripts under test into menuScripts of an otherwise valid profile.
    const QByteArray json = R"({"serial": "000102030405060708090A0B", "mode": "application",
        "application": {"generation": 5, "hardware": "2.1", "firmware": "5.0.0", "data": "5.0",
                        "menuScripts": )"
            + scripts + R"(}, "bootloader": {"generation": 2, "hardware": "2.1"}})";
    QString message;
    QVERIFY(!SimProfileLoader::fromJson(QStringLiteral("x"), json, &message).isValid());
    QVERIFY2(message.contains(error), qPrintable(message));
}

// The FBL 5.0 kind's own script: a receiver scan that finds a single-line receiver, then
// every channel of the teach-in, aux and governor skipped, and the failsafe.
void tst_SimMenuScript::profileTeachInWalksEveryPoint()
{
    SimUnitState state(SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl50")));
    const std::unique_ptr<SimFirmware> firmware = SimFirmware::running(state);
    const auto menu = [&](const char *request) {
        const SimOutcome outcome = firmware->handle(SimAppCommand::Menu, hex(request));
        return outcome ? outcome->data : QByteArray();
    };
    // Polls until the point reports a channel (or a finished scan) and gives that packet.
    const auto pollUntilSettled = [&]() {
        QByteArray packet;
        // Always sends five status polls and keeps the last packet, enough for every point of this
        // profile to settle.
        for (int poll = 0; poll < 5; ++poll)
            packet = menu("01");
        return packet;
    };

    QCOMPARE(menu("000100"), hex("00"));
    QCOMPARE(menu("02 00 0640"), hex("00"));
    const QByteArray scan = pollUntilSettled();
    QCOMPARE(scan.mid(0, 3), hex("210100"));
    // Byte 3 must not be 1 and byte 4 must be 1.
    QVERIFY(scan.size() >= 5 && scan.at(3) != 1 && scan.at(4) == 1); // single line, scan done
    // Points 1 to 9 of menu 1; point n sets parameter 2009+n, so point 1 sets 2010 and point 9
    // sets 2018.
    for (int point = 1; point <= 9; ++point) {
        QCOMPARE(menu(qPrintable(QStringLiteral("0001%1").arg(point, 2, 16, QLatin1Char('0')))),
                 hex("00"));
        const QByteArray packet = pollUntilSettled();
        QCOMPARE(packet.size(), 4);
        const bool optional = point == 7 || point == 8;
        QCOMPARE(packet.at(3) == char(0xFF), optional);
        // A skipped point reports FF and changes no parameter, so only the others are compared.
        if (!optional)
            QCOMPARE(int(state.parameters().value(quint16(2009 + point))), int(packet.at(3)));
    }
    QCOMPARE(menu("00010d"), hex("00"));
    const QByteArray failsafe = pollUntilSettled();
    QCOMPARE(failsafe.size(), 5);
    QCOMPARE(menu("000000"), hex("00"));
    // The failsafe packet carries a signed big-endian value at bytes 3 and 4, which 2050 holds
    // after the point is left.
    QCOMPARE(int(state.parameters().value(2050)),
             int(qFromBigEndian<qint16>(failsafe.constData() + 3)));
    // Skipping points 7 and 8 leaves two bits set, 0x8|0x2 = 10.
    QCOMPARE(int(state.parameters().value(2500)), 0x8 | 0x2);
}

void tst_SimMenuScript::functionAssignmentProfile_data()
{
    QTest::addColumn<QStringList>("requests"); // menu requests, polls among them
    QTest::addColumn<QStringList>("replies");  // the last request's reply, then 2017, 2018, 2500

    // Menu 1 holds the governor channel (point 0) and the AttitudeControl channel (point 1).
    QTest::newRow("both channels moved")
            << QStringList{"000100", "01", "01", "000101", "01", "01", "000000"}
            << QStringList{"00", "4", "2", "0"};
    // Point 0 gets one poll, so 2017 keeps 6 and leaving sets 2 in 2500; two polls on point 1 move
    // 2018 to 2.
    QTest::newRow("governor left waiting")
            << QStringList{"000100", "01", "000101", "01", "01", "000000"}
            << QStringList{"00", "6", "2", "2"};
    // Leaving both points early leaves 6 and 7, and 2500 gets 2|1 = 3.
    QTest::newRow("both left waiting")
            << QStringList{"000100", "01", "000101", "01", "000000"}
            << QStringList{"00", "6", "7", "3"};
    // One poll at point 0 still shows FF, and nothing changes until the point is left.
    QTest::newRow("status at the governor point")
            << QStringList{"000100", "01"} << QStringList{"210100ff", "6", "7", "0"};
    QTest::newRow("the teach-in's points are refused")
            << QStringList{"000102"} << QStringList{"01", "6", "7", "0"};
    // Refused points reply 01 and leave 2017, 2018 and 2500 at 6, 7 and 0.
    QTest::newRow("the failsafe point is refused")
            << QStringList{"00010d"} << QStringList{"01", "6", "7", "0"};
}

// The KM5x1 FBL 5.0 kind's menu 1, as its setup page's function assignment uses it.
void tst_SimMenuScript::functionAssignmentProfile()
{
    QFETCH(QStringList, requests);
    QFETCH(QStringList, replies);
    SimUnitState state(SimProfileLoader::load(QStringLiteral("km5x1-fbl50")));
    const std::unique_ptr<SimFirmware> firmware = SimFirmware::running(state);
    QByteArray last;
    // Only the last request's reply is kept; the parameters show what the earlier requests did.
    for (const QString &request : requests) {
        const SimOutcome outcome = firmware->handle(SimAppCommand::Menu, hex(qPrintable(request)));
        // "-" marks a request with no outcome.
        last = outcome ? outcome->data : QByteArray("-");
    }
    const QStringList found = {QString::fromLatin1(last.toHex()),
                               QString::number(state.parameters().value(2017)),
                               QString::number(state.parameters().value(2018)),
                               QString::number(state.parameters().value(2500))};
    QCOMPARE(found, replies);
}

QTEST_MAIN(tst_SimMenuScript)
#include "tst_simmenuscript.moc"
