/*
 * Widget tests for the minimized online-content panel, run against a simulated service held by the
 * fixture. Each test builds a panel and registers it with setTestedWidget before any child<>
 * lookup by object name. It then drives the combo box, the flash button and the progress methods,
 * and checks the requests sent, the texts shown and the signals emitted. Tests that need listed
 * content go through panel(), which logs on before the panel gets its data types and device UID.
 */
#include "onlinecontent_minimized.h"
#include "servicefixture.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_OnlineContentMinimized : public ServiceWidgetTest
{
    Q_OBJECT

private slots:
    void newPanelListsCustomFirmware();
    void choosingAnItem();
    void flashHandsTheImageOn();
    void refreshKeepsThePosition();
    void progress_data();
    void progress();

private:
    // A panel for the sample unit with common and custom firmware, logged on.
    std::unique_ptr<DKNetOnlineContentMinimized> panel();

    // Points at the panel of the running test. That test owns the panel, either on its stack or
    // through the pointer panel() returns, so this pointer is never deleted here.
    DKNetOnlineContentMinimized *m_panel = nullptr;
};

// Returns nullptr when the fixture cannot log on, and callers check the result with QVERIFY before
// touching any child. Data types and the device UID are set only after a successful log-on.
std::unique_ptr<DKNetOnlineContentMinimized> tst_OnlineContentMinimized::panel()
{
    auto panel = std::make_unique<DKNetOnlineContentMinimized>();
    m_panel = panel.get();
    setTestedWidget(m_panel);
    panel->setPrompts(new RecordingPrompts);
    if (!m_fixture.logOn())
        return nullptr;
    panel->setDataTypes(dkn::CommonData | dkn::CustomData);
    panel->setDeviceUID(QLatin1String(NetSimSample::DeviceUid));
    return panel;
}

void tst_OnlineContentMinimized::newPanelListsCustomFirmware()
{
    DKNetOnlineContentMinimized panel;
    m_panel = &panel;
    setTestedWidget(m_panel);

    // Constructing the panel already queries the service. The latest getDataList request must ask
    // for custom firmware of device type 4, even though no data types or UID have been set yet.
    const NetSimRequest request = m_fixture.requests(QStringLiteral("getDataList")).last();
    QCOMPARE(request.json.value("deviceTypeId").toInt(), 4);
    QCOMPARE(request.json.value("filterTypes").toArray(), QJsonArray{"firmware"});
    QCOMPARE(request.json.value("requestTypes").toArray(), QJsonArray{"custom"});
    QVERIFY(child<QProgressBar>("pgrBar_updateProgress")->isHidden());
    QVERIFY(child<QLabel>("lbl_progressInformation")->isHidden());
    // While logged off, only the connection warning is visible. Logging on must hide it without
    // any further call on the panel.
    QVERIFY(!child<QFrame>("frmConnectionWarning")->isHidden());

    QVERIFY(m_fixture.logOn());
    QVERIFY(child<QFrame>("frmConnectionWarning")->isHidden());
}

void tst_OnlineContentMinimized::choosingAnItem()
{
    // The status is changed before the panel is built, so the listing it fetches already carries
    // the changed status.
    m_fixture.server().store().item(NetSimSample::FirmwareItem)->status
            = QStringLiteral("not done yet");
    const auto owner = panel();
    QVERIFY(owner);
    auto *box = child<QComboBox>("cb_onlineContent");
    auto *flash = child<QPushButton>("pb_flashToDevice");
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("Firmware for this unit"));

    // Index 0 is the custom item, whose status is done. Its info text lists features, the creation
    // time in Qt::TextDate form and the status, and the flash button is offered.
    box->setCurrentIndex(0);
    const NetSimItem *custom = m_fixture.server().store().item(NetSimSample::CustomFirmwareItem);
    QCOMPARE(child<QLabel>("lbl_onlineContentInfo")->text(),
             QStringLiteral("Features: Governor\nCreated: %1\nStatus: done")
                     .arg(custom->created.toString(Qt::TextDate)));
    QVERIFY(!flash->isHidden());
    QCOMPARE(flash->text(), QStringLiteral("Flash to device"));

    // The second item's status is not done, so the flash button is hidden for it.
    box->setCurrentIndex(1);
    QVERIFY(child<QLabel>("lbl_onlineContentInfo")->text().endsWith("Status: not done yet"));
    QVERIFY(flash->isHidden());
}

void tst_OnlineContentMinimized::flashHandsTheImageOn()
{
    const auto owner = panel();
    QVERIFY(owner);
    QSignalSpy ready(m_panel, &DKNetOnlineContentMinimized::contentReady);
    auto *flash = child<QPushButton>("pb_flashToDevice");
    child<QComboBox>("cb_onlineContent")->setCurrentIndex(0);

    // One click emits contentReady once, with the item's bytes as its second argument. The button
    // then stays disabled until the progress display is hidden again.
    QTest::mouseClick(flash, Qt::LeftButton);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().at(1).toByteArray(),
             m_fixture.server().store().item(NetSimSample::CustomFirmwareItem)->bytes);
    QVERIFY(!flash->isEnabled());

    // Showing progress hides the button; hiding progress restores it enabled and visible.
    m_panel->showFirmwareUpdateProgress(40);
    QVERIFY(flash->isHidden());
    m_panel->hideFirmwareUpdateProgress();
    QVERIFY(flash->isEnabled());
    QVERIFY(!flash->isHidden());
    QVERIFY(child<QProgressBar>("pgrBar_updateProgress")->isHidden());
}

void tst_OnlineContentMinimized::refreshKeepsThePosition()
{
    const auto owner = panel();
    QVERIFY(owner);
    auto *box = child<QComboBox>("cb_onlineContent");
    box->setCurrentIndex(1);

    // Setting the same UID again must keep the chosen entry, both by index and by text.
    m_panel->setDeviceUID(QLatin1String(NetSimSample::DeviceUid));
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(box->currentText(), QStringLiteral("Tyrlin Plus firmware 5.0.2"));
}

void tst_OnlineContentMinimized::progress_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("bar");

    QTest::newRow("start") << 0 << "Starting update..." << 0;
    QTest::newRow("half") << 50 << "Update in progress..." << 50;
    QTest::newRow("done") << 100 << "Finished!" << 100;
    // Out-of-range values leave the bar at the 30 set before. For example, 101 reports an error,
    // while -5 still reads as in progress.
    QTest::newRow("failed") << 101 << "Error :-(" << 30;
    QTest::newRow("negative") << -5 << "Update in progress..." << 30;
}

void tst_OnlineContentMinimized::progress()
{
    QFETCH(int, progress);
    QFETCH(QString, status);
    QFETCH(int, bar);
    DKNetOnlineContentMinimized panel;
    m_panel = &panel;
    setTestedWidget(m_panel);

    // 30 is shown first so that rows whose value the bar rejects can be told apart from a reset to
    // 0.
    panel.showFirmwareUpdateProgress(30);
    panel.showFirmwareUpdateProgress(progress);
    QCOMPARE(child<QLabel>("lbl_progressInformation")->text(), status);
    QCOMPARE(child<QProgressBar>("pgrBar_updateProgress")->value(), bar);
    QVERIFY(!child<QProgressBar>("pgrBar_updateProgress")->isHidden());
    QVERIFY(child<QPushButton>("pb_flashToDevice")->isHidden());
}

QTEST_MAIN(tst_OnlineContentMinimized)
#include "tst_onlinecontentminimized.moc"
