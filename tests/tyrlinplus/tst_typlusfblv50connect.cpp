/*
 * Drives a whole simulated unit through the loaded plug-in. Each test edits a simulator profile,
 * starts the unit in a temporary folder, adds its port to the scan, loads and scans the plug-in,
 * and waits for the single device to reach Ready with its main view built. The tests then read the
 * view's widgets and the simulator's recorded requests to check the status line, the setup
 * overview, the gain display and restore-point creation. cleanup destroys the plug-in before the
 * unit and clears the extra ports, so each test function starts with no device.
 */
#include "loadeddriver.h"
#include "serialtestmain.h"

#include <restorepoint.h>
#include <restorepointlistwidget.h>
#include <simprofileloader.h>
#include <simulatedunit.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using ProfileEdit = std::function<void(SimProfile &)>;

// Longer than any run of the test: the test ends the unit's start-up itself.
constexpr int StartUpHeldMs = 3600 * 1000;

// Sets the value on every parameter with this id, not only the first one. An id that is absent
// from the profile leaves the profile unchanged and raises no failure.
void setParameter(SimProfile &profile, quint16 id, int value)
{
    for (SimParameter &parameter : profile.application->parameters) {
        if (parameter.id == id)
            parameter.value = value;
    }
}

// Searches only inside the header frame, not the whole view, and returns null when either the
// frame or the label is missing. connect's wait relies on that null until the view is built.
QLabel *statusLabel(const QWidget *mainView, const char *name)
{
    const auto *bar
            = mainView->findChild<QWidget *>(QStringLiteral("frmSaveChangesAutomaticallyHeader"));
    return bar ? bar->findChild<QLabel *>(QLatin1String(name)) : nullptr;
}

} // namespace

// An FBL 5.0 unit found by the plug-in's scan, as the program shows it: the main view's status
// line, the setup page's overview, start-up gating, presets and restore points.
class tst_TYPlusFBLv50Connect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void connectShowsTheUnitOnceReady();
    void gains_data();
    void gains();
    void restorePointIsWrittenUnlessChangesArePending();

private:
    // The unit scanned and read; its device's main view.
    QWidget *connect(const ProfileEdit &edit);
    // Points into the plug-in's device list, so it is valid only while m_plugin lives. cleanup
    // does not reset it; tests read it only after connect has set it again.
    RotavisDevice *m_device = nullptr;

    // One folder serves every test, and each unit's start is given its path.
    QTemporaryDir m_folder;
    std::unique_ptr<SimulatedUnit> m_unit;
    std::unique_ptr<LoadedDriver> m_plugin;
};

void tst_TYPlusFBLv50Connect::initTestCase()
{
    QVERIFY(m_folder.isValid());
}

void tst_TYPlusFBLv50Connect::cleanup()
{
    // The plug-in, which holds the device, is destroyed before the simulated unit it reads.
    m_plugin.reset();
    m_unit.reset();
    // Empties the extra port list, so the next test's scan sees only the unit that test starts.
    LoadedDriver::setExtraPorts({});
}

QWidget *tst_TYPlusFBLv50Connect::connect(const ProfileEdit &edit)
{
    // Each test starts from the stored profile, and edit changes this copy before the unit is
    // built from it.
    SimProfile profile = SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl50"));
    edit(profile);
    m_unit = std::make_unique<SimulatedUnit>(profile);
    // Returns null on any failure; each caller QVERIFYs the result.
    if (!m_unit->start(m_folder.path()))
        return nullptr;
    LoadedDriver::setExtraPorts({m_unit->portPath()});
    m_plugin = std::make_unique<LoadedDriver>();
    // The scan must find exactly one device; zero or two also return null.
    if (!m_plugin->load() || !m_plugin->scan() || m_plugin->devices().size() != 1)
        return nullptr;
    m_device = m_plugin->devices().first();
    // Waits up to 20 s for three things: the Ready state, a current widget, and the status label.
    // Requiring the label means later statusLabel calls in the tests find the header.
    const bool ready = QTest::qWaitFor(
            [this] {
                return m_device->currentState() == RotavisDevice::Ready && m_device->currentWidget()
                        && statusLabel(m_device->currentWidget(), "lbl_systemStatus");
            },
            20000);
    return ready ? m_device->currentWidget() : nullptr;
}

void tst_TYPlusFBLv50Connect::connectShowsTheUnitOnceReady()
{
    // The start-up dwell of an hour keeps the unit in Powerup until the test ends start-up itself
    // with finishStartUp.
    QWidget *view = connect([](SimProfile &profile) {
        profile.application->features = 0x807;
        // The unit powers up until the test has seen it do so.
        profile.application->statusDwellMs = {StartUpHeldMs, 0, 0};
        profile.application->gain = 12;
        profile.application->attitude = 40;
        profile.application->presets[(3 << 8) | 1] = 2;
        profile.application->presets[(3 << 8) | 5] = 1;
        setParameter(profile, 2000, 3);
    });
    QVERIFY(view);
    auto *setupContent = view->findChild<QWidget *>(QStringLiteral("frmSetupOverviewContent"));
    QLabel *status = statusLabel(view, "lbl_systemStatus");
    // The unit starts up while the device reads it.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Powerup"), 10000);
    // While the unit is in Powerup, the setup overview content is disabled and the not-accessible
    // frame is shown.
    QVERIFY(!setupContent->isEnabled());
    QVERIFY(!view->findChild<QWidget *>(QStringLiteral("frm_basicSetupNotAccessible"))->isHidden());
    // Ends the held start-up; the status then moves to System ready and the setup overview becomes
    // enabled.
    m_unit->withState([](SimUnitState &state) { state.finishStartUp(); });
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("System ready"), 10000);
    QVERIFY(setupContent->isEnabled());
    QCOMPARE(statusLabel(view, "lbl_gyroGain")->text(), QStringLiteral("12 HL"));
    QCOMPARE(statusLabel(view, "lbl_attitudeGain")->text(), QStringLiteral("40"));

    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("lblDevInfoFWVer"))->text(),
             QStringLiteral("5.0.4 BETA"));
    QVERIFY(!view->findChild<QWidget *>(QStringLiteral("lblControlSetup_rxTypeAi"))->isHidden());
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("lblControlPitchChannel"))->text(),
             QStringLiteral("1"));
    QVERIFY(view->findChild<QAbstractButton *>(QStringLiteral("rbParameterControlBehavior3"))
                    ->isChecked());
    QVERIFY(view->findChild<QAbstractButton *>(QStringLiteral("rbParameterTailZizeZod2"))
                    ->isChecked());
    QVERIFY(view->findChild<QWidget *>(QStringLiteral("rbParameterTailZizeZod4_2"))
                    ->testAttribute(Qt::WA_ForceDisabled));

    // Every preset of the setup and parameter menus was asked for (menu command, code 3),
    // and every parameter of the unit is in the developer table.
    QSet<QByteArray> presetRequests;
    // Keeps frames with command 7, three data bytes and a first byte of 3. The stored key is the
    // last two bytes, the (menu, point) pair.
    for (const SimRequest &request : m_unit->requests()) {
        if (request.frame.command == 7 && request.frame.data.size() == 3
            && request.frame.data.at(0) == 3)
            presetRequests << request.frame.data.mid(1);
    }
    // Menus 2 and 3 with points 0 to 27 each make 56 pairs, and every pair must have been
    // requested. A failure message names the missing pair in hex.
    for (char menu = 2; menu <= 3; ++menu) {
        for (char point = 0; point <= 27; ++point) {
            const QByteArray asked(QByteArray(1, menu) + char(point));
            QVERIFY2(presetRequests.contains(asked), asked.toHex().constData());
        }
    }
    // Loads the profile again without edits, only for its parameter count. The edit in this test
    // changes values, not the number of parameters.
    const SimProfile profile = SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl50"));
    auto *table = view->findChild<QTableView *>(QStringLiteral("tableViewRnDEEPROM"));
    QCOMPARE(table->model()->rowCount(), profile.application->parameters.size());
}

// skipped is written to parameter 2500. With 0 the gain shows as a number; with 0x4, gains 58, 20
// and -58 are expected to show as banks 1, 2 and 3.
void tst_TYPlusFBLv50Connect::gains_data()
{
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("gain");
    QTest::addColumn<QString>("shown");
    QTest::newRow("normal") << 0 << -12 << "-12 Normal";
    QTest::newRow("bank 1") << 0x4 << 58 << "Flightmode/Bank 1";
    QTest::newRow("bank 2") << 0x4 << 20 << "Flightmode/Bank 2";
    QTest::newRow("bank 3") << 0x4 << -58 << "Flightmode/Bank 3";
}

void tst_TYPlusFBLv50Connect::gains()
{
    QFETCH(int, skipped);
    QFETCH(int, gain);
    QFETCH(QString, shown);
    // Captures by reference; the lambda runs inside connect, while gain and skipped are still in
    // scope.
    QWidget *view = connect([&](SimProfile &profile) {
        profile.application->gain = qint16(gain);
        setParameter(profile, 2500, skipped);
    });
    QVERIFY(view);
    // Polls for up to 10 s until the gain label shows the expected text.
    QTRY_COMPARE_WITH_TIMEOUT(statusLabel(view, "lbl_gyroGain")->text(), shown, 10000);
}

void tst_TYPlusFBLv50Connect::restorePointIsWrittenUnlessChangesArePending()
{
    // Uses the profile unchanged.
    QWidget *view = connect([](SimProfile &) {});
    QVERIFY(view);
    QTemporaryDir folder;
    auto *list = view->findChild<RestorePointListWidget *>();
    // Redirects storage to a folder that belongs to this test, so only points written here are
    // counted.
    list->setCustomStoragePath(folder.path());
    auto *create = view->findChild<QAbstractButton *>(
            QStringLiteral("btnBackupRestoreCreateRestorepoint"));
    // No change is pending at the first click, so exactly one point is written. It carries profile
    // 1 and the unit's firmware version, and the list shows it.
    create->click();
    const QList<RestorePoint> written = RestorePoint::loadAll(folder.path());
    QCOMPARE(written.size(), 1);
    QCOMPARE(int(written.first().profile()), 1);
    QCOMPARE(written.first().firmwareVersion(), QStringLiteral("5.0.4"));
    QCOMPARE(list->findChild<QTableView *>()->model()->rowCount(), 1);

    // A change made in the developer table (current value, column 1) is still on its way to
    // the unit.
    QAbstractItemModel *table
            = view->findChild<QTableView *>(QStringLiteral("tableViewRnDEEPROM"))->model();
    const QModelIndex firstValue = table->index(0, 1);
    // Raises the first row's current value by one, which leaves one entry pending.
    QVERIFY(table->setData(firstValue, firstValue.data().toInt() + 1));
    // The plug-in tells the user in a message box of its own.
    QString told;
    // Polls every 10 ms for a modal message box while the click runs the box's own event loop. It
    // records the text and rejects the box so that click returns.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            told = box->text();
            box->reject();
        }
    });
    closer.start(10);
    create->click();
    // Still only one point: the refused click wrote nothing.
    QCOMPARE(RestorePoint::loadAll(folder.path()).size(), 1);
    QCOMPARE(told,
             QStringLiteral("Save or undo any pending changes before creating a RestorePoint."));
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50Connect)

#include "tst_typlusfblv50connect.moc"
