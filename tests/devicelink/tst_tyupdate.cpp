/*
 * Data-driven tests for how TYUpdate parses firmware update images. UpdateImageWriter builds each
 * image or .upd text. The test reads it back through TYUpdate::fromData, fromFile, checkFile or
 * checkData and compares the hardware, firmware, data and info strings and the list of chunks.
 * Accepted rows pin how each field is formatted and how the chunk area is cut. Rejected rows pin
 * which headers fail, and that a failed parse leaves every accessor empty.
 */
#include "exactbuffer.h"
#include "hexbytes.h"
#include "tyupdate.h"
#include "updateimagewriter.h"

#include <QTemporaryDir>
#include <QtTest>

using Chunks = QList<QByteArray>;

class tst_TYUpdate : public QObject
{
    Q_OBJECT

private slots:
    void acceptedImage_data();
    void acceptedImage();
    void rejectedImage_data();
    void rejectedImage();
    void updFile_data();
    void updFile();
    void unreadableFile();
    void checkFileReportsTargets();
    void checkDataLeavesNullOutputsOnFailure();
    void copyIsIndependent();

private:
    // Built once with the test object, so every file test writes into the same folder.
    QTemporaryDir m_dir;
};

void tst_TYUpdate::acceptedImage_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("hw");
    QTest::addColumn<QString>("fw");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("info");
    QTest::addColumn<Chunks>("chunks");

    // Each call returns a fresh writer with firmware 4.2.1 and data 3.7, which every row expects;
    // the writer's own hardware setting reads back as "2.x".
    const auto v1 = [] {
        return UpdateImageWriter().setTargetFirmware(4, 2, 1).setTargetData(3, 7);
    };

    // setChunkArea places raw bytes after the header with no length prefix, and the single byte AB
    // comes back as one chunk.
    QTest::newRow("header and one byte") << v1().setChunkArea(hex("AB")).image() << "2.x"
                                         << "4.2.1"
                                         << "3.7" << QString() << Chunks{hex("AB")};
    // addChunk puts a two-byte big-endian length before the bytes, so "x" (0x78) becomes 00 01 78;
    // hardware bytes print in decimal as major.minor.
    QTest::newRow("hardware 8.1") << v1().setTargetHardware(0x08, 0x01).addChunk("x").image()
                                  << "8.1"
                                  << "4.2.1"
                                  << "3.7" << QString() << Chunks{hex("000178")};
    // The minor byte 0x80 prints as a signed byte, -128, not 128.
    QTest::newRow("hardware minor shown signed")
            << v1().setTargetHardware(0x02, 0x80).addChunk("x").image() << "2.-128"
            << "4.2.1"
            << "3.7" << QString() << Chunks{hex("000178")};
    // The major byte 0xC8 prints as -56 (200 - 256), while minor 0xFF prints as "x" rather than
    // -1.
    QTest::newRow("hardware major shown signed")
            << v1().setTargetHardware(0xC8, 0xFF).addChunk("x").image() << "-56.x"
            << "4.2.1"
            << "3.7" << QString() << Chunks{hex("000178")};
    // Data fields are not read as signed: 0xFFFF prints as 65535.
    QTest::newRow("firmware 5.0.12")
            << v1().setTargetFirmware(5, 0, 12).setTargetData(0xFFFF, 0).addChunk("x").image()
            << "2.x"
            << "5.0.12"
            << "65535.0" << QString() << Chunks{hex("000178")};
    // A version 2 header with no info text gives empty info, the same as version 1.
    QTest::newRow("version 2 without info")
            << v1().setHeaderVersion(2).addChunk("x").image() << "2.x"
            << "4.2.1"
            << "3.7" << QString() << Chunks{hex("000178")};
    // Info ends at the first zero byte: 41 42 43 00 44 45 yields "ABC" and drops the rest.
    QTest::newRow("version 2 info cut at zero")
            << v1().setHeaderVersion(2).setInfo(hex("414243004445")).addChunk("x").image() << "2.x"
            << "4.2.1"
            << "3.7"
            << "ABC" << Chunks{hex("000178")};
    // Info bytes are decoded as Latin-1, so byte 0xE9 becomes é.
    QTest::newRow("version 2 info in Latin-1")
            << v1().setHeaderVersion(2).setInfo("caf\xe9").addChunk("x").image() << "2.x"
            << "4.2.1"
            << "3.7" << QString::fromUtf8("café") << Chunks{hex("000178")};

    // 510 bytes plus the prefix 01FE make a chunk of 512 bytes; the next chunk, 00 01 01, must
    // start right after it.
    const QByteArray big(510, '\x5A');
    QTest::newRow("chunk of 512 bytes then the next")
            << v1().addChunk(big).addChunk(hex("01")).image() << "2.x"
            << "4.2.1"
            << "3.7" << QString() << Chunks{hex("01FE") + big, hex("000101")};
    // Two prefixed chunks back to back: 0002 takes AA BB, then 0001 takes CC.
    QTest::newRow("chunks of 4 and 3 bytes")
            << v1().setChunkArea(hex("0002AABB0001CC")).image() << "2.x"
            << "4.2.1"
            << "3.7" << QString() << Chunks{hex("0002AABB"), hex("0001CC")};
    // A length (0x00FF) larger than what remains is not an error: the last chunk runs to the end
    // as 00 FF BB.
    QTest::newRow("last chunk cut short")
            << v1().setChunkArea(hex("0001AA00FFBB")).image() << "2.x"
            << "4.2.1"
            << "3.7" << QString() << Chunks{hex("0001AA"), hex("00FFBB")};
    // The same holds for a first chunk: length 0xFFFF with one byte left gives all three bytes as
    // one chunk.
    QTest::newRow("chunk length past the end") << v1().setChunkArea(hex("FFFF01")).image() << "2.x"
                                               << "4.2.1"
                                               << "3.7" << QString() << Chunks{hex("FFFF01")};
    // A zero length gives the two-byte chunk 00 00; the one byte left, too short for a prefix,
    // becomes a chunk of its own.
    QTest::newRow("lone last byte") << v1().setChunkArea(hex("0000EE")).image() << "2.x"
                                    << "4.2.1"
                                    << "3.7" << QString() << Chunks{hex("0000"), hex("EE")};
}

void tst_TYUpdate::acceptedImage()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, hw);
    QFETCH(QString, fw);
    QFETCH(QString, data);
    QFETCH(QString, info);
    QFETCH(Chunks, chunks);

    const ExactBuffer buffer(image);
    const TYUpdate update = TYUpdate::fromData(buffer.bytes());
    QVERIFY(update.isReady());
    QCOMPARE(update.targetHW(), hw);
    QCOMPARE(update.targetFW(), fw);
    QCOMPARE(update.targetData(), data);
    QCOMPARE(update.infoText(), info);
    QCOMPARE(update.getChunks(), chunks);
}

void tst_TYUpdate::rejectedImage_data()
{
    QTest::addColumn<QByteArray>("image");

    // A well-formed version 1 image; the first rows below are prefixes of it.
    const QByteArray valid = UpdateImageWriter().addChunk(hex("0102")).image();
    const auto v2 = [] {
        return UpdateImageWriter().setHeaderVersion(2).setInfo("info");
    };

    QTest::newRow("empty") << QByteArray();
    // Cutting at 5 bytes or at 21 bytes must both be rejected.
    QTest::newRow("five bytes") << valid.left(5);
    QTest::newRow("header cut short") << valid.left(21);
    // A correct header with nothing after it is rejected: at least one byte of chunk area is
    // needed.
    QTest::newRow("header alone") << UpdateImageWriter().image();
    // Version 1 must not carry 26 as its header length.
    QTest::newRow("version 1 with length 26")
            << UpdateImageWriter().overrideHeaderLength(26).addChunk("x").image();
    // Version numbers other than 1 and 2 are rejected, also when the header length is 0.
    QTest::newRow("version 0") << UpdateImageWriter().setHeaderVersion(0).addChunk("x").image();
    QTest::newRow("version 0 with length 0") << UpdateImageWriter()
                                                        .setHeaderVersion(0)
                                                        .overrideHeaderLength(0)
                                                        .addChunk("x")
                                                        .image();
    QTest::newRow("version 3") << UpdateImageWriter().setHeaderVersion(3).addChunk("x").image();
    // The header CRC is checked for both versions.
    QTest::newRow("wrong header CRC") << UpdateImageWriter().breakHeaderCrc().addChunk("x").image();
    QTest::newRow("version 2 with wrong CRC") << v2().breakHeaderCrc().addChunk("x").image();
    // In version 2 the header length must equal 26 plus the info length: the four-byte "info"
    // needs 30, not 31.
    QTest::newRow("version 2 length not 26 + n")
            << v2().overrideHeaderLength(31).addChunk("x").image();
    // The length is consistent (26 + 1000) but reaches past the end of the image.
    QTest::newRow("version 2 header length past the data")
            << v2().overrideInfoLength(1000).overrideHeaderLength(1026).addChunk("x").image();
    // 26 + n wraps to 10 in 32 bits.
    QTest::newRow("version 2 header length wraps")
            << v2().overrideInfoLength(0xFFFFFFF0u).overrideHeaderLength(10).addChunk("x").image();
    // Both lengths at their maximum: whether the sum is taken in 32 bits (25) or wider, the image
    // must be rejected.
    QTest::newRow("version 2 header length at the end")
            << v2().overrideInfoLength(0xFFFFFFFFu)
                       .overrideHeaderLength(0xFFFFFFFFu)
                       .addChunk("x")
                       .image();
    // Only the first 24 bytes of a version 2 header, with no info or chunks.
    QTest::newRow("version 2 shorter than 26 bytes")
            << UpdateImageWriter().setHeaderVersion(2).overrideHeaderLength(26).header().left(24);
}

void tst_TYUpdate::rejectedImage()
{
    QFETCH(QByteArray, image);

    const ExactBuffer buffer(image);
    const TYUpdate update = TYUpdate::fromData(buffer.bytes());
    // A failed parse must report not ready and leave every accessor empty.
    QVERIFY(!update.isReady());
    QVERIFY(update.targetHW().isEmpty());
    QVERIFY(update.targetFW().isEmpty());
    QVERIFY(update.targetData().isEmpty());
    QVERIFY(update.infoText().isEmpty());
    QVERIFY(update.getChunks().isEmpty());
}

void tst_TYUpdate::updFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ready");

    // 40 bytes of 0x11 behind hardware 8.1, the values that every ready row checks.
    const UpdateImageWriter writer
            = UpdateImageWriter().setTargetHardware(8, 1).addChunk(QByteArray(40, '\x11'));
    const QByteArray text = writer.updText();
    // Hex text with a space after each pair of digits and " \r\n\t" after every third pair (digits
    // at i = 0, 6, 12 …), so the reader must skip blanks, carriage returns, line feeds and tabs.
    QByteArray spaced;
    for (int i = 0; i < text.size(); i += 2)
        spaced += text.mid(i, 2) + (i % 6 == 0 ? " \r\n\t" : " ");

    QTest::newRow("lines of 32 bytes") << text << true;
    // The whole image as one line of hex digits with no breaks.
    QTest::newRow("one line") << writer.image().toHex() << true;
    QTest::newRow("lower case") << text.toLower() << true;
    QTest::newRow("blanks and line breaks") << spaced << true;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("no hex digits") << QByteArray("update\n") << false;
    // One extra digit makes the count odd, and the text is rejected whether the digit is in front
    // or behind.
    QTest::newRow("odd digit in front") << "0" + text << false;
    QTest::newRow("odd digit behind") << text + "0" << false;
    // 30 digits are only 15 bytes, which ends inside the header.
    QTest::newRow("cut in the header") << text.left(30) << false;
}

void tst_TYUpdate::updFile()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ready);

    // Every row writes the same file name and overwrites the previous row's file.
    const QString path = m_dir.filePath(QStringLiteral("firmware.upd"));
    QVERIFY(UpdateImageWriter::writeFile(path, text));
    const TYUpdate update = TYUpdate::fromFile(path);
    QCOMPARE(update.isReady(), ready);
    if (ready) {
        QCOMPARE(update.targetHW(), QStringLiteral("8.1"));
        // prefixedChunk adds the same length prefix as addChunk, so the expected chunk is 00 28
        // followed by the 40 bytes.
        QCOMPARE(update.getChunks(),
                 Chunks{UpdateImageWriter::prefixedChunk(QByteArray(40, '\x11'))});
    }
}

void tst_TYUpdate::unreadableFile()
{
    const QString path = m_dir.filePath(QStringLiteral("missing.upd"));
    // The file is never created, so readFile gives no bytes and fromFile gives an update that is
    // not ready.
    QVERIFY(TYUpdate::readFile(path).isEmpty());
    QVERIFY(!TYUpdate::fromFile(path).isReady());
}

void tst_TYUpdate::checkFileReportsTargets()
{
    const QString path = m_dir.filePath(QStringLiteral("info.upd"));
    // Version 2 with info text, so checkFile fills all four outputs; minor 0xFF comes back as "x".
    QVERIFY(UpdateImageWriter()
                    .setHeaderVersion(2)
                    .setTargetHardware(9, 0xFF)
                    .setTargetFirmware(5, 0, 12)
                    .setTargetData(2, 3)
                    .setInfo("KM5x1 release")
                    .addChunk("x")
                    .writeUpdFile(path));

    QString hw, fw, data, info;
    QVERIFY(TYUpdate::checkFile(path, hw, fw, data, info));
    QCOMPARE(hw, QStringLiteral("9.x"));
    QCOMPARE(fw, QStringLiteral("5.0.12"));
    QCOMPARE(data, QStringLiteral("2.3"));
    QCOMPARE(info, QStringLiteral("KM5x1 release"));
}

void tst_TYUpdate::checkDataLeavesNullOutputsOnFailure()
{
    // The outputs start non-null so the test can see checkData reset them to null strings; an
    // image with a header alone fails.
    QString hw = "old", fw = "old", data = "old", info = "old";
    QVERIFY(!TYUpdate::checkData(UpdateImageWriter().image(), hw, fw, data, info));
    QVERIFY(hw.isNull());
    QVERIFY(fw.isNull());
    QVERIFY(data.isNull());
    QVERIFY(info.isNull());
}

void tst_TYUpdate::copyIsIndependent()
{
    const TYUpdate original = TYUpdate::fromData(UpdateImageWriter().addChunk("x").image());
    TYUpdate copy(original);
    // Changing the copy's hardware and feeding it an empty chunk area must leave the original's
    // hardware, ready state and single chunk as they were.
    copy.setTargetHW(QStringLiteral("1.1"));
    copy.readChunks(QByteArray());
    QCOMPARE(original.targetHW(), QStringLiteral("2.x"));
    QVERIFY(original.isReady());
    QCOMPARE(original.getChunks().size(), 1);

    // Assigning to a default-constructed update copies the chunks across.
    TYUpdate assigned;
    assigned = original;
    QCOMPARE(assigned.getChunks(), original.getChunks());
}

QTEST_GUILESS_MAIN(tst_TYUpdate)
#include "tst_tyupdate.moc"
