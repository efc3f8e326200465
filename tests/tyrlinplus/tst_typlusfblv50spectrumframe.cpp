/*
 * Feeds a SpectrumFrameAssembler one packet at a time and checks the Result of each take and every
 * frame it completes. The helpers build 2-byte big-endian count headers, 65-byte blocks (a block
 * number, then 32 big-endian samples), expected sample runs and run-length lists of results. The
 * table covers whole frames, counts the view refuses or that do not fit whole blocks, wrong packet
 * sizes, blocks that come out of order, twice or past the count, and a header arriving mid-frame.
 * Two further tests pin signed sample decoding and that the announced count outlives a frame.
 */
#include <hexbytes.h>
#include <spectrumframeassembler.h>

#include <QtTest>

using Result = SpectrumFrameAssembler::Result;
using Samples = QVector<qint16>;

// Registering Result lets QList<Result> serve as a data column for addColumn and QFETCH.
Q_DECLARE_METATYPE(Result)

namespace {

QByteArray header(quint16 count)
{
    // For example, header(128) gives bytes 00 80.
    return QByteArray(1, char(count >> 8)) + char(count & 0xff);
}

// 32 samples first, first + 1, ... big-endian.
QByteArray block(int number, qint16 first)
{
    // One number byte plus 32 two-byte samples makes 65 bytes.
    QByteArray packet(1, char(number));
    for (int i = 0; i < 32; ++i) {
        // The quint16 cast wraps negatives: -64 becomes 0xFFC0 and is sent as FF C0.
        const quint16 sample = quint16(first + i);
        packet.append(char(sample >> 8)).append(char(sample & 0xff));
    }
    return packet;
}

Samples run(qint16 first, int count = 32)
{
    Samples samples;
    for (int i = 0; i < count; ++i)
        samples << qint16(first + i);
    return samples;
}

// The blocks of one frame of count samples, block n starting at first + n * 32.
QList<QByteArray> blocks(int count, qint16 first)
{
    QList<QByteArray> packets;
    // Only whole blocks are built: blocks(288, 0) makes nine blocks numbered 0 to 8 and drops
    // nothing, while a count of 300 would also lose its last 12 samples.
    for (int n = 0; n < count / 32; ++n)
        packets << block(n, qint16(first + n * 32));
    return packets;
}

QList<Result> results(std::initializer_list<std::pair<Result, int>> runs)
{
    QList<Result> list;
    // Expands run lengths: {{Announced, 1}, {Taken, 3}, {Complete, 1}} becomes five results.
    for (const auto &[result, times] : runs)
        for (int i = 0; i < times; ++i)
            list << result;
    return list;
}

} // namespace

// The spectrum stream cut into frames: a header announces the count, 65-byte blocks carry
// 32 samples each at n * 32.
class tst_TYPlusFBLv50SpectrumFrame : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void samplesAreSignedBigEndian();
    void countPersistsAfterAFrame();
};

void tst_TYPlusFBLv50SpectrumFrame::frames_data()
{
    QTest::addColumn<int>("viewSamples");
    QTest::addColumn<QList<QByteArray>>("packets");
    QTest::addColumn<QList<Result>>("expected");
    QTest::addColumn<QList<Samples>>("frames");

    const auto Ignored = Result::Ignored;
    const auto Announced = Result::CountAnnounced;
    const auto Taken = Result::BlockTaken;
    const auto Complete = Result::FrameComplete;

    // Four blocks: 0 to 2 are Taken and block 3 completes the frame.
    QTest::newRow("128 samples in 4 blocks")
            << 128 << QList<QByteArray>{header(128)} + blocks(128, -64)
            << results({{Announced, 1}, {Taken, 3}, {Complete, 1}})
            << QList<Samples>{run(-64, 128)};
    // With a count of 32, the first block is also the last.
    QTest::newRow("32 samples: one block is a frame")
            << 32 << QList<QByteArray>{hex("0020"), block(0, 7)}
            << results({{Announced, 1}, {Complete, 1}}) << QList<Samples>{run(7)};
    QTest::newRow("256 samples: the largest frame")
            << 256 << QList<QByteArray>{hex("0100")} + blocks(256, -128)
            << results({{Announced, 1}, {Taken, 7}, {Complete, 1}})
            << QList<Samples>{run(-128, 256)};
    // After a frame completes, blocks 0 and 1 with no new header fill a second frame under the
    // same count.
    QTest::newRow("two frames in a row")
            << 64 << QList<QByteArray>{header(64)} + blocks(64, 0) + blocks(64, 500)
            << results({{Announced, 1}, {Taken, 1}, {Complete, 1}, {Taken, 1}, {Complete, 1}})
            << QList<Samples>{run(0, 64), run(500, 64)};

    // The view stays at its count below 32; the blocks do not fit it.
    QTest::newRow("header 00 10") << 128 << QList<QByteArray>{hex("0010")} + blocks(128, 0)
                                  << results({{Ignored, 5}}) << QList<Samples>{};
    // Not whole blocks, or past the 8-bit block number: no frame, even if the view took it.
    QTest::newRow("header 00 64") << 100 << QList<QByteArray>{hex("0064")} + blocks(128, 0)
                                  << results({{Ignored, 5}}) << QList<Samples>{};
    // Hex 012C is 300, and 300 / 32 = 9.375. The header, blocks 0 to 8 and block 9 are all
    // Ignored, eleven results.
    QTest::newRow("header 01 2C") << 300
                                  << QList<QByteArray>{hex("012C")} + blocks(288, 0)
                    + QList<QByteArray>{block(9, 0)}
                                  << results({{Ignored, 11}}) << QList<Samples>{};
    // The view could not take the count: blocks wait for a count it shows.
    QTest::newRow("count the view refused")
            << 128 << QList<QByteArray>{hex("0060")} + blocks(96, 0)
            << results({{Announced, 1}, {Ignored, 3}}) << QList<Samples>{};
    // The count starts at 0, so no block can be placed.
    QTest::newRow("blocks before any header")
            << 128 << blocks(128, 0) << results({{Ignored, 4}}) << QList<Samples>{};

    // Only 2-byte headers and 65-byte blocks count. The empty, 1-, 3-, 64- and 66-byte packets are
    // Ignored, and the run that follows still completes.
    QTest::newRow("empty, 1, 3, 64 and 66 bytes")
            << 128
            << QList<QByteArray>{header(128),   QByteArray(),         hex("00"),
                                 hex("000080"), block(0, 0).left(64), block(0, 0) + hex("00")}
                    + blocks(128, 1)
            << results({{Announced, 1}, {Ignored, 5}, {Taken, 3}, {Complete, 1}})
            << QList<Samples>{run(1, 128)};
    // A frame must begin with block 0, so blocks 2 and 3 are Ignored until it arrives.
    QTest::newRow("block 2 first")
            << 128 << QList<QByteArray>{header(128), block(2, 0), block(3, 0)} + blocks(128, 9)
            << results({{Announced, 1}, {Ignored, 2}, {Taken, 3}, {Complete, 1}})
            << QList<Samples>{run(9, 128)};
    // A second block 0 starts over: what block 1 brought is gone, its place stays zero.
    QTest::newRow("block 0 twice")
            << 128 << QList<QByteArray>{header(128),     block(0, 1000), block(1, 2000),
                                        block(0, -3000), block(2, 64),   block(3, 96)}
            << results({{Announced, 1}, {Taken, 4}, {Complete, 1}})
            << QList<Samples>{run(-3000) + Samples(32, 0) + run(64, 64)};
    // A count of 64 has room only for blocks 0 and 1, so blocks 2 and 255 are Ignored without
    // disturbing the frame.
    QTest::newRow("a block past the count")
            << 64
            << QList<QByteArray>{header(64), block(0, 0), block(2, 5000), block(255, 5000),
                                 block(1, 32)}
            << results({{Announced, 1}, {Taken, 1}, {Ignored, 2}, {Complete, 1}})
            << QList<Samples>{run(0, 64)};
    // Once a frame is done, a block other than 0 starts nothing.
    QTest::newRow("a block after the frame")
            << 64 << QList<QByteArray>{header(64)} + blocks(64, 0) + QList<QByteArray>{block(1, 0)}
            << results({{Announced, 1}, {Taken, 1}, {Complete, 1}, {Ignored, 1}})
            << QList<Samples>{run(0, 64)};
    // A frame cut short by the next header would mix the samples of two frames.
    QTest::newRow("a header amid a frame")
            << 128 << QList<QByteArray>{header(128), block(0, 0),  block(1, 32),
                                        header(128), block(2, 64), block(3, 96)}
            << results({{Announced, 1}, {Taken, 2}, {Announced, 1}, {Ignored, 2}})
            << QList<Samples>{};
}

void tst_TYPlusFBLv50SpectrumFrame::frames()
{
    QFETCH(int, viewSamples);
    QFETCH(QList<QByteArray>, packets);
    QFETCH(QList<Result>, expected);
    QFETCH(QList<Samples>, frames);

    SpectrumFrameAssembler assembler;
    QList<Result> taken;
    QList<Samples> completed;
    for (const QByteArray &packet : packets) {
        // No packet is read past its end.
        const std::vector<char> exact(packet.cbegin(), packet.cend());
        // fromRawData wraps the vector's bytes without copying, and the vector lives until the
        // take returns.
        taken << assembler.take(QByteArray::fromRawData(exact.data(), int(exact.size())),
                                viewSamples);
        // The frame is taken right away, so each completion is collected before the next packet
        // arrives.
        if (taken.last() == Result::FrameComplete)
            completed << assembler.takeFrame();
    }
    QCOMPARE(taken, expected);
    QCOMPARE(completed, frames);
}

void tst_TYPlusFBLv50SpectrumFrame::samplesAreSignedBigEndian()
{
    SpectrumFrameAssembler assembler;
    QCOMPARE(assembler.take(hex("0020"), 32), Result::CountAnnounced);
    // Five samples plus 54 zero bytes make 64 bytes, which with the block number 00 form one
    // 65-byte block.
    const QByteArray samples = hex("8000"
                                   "7FFF"
                                   "FFFF"
                                   "0001"
                                   "0100")
            + QByteArray(54, '\0');
    QCOMPARE(assembler.take(hex("00") + samples, 32), Result::FrameComplete);
    const Samples frame = assembler.takeFrame();
    QCOMPARE(frame.size(), 32);
    // 8000 gives -32768, 7FFF gives 32767, FFFF gives -1, 0001 gives 1 and 0100 gives 256. The
    // sixth sample is the first zero of the padding.
    QCOMPARE(frame.mid(0, 6), (Samples{-32768, 32767, -1, 1, 256, 0}));
    // takeFrame hands the frame over once; a second call gets nothing.
    QVERIFY(assembler.takeFrame().isEmpty());
}

void tst_TYPlusFBLv50SpectrumFrame::countPersistsAfterAFrame()
{
    SpectrumFrameAssembler assembler;
    // No count is known before the first header.
    QCOMPARE(assembler.announcedCount(), 0);
    assembler.take(header(64), 64);
    for (const QByteArray &packet : blocks(64, 0))
        assembler.take(packet, 64);
    QCOMPARE(assembler.announcedCount(), 64);
    // The next run needs no header of its own.
    for (const QByteArray &packet : blocks(64, 10))
        assembler.take(packet, 64);
    QCOMPARE(assembler.takeFrame(), run(10, 64));
    // The count 300 is kept even though a view of 64 cannot use it.
    assembler.take(hex("012C"), 64);
    QCOMPARE(assembler.announcedCount(), 300);
}

QTEST_APPLESS_MAIN(tst_TYPlusFBLv50SpectrumFrame)
#include "tst_typlusfblv50spectrumframe.moc"
