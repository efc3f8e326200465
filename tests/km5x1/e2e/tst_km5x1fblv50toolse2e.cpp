#include "scannedkm5x1fbl50.h"
#include "serialtestmain.h"

#include <restorepoint.h>
#include <restorepointlistwidget.h>
#include <simapplication.h>
#include <simfirmwareimage.h>
#include <zvdata.h>

#include <QAbstractButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

int receivedChunks(SimulatedUnit *unit)
{
    int chunks = 0;
    unit->withState([&](SimUnitState &state) { chunks = state.receivedChunks(); });
    return chunks;
}

} // namespace

// The tools of the KM5x1 FBL 5.0 setup page on a unit the driver found: vibration analysis,
// restore points and the firmware update from a file.
class tst_KM5x1FBLv50ToolsE2E : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fftOfAccZ();
    void restorePoint();
    void updateFromFile();

private:
    std::unique_ptr<ScannedKM5x1Fbl50> m_fbl50;
};

void tst_KM5x1FBLv50ToolsE2E::init()
{
    QStandardPaths::setTestModeEnabled(true);
    m_fbl50 = std::make_unique<ScannedKM5x1Fbl50>();
}

void tst_KM5x1FBLv50ToolsE2E::cleanup()
{
    m_fbl50.reset();
}

void tst_KM5x1FBLv50ToolsE2E::fftOfAccZ()
{
    QVERIFY(m_fbl50->connect());
    auto *start = m_fbl50->widget<QAbstractButton>("pb_startFft");
    QVERIFY(m_fbl50->click("radioButton_12")); // Acc Z
    m_fbl50->unit->clearRequests();
    QVERIFY(m_fbl50->click("pb_startFft"));
    QCOMPARE(start->text(), QStringLiteral("Stop"));
    // The spectrum of sensor 5 is asked for, and nothing else while it streams. The status poll
    // due when the click came may go out before the first spectrum request, but no more.
    QTRY_VERIFY(m_fbl50->unit->commandsFrom(SimAppCommand::Spectrum, 1).size() >= 3);
    const QList<quint8> streaming = m_fbl50->unit->commandsFrom(SimAppCommand::Spectrum, 1);
    QCOMPARE(streaming.count(SimAppCommand::Spectrum), streaming.size());
    const QList<QByteArray> spectra = m_fbl50->unit->requestData(SimAppCommand::Spectrum);
    QVERIFY(std::all_of(spectra.cbegin(), spectra.cend(),
                        [](const QByteArray &data) { return data == QByteArray(1, '\x05'); }));

    QVERIFY(m_fbl50->click("pb_startFft"));
    QCOMPARE(start->text(), QStringLiteral("Activate"));
    m_fbl50->unit->clearRequests();
    // Status polls again, and no spectrum request but the one that may still be on its way at
    // the click and be logged after the clear, before the first poll.
    QTRY_VERIFY(m_fbl50->unit->requestData(SimAppCommand::Menu).size() >= 2);
    QVERIFY(!m_fbl50->unit->commandsFrom(SimAppCommand::Menu, 1).contains(SimAppCommand::Spectrum));
}

void tst_KM5x1FBLv50ToolsE2E::restorePoint()
{
    QVERIFY(m_fbl50->connect());
    QTemporaryDir folder;
    auto *list = m_fbl50->widget<RestorePointListWidget>("restorePointList");
    QVERIFY(list);
    list->setCustomStoragePath(folder.path());

    QVERIFY(m_fbl50->click("btnBackupRestoreCreateRestorepoint"));
    const QList<RestorePoint> written = RestorePoint::loadAll(folder.path());
    QCOMPARE(written.size(), 1);
    // Filed as the family's units file theirs.
    QCOMPARE(int(written.first().profile()), 1);
    QCOMPARE(written.first().uniqueIdentifier(), QStringLiteral("4B4D0A01-50000000-000009B5"));
    QVERIFY(m_fbl50->prompts->failures.isEmpty());

    // A change not yet written refuses the next one: it would not hold what the unit holds.
    QVERIFY(m_fbl50->click("rbSetupSwashFrequ3"));
    QVERIFY(m_fbl50->data()->pendingEntryCount() > 0);
    QVERIFY(m_fbl50->click("btnBackupRestoreCreateRestorepoint"));
    QCOMPARE(RestorePoint::loadAll(folder.path()).size(), 1);
    QCOMPARE(m_fbl50->prompts->failures.size(), 1);
}

void tst_KM5x1FBLv50ToolsE2E::updateFromFile()
{
    QVERIFY(m_fbl50->connect());
    m_fbl50->prompts->fileName = m_fbl50->units.filePath(QStringLiteral("update.upd"));
    m_fbl50->prompts->answer = true;
    QVERIFY(writeUpdateFile(m_fbl50->prompts->fileName, QStringLiteral("km5x1-fbl50")));
    m_fbl50->unit->clearRequests();

    QVERIFY(m_fbl50->click("btnUpdateFirmwareUpdateFromFile"));
    QCOMPARE(m_fbl50->prompts->fileDialogs.size(), 1);
    // Reset into the bootloader, then every chunk of the image.
    const QList<QByteArray> resets = m_fbl50->unit->requestData(SimAppCommand::Reset);
    QCOMPARE(resets.size(), 1);
    QVERIFY(resets.first().endsWith('B'));
    QCOMPARE(receivedChunks(m_fbl50->unit), SimFirmwareImage::chunks(QStringLiteral("km5x1-fbl50")).size());
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50ToolsE2E)
#include "tst_km5x1fblv50toolse2e.moc"
