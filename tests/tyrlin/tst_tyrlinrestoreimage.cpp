/*
 * Checks the restore firmware from two sides. The image in the resources must parse as a ready
 * update aimed at hardware 1.x and firmware 0.0.0, with chunks. The restore-image tool, run as a
 * separate process, must write exactly the committed file for the tyrlin-restored kind and refuse
 * the gen2 kind. initTestCase calls initTyrlinResources once, before any test reads
 * C_RestoreFirmwareImage.
 */
#include "testpaths.h"

#include <tyrlinresources.h>
#include <tyupdate.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The restore firmware the recovery page flashes: a complete update for any Tyrlin of hardware
// 1, and exactly what the project's tool writes.
class tst_TyrlinRestoreImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageIsAnUpdateForEveryHardwareOne();
    void toolWritesTheCommittedImage();
    void toolRefusesAFamilyWithoutImage();
};

void tst_TyrlinRestoreImage::initTestCase()
{
    initTyrlinResources();
}

void tst_TyrlinRestoreImage::imageIsAnUpdateForEveryHardwareOne()
{
    QFile file{QLatin1String(C_RestoreFirmwareImage)};
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A size of 8608 bytes pins the exact image, so any change in its length fails here before
    // parsing.
    QCOMPARE(file.size(), qint64(8608));
    // Stored as it is in the plug-in: the resource is not compressed.
    QCOMPARE(QResource(QLatin1String(C_RestoreFirmwareImage)).compressionAlgorithm(),
             QResource::NoCompression);

    const TYUpdate update = TYUpdate::fromFile(QLatin1String(C_RestoreFirmwareImage));
    QVERIFY(update.isReady());
    QCOMPARE(update.targetHW(), QStringLiteral("1.x"));
    QCOMPARE(update.targetFW(), QStringLiteral("0.0.0"));
    QVERIFY(!update.getChunks().isEmpty());
}

void tst_TyrlinRestoreImage::toolWritesTheCommittedImage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString written = folder.filePath(QStringLiteral("firmware_0_0_0.upd"));
    QProcess tool;
    tool.start(buildPath(QStringLiteral(RESTORE_IMAGE_TOOL)),
               {QStringLiteral("tyrlin-restored"), written});
    // Waits up to 20 seconds; a hang returns false and fails the test before any output is read.
    QVERIFY(tool.waitForFinished(20000));
    // On failure, the tool's standard error becomes the failure message.
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

    QFile made(written);
    QFile committed(
            sourcePath(QStringLiteral(TYRLIN_SOURCES "/Resources/firmware/firmware_0_0_0.upd")));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(made.readAll() == committed.readAll(),
             "the restore image is not the tool's output: run restore-image again");
}

// A kind of a family whose plug-in carries no restore image gets none.
void tst_TyrlinRestoreImage::toolRefusesAFamilyWithoutImage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString written = folder.filePath(QStringLiteral("image.upd"));
    QProcess tool;
    tool.start(buildPath(QStringLiteral(RESTORE_IMAGE_TOOL)), {QStringLiteral("gen2"), written});
    QVERIFY(tool.waitForFinished(20000));
    // Exit code 1 with no file at the path means the tool refused before creating its output.
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(!QFile::exists(written));
}

QTEST_MAIN(tst_TyrlinRestoreImage)
#include "tst_tyrlinrestoreimage.moc"
