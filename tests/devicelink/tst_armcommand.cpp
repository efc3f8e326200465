/*
 * Tests ARMCommand against a simulated chip bootloader that answers through a pseudo-terminal
 * peer. Bench wires together the chip, a raw port on the peer, fake control lines whose supply
 * switch restarts the chip, and the command object. The tests check the exact request bytes the
 * chip receives: the sync byte sent on connect, commands paired with their complement byte,
 * addresses and data frames closed by an XOR byte, and writes and verifies split into blocks of
 * 256 bytes. They also check the power cycles that connect and readout protection trigger.
 */
#include "armcommand.h"
#include "chipbootloader.h"
#include "fakecontrollines.h"
#include "hexbytes.h"
#include "ptypeer.h"
#include "rawport.h"
#include "spyarguments.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Timeout is passed to every command call; NoPause is passed where connect and the protect
// commands take a pause, so the tests do not wait.
constexpr int Timeout = 100;
constexpr int NoPause = 0;

// A chip bootloader on a pseudo-terminal, reached through a command object whose supply line
// restarts the chip.
struct Bench
{
    Bench()
    {
        // Switching the supply off powers the chip off, so a power cycle restarts the bootloader;
        // switching it back on needs no action from the handler.
        lines->setSupplyHandler([this](bool on) {
            if (!on)
                chip.powerOff();
        });
        command.setControlLines(lines);
    }

    bool connect()
    {
        // The chip log is cleared even when connecting fails, so each test's request checks start
        // after the connect traffic.
        const bool ok = line.open() && command.connectDevice(Timeout, NoPause);
        chip.clearLog();
        return ok;
    }

    // Members are initialised in declaration order: chip comes before peer, whose callback uses
    // it; peer comes before line, which needs its path; and line comes before command, which is
    // built from it.
    ChipBootloader chip;
    PtyPeer peer{[this](const QByteArray &bytes) {
        return chip.receive(bytes);
    }};
    QSharedPointer<FakeControlLines> lines = QSharedPointer<FakeControlLines>::create();
    // The bootloader port's own open() stops at the parity on a pseudo-terminal.
    RawPort line{peer.portPath()};
    // The command's port is built from the raw handle, so opening line in a test opens the port
    // that the command uses.
    ARMCommand command{ARMPort(line)};
};

QByteArray xorOf(const QByteArray &bytes)
{
    // XOR of all bytes as one checksum byte, for example 1F^FF^F7^E8 = FF for the serial address.
    char check = 0;
    for (const char byte : bytes)
        check ^= byte;
    return QByteArray(1, check);
}

QByteArray pattern(int size)
{
    QByteArray bytes;
    // Values i*7+3 truncated to char (3, 10, 17, …), so a block written to the wrong place would
    // not match the expected data.
    for (int i = 0; i < size; ++i)
        bytes.append(char(i * 7 + 3));
    return bytes;
}

} // namespace

class tst_ARMCommand : public QObject
{
    Q_OBJECT

private slots:
    void openStopsAtRefusedSetting();
    void closedPortSendsNothing();
    void connectRestartsAndSynchronises();
    void transmitReplyLength_data();
    void transmitReplyLength();
    void writeDataFrames_data();
    void writeDataFrames();
    void writeAndVerifyInBlocks();
    void refusedBlockEndsWrite();
    void differingMemoryFailsVerify();
    void emptyDataSendsNothing();
    void readSerial();
    void failedReadSerialKeepsText();
    void eraseGlobal();
    void protectAndUnprotect();
    void missingSecondAckSkipsRestart();
};

void tst_ARMCommand::openStopsAtRefusedSetting()
{
    PtyPeer line;
    ARMPort armPort(line.portPath());
    // The pseudo-terminal takes the speed and data bits and refuses even parity.
    QVERIFY(!armPort.open());
    // Speed and data bits were applied before the parity setting was refused.
    QCOMPARE(armPort.port()->baudRate(), 115200);
    QCOMPARE(armPort.port()->dataBits(), QSerialPort::Data8);

    // The port is closed again: a second attempt fails at the parity once more, not because
    // the port is still open, and another handle can take the line.
    QVERIFY(!armPort.isOpen());
    // The second attempt fails again with the parity's UnsupportedOperationError.
    QVERIFY(!armPort.open());
    QCOMPARE(armPort.port()->error(), QSerialPort::UnsupportedOperationError);
    QVERIFY(!armPort.isOpen());
    // A different handle can still open the line, so the failed open left nothing holding it.
    RawPort other(line.portPath());
    QVERIFY(other.open());
}

void tst_ARMCommand::closedPortSendsNothing()
{
    Bench bench;
    // On an unopened line, connect and transmit both fail, the reply buffer keeps its old text,
    // and the chip receives nothing.
    QVERIFY(!bench.command.connectDevice(Timeout, NoPause));
    QByteArray reply = "old";
    QVERIFY(!bench.command.transmit(hex("7F"), reply, 1, Timeout));
    QCOMPARE(reply, QByteArray("old"));
    QVERIFY(bench.chip.requests().isEmpty());
}

void tst_ARMCommand::connectRestartsAndSynchronises()
{
    Bench bench;
    QVERIFY(bench.line.open());
    QVERIFY(bench.command.connectDevice(Timeout, NoPause));
    // Connect cycles power once and then sends the single sync byte 7F.
    QCOMPARE(bench.lines->powerOffCount(), 1);
    QCOMPARE(bench.chip.requests(), QList<QByteArray>{hex("7F")});
    // After the cycle the red LED, which follows power, is on again.
    QVERIFY(bench.lines->leds().red); // supply back on
}

void tst_ARMCommand::transmitReplyLength_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");

    // A fixed expected length must match exactly, while -1 accepts any length including none;
    // received holds whatever arrived even when the call fails.
    QTest::newRow("exact") << hex("79") << 1 << true;
    QTest::newRow("one byte more") << hex("7979") << 1 << false;
    QTest::newRow("one byte less") << hex("79") << 2 << false;
    QTest::newRow("nothing") << QByteArray() << 1 << false;
    QTest::newRow("any length, some bytes") << hex("797979") << -1 << true;
    QTest::newRow("any length, nothing") << QByteArray() << -1 << true;
}

void tst_ARMCommand::transmitReplyLength()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, expected);
    QFETCH(bool, ok);

    Bench bench;
    QVERIFY(bench.line.open());
    // Index 0 replaces the chip's reply to the first request, which here is the 7F sent by
    // transmit.
    bench.chip.overrideReply(0, reply);
    QByteArray received;
    QCOMPARE(bench.command.transmit(hex("7F"), received, expected, Timeout), ok);
    QCOMPARE(received, reply);
}

void tst_ARMCommand::writeDataFrames_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("frame");

    // Frame layout: the count minus one, the data, then XOR of both. One byte A5 gives 00 A5 with
    // 00^A5 = A5; 256 bytes of 01 give FF, the data, then FF, because an even number of 01 bytes
    // cancels out.
    QTest::newRow("one byte") << hex("A5") << hex("00A5A5");
    QTest::newRow("two bytes") << hex("0102") << hex("01010202");
    QTest::newRow("256 bytes") << QByteArray(256, '\x01')
                               << hex("FF") + QByteArray(256, '\x01') + hex("FF");
}

void tst_ARMCommand::writeDataFrames()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, frame);

    Bench bench;
    QVERIFY(bench.connect());
    QVERIFY(bench.command.writeData(0x08000000, data, Timeout));
    // A write is the command 31 with its complement CE, then the address 08000000 followed by its
    // XOR byte 08, and then the frame.
    QCOMPARE(bench.chip.requests(), QList<QByteArray>({hex("31CE"), hex("0800000008"), frame}));
    QCOMPARE(bench.chip.flash(0x08000000, data.size()), data);
}

void tst_ARMCommand::writeAndVerifyInBlocks()
{
    Bench bench;
    QVERIFY(bench.connect());
    const QByteArray data = pattern(600);
    QSignalSpy written(&bench.command, &ARMCommand::dataWritten);
    QVERIFY(bench.command.writeData(0x08000100, data, Timeout));
    // 600 bytes go out as blocks of 256, 256 and 88, one signal for each block. The address grows
    // by 0x100 per block, so the XOR bytes are 09, 0A and 0B, and the last count byte is 88 − 1 =
    // 0x57.
    QCOMPARE(firstArguments<int>(written), QList<int>({256, 256, 88}));
    QCOMPARE(bench.chip.requests(),
             QList<QByteArray>(
                     {hex("31CE"), hex("0800010009"),
                      hex("FF") + data.mid(0, 256) + xorOf(hex("FF") + data.mid(0, 256)),
                      hex("31CE"), hex("080002000A"),
                      hex("FF") + data.mid(256, 256) + xorOf(hex("FF") + data.mid(256, 256)),
                      hex("31CE"), hex("080003000B"),
                      hex("57") + data.mid(512) + xorOf(hex("57") + data.mid(512))}));
    QCOMPARE(bench.chip.flash(0x08000100, 600), data);

    bench.chip.clearLog();
    QSignalSpy verified(&bench.command, &ARMCommand::dataVerified);
    QVERIFY(bench.command.verifyData(0x08000100, data, Timeout));
    QCOMPARE(firstArguments<int>(verified), QList<int>({256, 256, 88}));
    // Reading back uses 11 EE and the same addresses, followed by the count and its complement: FF
    // 00 for the full blocks and 57 A8 for the last one.
    QCOMPARE(bench.chip.requests(),
             QList<QByteArray>({hex("11EE"), hex("0800010009"), hex("FF00"), hex("11EE"),
                                hex("080002000A"), hex("FF00"), hex("11EE"), hex("080003000B"),
                                hex("57A8")}));
}

void tst_ARMCommand::refusedBlockEndsWrite()
{
    Bench bench;
    QVERIFY(bench.connect());
    // Request 5 is the second data frame (requests 0–2 are the first block's command, address and
    // frame); refusing it stops the write after one signal and six requests.
    bench.chip.overrideReply(5, QByteArray(1, ChipBootloader::Nack)); // second data frame
    QSignalSpy written(&bench.command, &ARMCommand::dataWritten);
    QVERIFY(!bench.command.writeData(0x08000000, pattern(600), Timeout));
    QCOMPARE(firstArguments<int>(written), QList<int>{256});
    QCOMPARE(bench.chip.requests().size(), 6);
}

void tst_ARMCommand::differingMemoryFailsVerify()
{
    Bench bench;
    QVERIFY(bench.connect());
    const QByteArray data = pattern(300);
    bench.chip.setFlash(0x08000000, data);
    // Only byte 299 differs, which lies in the second block, so the first block verifies and the
    // second one fails.
    bench.chip.setFlash(0x08000000 + 299, hex("00"));
    QSignalSpy verified(&bench.command, &ARMCommand::dataVerified);
    QVERIFY(!bench.command.verifyData(0x08000000, data, Timeout));
    QCOMPARE(firstArguments<int>(verified), QList<int>{256});
}

void tst_ARMCommand::emptyDataSendsNothing()
{
    Bench bench;
    QVERIFY(bench.connect());
    // Empty data succeeds for both write and verify without sending a single request.
    QVERIFY(bench.command.writeData(0x08000000, QByteArray(), Timeout));
    QVERIFY(bench.command.verifyData(0x08000000, QByteArray(), Timeout));
    QVERIFY(bench.chip.requests().isEmpty());
}

void tst_ARMCommand::readSerial()
{
    Bench bench;
    bench.chip.setUniqueId(hex("000102030405060708090A0B"));
    QVERIFY(bench.connect());
    QByteArray identifier;
    QVERIFY(bench.command.readSerial(identifier, Timeout));
    // The twelve unique-id bytes are read from 1FFFF7E8 (count 0B with complement F4) and returned
    // as upper-case hex in reversed byte order.
    QCOMPARE(identifier, QByteArray("0B0A09080706050403020100"));
    QCOMPARE(bench.chip.requests(),
             QList<QByteArray>(
                     {hex("11EE"), hex("1FFFF7E8") + xorOf(hex("1FFFF7E8")), hex("0BF4")}));
}

void tst_ARMCommand::failedReadSerialKeepsText()
{
    Bench bench;
    QVERIFY(bench.connect());
    // Request 2 is the count request; its reply is replaced with one that starts with a different
    // byte, and the failed read leaves the caller's text untouched.
    bench.chip.overrideReply(2, hex("1F000102030405060708090A0B"));
    QByteArray identifier = "kept";
    QVERIFY(!bench.command.readSerial(identifier, Timeout));
    QCOMPARE(identifier, QByteArray("kept"));
}

void tst_ARMCommand::eraseGlobal()
{
    Bench bench;
    bench.chip.setFlash(0x08000010, "firmware");
    QVERIFY(bench.connect());
    QVERIFY(bench.command.eraseGlobal(Timeout));
    // A global erase is 43 BC followed by FF 00, and flash then reads as all FF.
    QCOMPARE(bench.chip.requests(), QList<QByteArray>({hex("43BC"), hex("FF00")}));
    QCOMPARE(bench.chip.flash(0x08000010, 8), QByteArray(8, '\xFF'));
}

void tst_ARMCommand::protectAndUnprotect()
{
    Bench bench;
    bench.chip.setFlash(0x08000000, "firmware");
    QVERIFY(bench.connect());

    QVERIFY(bench.command.readoutProtect(Timeout, NoPause));
    QVERIFY(bench.chip.isReadoutProtected());
    // Protecting restarts the chip: this second power cycle (the first was at connect) is followed
    // by a fresh sync 7F, and protected flash then fails verification.
    QCOMPARE(bench.lines->powerOffCount(), 2);
    QCOMPARE(bench.chip.requests(), QList<QByteArray>({hex("827D"), hex("7F")}));
    QVERIFY(!bench.command.verifyData(0x08000000, "firmware", Timeout));

    bench.chip.clearLog();
    QVERIFY(bench.command.readoutUnprotect(Timeout, NoPause));
    QVERIFY(!bench.chip.isReadoutProtected());
    QCOMPARE(bench.lines->powerOffCount(), 3);
    QCOMPARE(bench.chip.requests(), QList<QByteArray>({hex("926D"), hex("7F")}));
    // Unprotecting erases flash as well as lifting the protection.
    QCOMPARE(bench.chip.flash(0x08000000, 8), QByteArray(8, '\xFF'));
}

void tst_ARMCommand::missingSecondAckSkipsRestart()
{
    Bench bench;
    QVERIFY(bench.connect());
    // With only the first acknowledge given, readoutProtect fails before restarting: the power
    // count stays at 1 and no sync byte follows.
    bench.chip.overrideReply(0, hex("79"));
    QVERIFY(!bench.command.readoutProtect(Timeout, NoPause));
    QCOMPARE(bench.lines->powerOffCount(), 1);
    QCOMPARE(bench.chip.requests(), QList<QByteArray>{hex("827D")});
}

QTEST_GUILESS_MAIN(tst_ARMCommand)
#include "tst_armcommand.moc"
