/*
 * Feeds the bytes a device sends after the echo into SYSReplyAssembler and checks the resulting
 * status, error, intermediate bytes and reply data. Each row is replayed with every piece size,
 * from one byte up to the whole input, each time into a new assembler, so the outcome must not
 * depend on how the bytes are split. The rows choose whether a CRC is expected and how many
 * intermediate bytes come before the frame.
 */
#include "hexbytes.h"
#include "sysreplyassembler_p.h"

#include <QtTest>

using Status = SYSReplyAssembler::Status;
using Error = SYSPort::TransactionError;

// Needed so that the two enum types can be table columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Status)
Q_DECLARE_METATYPE(Error)

// What the device sends after the echo, in pieces of every size.
class tst_SYSReplyAssembler : public QObject
{
    Q_OBJECT

private slots:
    void assembles_data();
    void assembles();
};

void tst_SYSReplyAssembler::assembles_data()
{
    QTest::addColumn<bool>("crc");
    QTest::addColumn<int>("intermediateLength");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Status>("status");
    QTest::addColumn<Error>("error");
    QTest::addColumn<QByteArray>("intermediate");
    QTest::addColumn<QByteArray>("data");

    // A status reply from the application: data 20 00 64, CRC AA E4 with E4 escaped.
    const QByteArray status = hex("E672200064AAE704E673");
    QTest::newRow("status reply") << true << 0 << status << Status::Complete << Error::None
                                  << QByteArray() << hex("200064");
    QTest::newRow("bytes behind the frame") << true << 0 << status + hex("E6") << Status::Complete
                                            << Error::None << QByteArray() << hex("200064");
    // An incomplete or missing reply keeps the status at Collecting while error() names what is
    // lacking; only the row without a frame start ends as Failed.
    QTest::newRow("nothing") << true << 0 << QByteArray() << Status::Collecting << Error::NoReply
                             << QByteArray() << QByteArray();
    QTest::newRow("unfinished frame") << true << 0 << hex("E6722000") << Status::Collecting
                                      << Error::BadFrame << QByteArray() << QByteArray();
    // Differs from the status reply in a single byte, which the assembler reports as a CRC error
    // and not as a bad frame.
    QTest::newRow("wrong CRC") << true << 0 << hex("E672200064AAE705E673") << Status::Collecting
                               << Error::WrongCrc << QByteArray() << QByteArray();
    QTest::newRow("no frame start") << true << 0 << hex("55E603") << Status::Failed
                                    << Error::BadFrame << QByteArray() << QByteArray();
    // With no CRC expected, the first three bytes go to intermediate() as they stand, whatever
    // they look like, and only the bytes after them are parsed as the frame.
    QTest::newRow("intermediate bytes like a frame")
            << false << 3 << hex("E12C00E61011E611") << Status::Complete << Error::None
            << hex("E12C00") << hex("11");
    // Two of the three intermediate bytes: the ones received are kept, and the missing rest reads
    // as no reply yet.
    QTest::newRow("intermediate bytes missing") << false << 3 << hex("E12C") << Status::Collecting
                                                << Error::NoReply << hex("E12C") << QByteArray();
}

void tst_SYSReplyAssembler::assembles()
{
    QFETCH(bool, crc);
    QFETCH(int, intermediateLength);
    QFETCH(QByteArray, bytes);
    QFETCH(Status, status);
    QFETCH(Error, error);
    QFETCH(QByteArray, intermediate);
    QFETCH(QByteArray, data);

    // qMax keeps one pass for the empty row, whose inner loop then appends nothing at all.
    for (int piece = 1; piece <= qMax(bytes.size(), 1); ++piece) {
        SYSReplyAssembler assembler(crc, intermediateLength);
        for (int at = 0; at < bytes.size(); at += piece)
            assembler.append(bytes.mid(at, piece));
        QCOMPARE(assembler.status(), status);
        QCOMPARE(assembler.error(), error);
        // Compared as hex so that a failure prints readable bytes.
        QCOMPARE(assembler.intermediate().toHex(), intermediate.toHex());
        if (status == Status::Complete)
            QCOMPARE(assembler.reply().data().toHex(), data.toHex());
    }
}

QTEST_GUILESS_MAIN(tst_SYSReplyAssembler)

#include "tst_sysreplyassembler.moc"
