/*
 * Checks the restore firmware image shipped with the KM5x0 resources in two ways. First, the image
 * must load as a ready TYUpdate aimed at hardware "8.x" and firmware "0.0.0", with at least one
 * chunk. Second, it must equal, byte for byte, what the restore-image tool writes for the
 * "km5x0-restored" profile. initTestCase registers the KM5x0 resources before either test opens
 * the image.
 */
#include "testpaths.h"

#include <km5x0resources.h>
#include <tyupdate.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The restore firmware the recovery page flashes: a complete update for any KM5x0 hardware, and
// exactly what the project's tool writes.
class tst_KM5x0RestoreImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void imageIsAnUpdateForEveryKM5x0();
    void toolWritesTheCommittedImage();
};

void tst_KM5x0RestoreImage::initTestCase()
{
    initKM5x0Resources();
}

void tst_KM5x0RestoreImage::imageIsAnUpdateForEveryKM5x0()
{
    QFile file{QLatin1String(C_RestoreFirmwareImage)};
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The exact size makes any change to the image fail here, even if the changed image still
    // parses.
    QCOMPARE(file.size(), qint64(9420));

    const TYUpdate update = TYUpdate::fromFile(QLatin1String(C_RestoreFirmwareImage));
    QVERIFY(update.isReady());
    QCOMPARE(update.targetHW(), QStringLiteral("8.x"));
    QCOMPARE(update.targetFW(), QStringLiteral("0.0.0"));
    QVERIFY(!update.getChunks().isEmpty());
}

void tst_KM5x0RestoreImage::toolWritesTheCommittedImage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString written = folder.filePath(QStringLiteral("firmware_0_0_0.upd"));
    QProcess tool;
    tool.start(buildPath(QStringLiteral(RESTORE_IMAGE_TOOL)),
               {QStringLiteral("km5x0-restored"), written});
    // Waits at most 20 seconds, so a stuck tool fails the test instead of hanging it. On a nonzero
    // exit, the tool's stderr becomes the failure text.
    QVERIFY(tool.waitForFinished(20000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

    QFile made(written);
    // Compares against the file under the source tree, so a regenerated image that was never
    // committed is caught.
    QFile committed(
            sourcePath(QStringLiteral(KM5X0_SOURCES "/Resources/firmware/firmware_0_0_0.upd")));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(made.readAll() == committed.readAll(),
             "the restore image is not the tool's output: run restore-image again");
}

QTEST_MAIN(tst_KM5x0RestoreImage)
#include "tst_km5x0restoreimage.moc"
