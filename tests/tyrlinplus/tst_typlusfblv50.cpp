/*
 * Exercises TYPlusFBLv50 against a SimulatedUnit running the "tyrlinplus-fbl50" profile. Before
 * every test function, init starts a fresh unit in the temporary folder and creates a TestDriver,
 * and cleanup drops both afterwards. create builds the device with a view factory that records its
 * ZVMessageView as the main view, and createRead waits for the first read to finish. Tests reach
 * the device's slots through QMetaObject::invokeMethod by name. They check what the unit received
 * through its recorded requests, clearing them first so only the requests of the step under test
 * count.
 */
#include "serialtestmain.h"
#include "simapplication.h"
#include "testdriver.h"

#include <cortexserial.h>
#include <simprofileloader.h>
#include <simulatedunit.h>
#include <typlusfblv50.h>
#include <zvdata.h>
#include <zvmessageview.h>
#include <zvpreset.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Loads the same profile the simulated unit runs, so the identifier matches the unit's serial. A
// device created with it accepts the unit, while otherUnitOnThePortEjectsTheDevice passes a
// different one.
QString unitIdentifier()
{
    const SimProfile profile = SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl50"));
    return CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
}

// Yields an empty string for a panel without a child named lblHeader, so the header list in
// firstReadShowsOneProgressPanel still gets one entry per panel.
QString panelHeader(const QWidget *panel)
{
    const auto *header = panel->findChild<QLabel *>(QStringLiteral("lblHeader"));
    return header ? header->text() : QString();
}

} // namespace

// The FBL 5.0 device on a simulated unit: its first read under one progress panel, the status
// and spectrum polls, and the unit's menu points.
class tst_TYPlusFBLv50 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstReadShowsOneProgressPanel();
    void progressOfBothPhases_data();
    void progressOfBothPhases();
    void progressGoesOnWithoutAFreedPanel();
    void pollsTheStatusOrTheSpectrum();
    void leavesAMenuOnlyWhenTheUnitReportsItOpen();
    void receiverScanMovesTheThrottleChannel();
    void otherUnitOnThePortEjectsTheDevice();

private:
    TYPlusFBLv50 *create(const QString &uniqueIdentifier);
    // Returns false if the device has not reached Ready with its main view back in front within 15
    // seconds, or has been deleted meanwhile.
    bool createRead();

    QTemporaryDir m_folder;
    std::unique_ptr<SimulatedUnit> m_unit;
    std::unique_ptr<TestDriver> m_driver;
    // Both QPointer fields turn null when their object is deleted, which the null check in
    // createRead relies on.
    QPointer<TYPlusFBLv50> m_device;
    QPointer<ZVDeviceView> m_mainView;
};

void tst_TYPlusFBLv50::init()
{
    m_unit = std::make_unique<SimulatedUnit>(QStringLiteral("tyrlinplus-fbl50"));
    QVERIFY(m_unit->start(m_folder.path()));
    m_driver = std::make_unique<TestDriver>();
}

// Releases the driver before the unit, the reverse of the order in which init creates them.
void tst_TYPlusFBLv50::cleanup()
{
    m_driver.reset();
    m_unit.reset();
}

TYPlusFBLv50 *tst_TYPlusFBLv50::create(const QString &uniqueIdentifier)
{
    // The device calls the factory with itself; keeping the view in m_mainView lets tests tell the
    // main view apart from progress panels.
    m_device = new TYPlusFBLv50(m_driver.get(), m_unit->portPath(), uniqueIdentifier,
                                [this](ZVDevice *device) {
                                    m_mainView = new ZVMessageView(device, ZVMessageView::Success);
                                    return m_mainView.data();
                                });
    return m_device;
}

bool tst_TYPlusFBLv50::createRead()
{
    create(unitIdentifier());
    return QTest::qWaitFor(
            [this] {
                return m_device && m_device->currentState() == RotavisDevice::Ready
                        && m_device->currentWidget() == m_mainView;
            },
            15000);
}

void tst_TYPlusFBLv50::firstReadShowsOneProgressPanel()
{
    create(unitIdentifier());
    // Right after construction the first read has begun, and the factory's view is already the
    // current widget.
    QCOMPARE(m_device->currentState(), RotavisDevice::Initializing);
    QCOMPARE(m_device->currentWidget(), m_mainView.data());

    QList<int> progress;
    QStringList headers;
    // The lambda captures the local lists by reference and runs for every deviceChanged signal
    // until the test function returns.
    connect(m_device, &RotavisDevice::deviceChanged, this, [&](int flags) {
        QWidget *widget = m_device->currentWidget();
        // Only a switch to a widget other than the main view counts as a new panel; other flags
        // and the main view coming back are skipped.
        if (!(flags & RotavisDevice::WidgetChanged) || widget == m_mainView)
            return;
        headers << panelHeader(widget);
        // Records each value the panel's progress bar takes, so the checks below see the whole run
        // on that panel.
        connect(widget->findChild<QProgressBar *>(), &QProgressBar::valueChanged, this,
                [&](int value) { progress << value; });
    });
    QTRY_VERIFY_WITH_TIMEOUT(m_device->currentState() == RotavisDevice::Ready
                                     && m_device->currentWidget() == m_mainView,
                             15000);
    // Parameters fill the first half, the presets the second, on one panel.
    QTRY_COMPARE(headers, QStringList(QStringLiteral("Collecting Information")));
    // The run starts at 0 or 1, passes exactly 50 where the presets take over, ends at 100 and
    // never goes down.
    QVERIFY(!progress.isEmpty());
    QVERIFY(progress.first() <= 1);
    QVERIFY(progress.contains(50));
    QCOMPARE(progress.last(), 100);
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    // The read leaves exactly one ZVData and one ZVPreset below the device.
    QCOMPARE(m_device->findChildren<ZVData *>().size(), 1);
    QCOMPARE(m_device->findChildren<ZVPreset *>().size(), 1);
}

void tst_TYPlusFBLv50::progressOfBothPhases_data()
{
    QTest::addColumn<QList<int>>("parameterLevels");
    QTest::addColumn<QList<int>>("parameterShown");
    QTest::addColumn<QList<int>>("presetLevels");
    QTest::addColumn<QList<int>>("presetShown");

    // In the parameter phase, levels 0, 1, 99 and 100 show as 0, 1, 50 and 50, so that phase fills
    // the lower half of the bar. In the preset phase, 0 shows 50 and 99 shows 100.
    QTest::newRow("levels") << QList<int>{0, 1, 99, 100} << QList<int>{0, 1, 50, 50}
                            << QList<int>{0, 99} << QList<int>{50, 100};
    // A level of 104 is held at the end of its phase: 50 for parameters, 100 for presets.
    QTest::newRow("a read past 100")
            << QList<int>{104} << QList<int>{50} << QList<int>{104} << QList<int>{100};
}

void tst_TYPlusFBLv50::progressOfBothPhases()
{
    QFETCH(QList<int>, parameterLevels);
    QFETCH(QList<int>, parameterShown);
    QFETCH(QList<int>, presetLevels);
    QFETCH(QList<int>, presetShown);
    // After its own first read the device follows levels handed to it the same way.
    QVERIFY(createRead());
    // The slot is invoked directly on this thread, so the bar already shows the new value when it
    // is read right after.
    const auto shownFor = [&](int level) {
        QMetaObject::invokeMethod(m_device, "showDeviceStatusUpdate", Q_ARG(uchar, uchar(level)));
        return m_device->currentWidget()->findChild<QProgressBar *>()->value();
    };
    for (int i = 0; i < parameterLevels.size(); ++i)
        QCOMPARE(shownFor(parameterLevels.at(i)), parameterShown.at(i));
    // Ends the parameter phase, so the preset levels start from the half-way mark; the second call
    // ends the preset phase and must bring the main view back.
    QMetaObject::invokeMethod(m_device, "updateProgressWindow");
    for (int i = 0; i < presetLevels.size(); ++i)
        QCOMPARE(shownFor(presetLevels.at(i)), presetShown.at(i));
    QMetaObject::invokeMethod(m_device, "updateProgressWindow");
    QCOMPARE(m_device->currentWidget(), m_mainView.data());
}

// The panel is deleted while progress is still shown. The device must go on through both phases
// without touching it and then return to its main view.
void tst_TYPlusFBLv50::progressGoesOnWithoutAFreedPanel()
{
    QVERIFY(createRead());
    QMetaObject::invokeMethod(m_device, "showDeviceStatusUpdate", Q_ARG(uchar, uchar(10)));
    QWidget *panel = m_device->currentWidget();
    QVERIFY(panel != m_mainView);
    delete panel;

    QMetaObject::invokeMethod(m_device, "showDeviceStatusUpdate", Q_ARG(uchar, uchar(60)));
    QMetaObject::invokeMethod(m_device, "updateProgressWindow");
    QMetaObject::invokeMethod(m_device, "showDeviceStatusUpdate", Q_ARG(uchar, uchar(60)));
    QMetaObject::invokeMethod(m_device, "updateProgressWindow");
    QCOMPARE(m_device->currentWidget(), m_mainView.data());
}

void tst_TYPlusFBLv50::pollsTheStatusOrTheSpectrum()
{
    QVERIFY(createRead());
    int statusPolls = 0;
    int spectrumPolls = 0;
    connect(m_device, &TYPlusFBLv50::systemStatusUpdated, this, [&] { ++statusPolls; });
    connect(m_device, &TYPlusFBLv50::fftUpdated, this, [&] { ++spectrumPolls; });
    // Two status polls show that polling is running before the spectrum is asked for.
    QTRY_VERIFY(statusPolls >= 2);

    QMetaObject::invokeMethod(m_device, "startFft", Q_ARG(uchar, 2));
    // Clears the requests so the checks below see only spectrum requests made after startFft.
    m_unit->clearRequests();
    const int statusBefore = statusPolls + 1; // one poll may be on its way
    QTRY_VERIFY(spectrumPolls >= 2);
    // While the spectrum is polled, the status count may grow by at most the one poll allowed for.
    QVERIFY(statusPolls <= statusBefore);
    const QList<QByteArray> spectra = m_unit->requestData(SimAppCommand::Spectrum);
    QVERIFY(!spectra.isEmpty());
    // Every spectrum request carries the single byte 2 that was passed to startFft.
    QVERIFY(std::all_of(spectra.cbegin(), spectra.cend(),
                        [](const QByteArray &data) { return data == QByteArray(1, '\x02'); }));

    QMetaObject::invokeMethod(m_device, "stopFft");
    // Once stopped, status polls must come back at least twice more while the spectrum count grows
    // by at most one late poll.
    const int spectraBefore = spectrumPolls + 1;
    const int statusAfterStop = statusPolls;
    QTRY_VERIFY(statusPolls >= statusAfterStop + 2);
    QVERIFY(spectrumPolls <= spectraBefore);
}

void tst_TYPlusFBLv50::leavesAMenuOnlyWhenTheUnitReportsItOpen()
{
    QVERIFY(createRead());
    const QByteArray leave = QByteArray::fromHex("000000");
    const auto exitMenu = [this] {
        bool sent = false;
        QMetaObject::invokeMethod(m_device, "exitCurrentMenu", Q_RETURN_ARG(bool, sent));
        return sent;
    };
    m_unit->clearRequests();
    // With no menu open, leaving sends nothing and reports false.
    QVERIFY(!exitMenu());
    QVERIFY(!m_unit->requestData(SimAppCommand::Menu).contains(leave));

    bool entered = false;
    QMetaObject::invokeMethod(m_device, "enterMenuPoint", Q_RETURN_ARG(bool, entered),
                              Q_ARG(uchar, 2), Q_ARG(uchar, 3));
    QVERIFY(entered);
    // The request bytes 02 and 03 follow the two arguments of enterMenuPoint.
    QVERIFY(m_unit->requestData(SimAppCommand::Menu).contains(QByteArray::fromHex("000203")));
    // The next status poll reports the open menu.
    QTRY_VERIFY(exitMenu());
    // The leave request goes out only now that the unit reports the menu open.
    QVERIFY(m_unit->requestData(SimAppCommand::Menu).contains(leave));
}

void tst_TYPlusFBLv50::receiverScanMovesTheThrottleChannel()
{
    QVERIFY(createRead());
    m_unit->clearRequests();
    bool sent = false;
    QMetaObject::invokeMethod(m_device, "startReceiverScan", Q_RETURN_ARG(bool, sent));
    QVERIFY(sent);
    // Starting the scan reports success and sends this menu request to the unit.
    QVERIFY(m_unit->requestData(SimAppCommand::Menu).contains(QByteArray::fromHex("02000640")));
}

void tst_TYPlusFBLv50::otherUnitOnThePortEjectsTheDevice()
{
    // With an identifier that does not match the unit's serial, the device ejects itself during
    // construction, asks the driver to remove it exactly once and reads no data.
    create(QStringLiteral("00112233445566778899AABB"));
    QCOMPARE(m_device->currentState(), RotavisDevice::Ejected);
    QCOMPARE(m_driver->removeCalls(), 1);
    QVERIFY(m_device->findChildren<ZVData *>().isEmpty());
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50)
#include "tst_typlusfblv50.moc"
