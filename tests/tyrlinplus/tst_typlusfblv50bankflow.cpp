/*
 * Drives the FBL 5.0 setup page the way a user would, through the loaded plug-in rather than a
 * device built by hand. initTestCase loads the driver and starts a simulated unit whose parameter
 * 2500 is set beforehand. It registers the unit's port so the plug-in's scan finds exactly one
 * device, then waits for that device's first read and setup page. The test functions share that
 * one unit and page and run in declaration order, so bank switching turned on in the first stays
 * on for the rest. Checks read the unit's own state through withState and count the write requests
 * it received.
 */
#include "loadeddriver.h"
#include "serialtestmain.h"
#include "simapplication.h"

#include <simprofileloader.h>
#include <simulatedunit.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The style sheet a frame carries while the option the unit still stores differs from the pending
// choice.
const char PendingFrame[] = ".QFrame { background-color: rgb(225, 235, 255); }";

// Counts only WriteWorking frames, so polls and reads made in the same period do not change the
// result.
int writeRequests(const QList<SimRequest> &requests)
{
    return int(std::count_if(requests.cbegin(), requests.cend(), [](const SimRequest &request) {
        return request.frame.command == SimAppCommand::WriteWorking;
    }));
}

} // namespace

// The parameter banks of an FBL 5.0 unit that the plug-in's scan found, as a user clicks
// through them: each change reaches the unit once, with one write per burst of changes.
class tst_TYPlusFBLv50BankFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void bankSwitchingOpensTheBanks();
    void burstOfChangesIsOneWrite();
    void storedModeMarkedUntilWritten();
    void presetsWrittenAtOnce();

private:
    // Searches below the setup page by object name; a missing name is logged, so the failing check
    // names the widget.
    template<class T = QWidget>
    T *widget(const char *name) const
    {
        T *found = m_page->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("no widget %s", name);
        return found;
    }
    // Reads the unit's stored value rather than the page's, so a check passes only once the write
    // has reached the unit.
    int unitValue(quint16 id);
    // Yields -1 when the unit holds no preset at that menu point.
    int unitPreset(quint8 menu, quint8 point);

    QTemporaryDir m_folder;
    std::unique_ptr<SimulatedUnit> m_unit;
    std::unique_ptr<LoadedDriver> m_plugin;
    QWidget *m_main = nullptr;
    QWidget *m_page = nullptr;
};

void tst_TYPlusFBLv50BankFlow::initTestCase()
{
    m_plugin = std::make_unique<LoadedDriver>();
    QVERIFY2(m_plugin->load(), qPrintable(m_plugin->errorString()));
    SimProfile profile = SimProfileLoader::load(QStringLiteral("tyrlinplus-fbl50"));
    // AttitudeControl and aux without channels of their own, bank switching off.
    for (SimParameter &parameter : profile.application->parameters) {
        // Changed in the profile before the unit starts, so the device's first read already sees
        // it.
        if (parameter.id == 2500)
            parameter.value = 0x09;
    }
    m_unit = std::make_unique<SimulatedUnit>(profile);
    QVERIFY(m_unit->start(m_folder.path()));
    // Without this port the scan would not look at the simulated unit; cleanupTestCase sets the
    // list back to empty.
    LoadedDriver::setExtraPorts({m_unit->portPath()});
    QVERIFY(m_plugin->scan());
    QCOMPARE(m_plugin->devices().size(), 1);
    RotavisDevice *device = m_plugin->devices().first();
    // Null until the device shows a widget containing the setup page.
    const auto setupPage = [device] {
        QWidget *shown = device->currentWidget();
        return shown ? shown->findChild<QWidget *>(QStringLiteral("TYPlusFBLv50EasySetupWidget"))
                     : nullptr;
    };
    // The first read of the parameters and presets done: the page may write.
    QTRY_VERIFY_WITH_TIMEOUT(device->currentState() == RotavisDevice::Ready && setupPage(), 15000);
    m_page = setupPage();
    m_main = device->currentWidget();
    m_main->window()->show();
    // The overview content becomes enabled once the page accepts changes.
    QTRY_VERIFY(widget("frmParameterOverviewContent")->isEnabled());
}

void tst_TYPlusFBLv50BankFlow::cleanupTestCase()
{
    // Removed while the plug-in is still loaded, since the path comes from its driver.
    QDir(m_plugin->driver()->storagePath(QString())).removeRecursively();
    m_plugin.reset();
    m_unit.reset();
    LoadedDriver::setExtraPorts({});
}

int tst_TYPlusFBLv50BankFlow::unitValue(quint16 id)
{
    int value = 0;
    // The unit addresses a parameter by its id.
    m_unit->withState([&](SimUnitState &state) { value = state.parameters().value(id); });
    return value;
}

int tst_TYPlusFBLv50BankFlow::unitPreset(quint8 menu, quint8 point)
{
    int value = -1;
    m_unit->withState([&](SimUnitState &state) {
        value = state.preset(SimMenuPoint{menu, point}).value_or(-1);
    });
    return value;
}

void tst_TYPlusFBLv50BankFlow::bankSwitchingOpensTheBanks()
{
    auto *button = widget<QAbstractButton>("pb_activateBankSwitch");
    QCOMPARE(button->text(), QStringLiteral("Activate"));
    QVERIFY(!widget("frmParameterOverviewContent_3")->isEnabled());
    m_unit->clearRequests();

    button->click();
    // The button stays disabled while its write is under way and comes back once it is done.
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 5000);
    QCOMPARE(unitValue(2500), 0x0D);
    // The switch reaches the unit as a single write, after which the three bank frames open and
    // the notice about bank 2 is hidden.
    QCOMPARE(writeRequests(m_unit->requests()), 1);
    QCOMPARE(button->text(), QStringLiteral("Disable"));
    for (const char *bankContent :
         {"frmParameterOverviewContent_3", "frmParameterOverviewContent_6",
          "fmr_bankSwitchParameters_fm_1"})
        QVERIFY2(widget(bankContent)->isEnabled(), bankContent);
    QVERIFY(widget("frm_paramsBank2NotAccessible")->isHidden());
    // The unit's gyro channel (50) picks the middle bank.
    auto *gyro = m_main->findChild<QLabel *>(QStringLiteral("lbl_gyroGain"));
    QTRY_COMPARE(gyro->text(), QStringLiteral("Flightmode/Bank 2"));
}

void tst_TYPlusFBLv50BankFlow::burstOfChangesIsOneWrite()
{
    m_unit->clearRequests();
    widget<QAbstractButton>("rbParameterSwashPitchingUp2_2")->click();
    widget<QAbstractButton>("rb_50pitch")->click();
    // Two clicks in quick succession must both reach the unit, yet only one write request is
    // counted.
    QTRY_VERIFY_WITH_TIMEOUT(unitValue(11005) == 42 && unitValue(10410) == 500, 5000);
    QCOMPARE(writeRequests(m_unit->requests()), 1);
}

void tst_TYPlusFBLv50BankFlow::storedModeMarkedUntilWritten()
{
    widget<QAbstractButton>("rbParameterAttitudeControl5")->click();
    // The unit still holds mode 0, off: its option is marked while the change waits.
    QCOMPARE(widget("frmParameterOverviewL0")->styleSheet(), QLatin1String(PendingFrame));
    // Only the stored option is marked, not the one just chosen, and the tilt box is enabled at
    // once.
    QCOMPARE(widget("frmParameterOverviewL5")->styleSheet(), QString());
    QVERIFY(widget("sb_attitudeTilt")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(unitValue(10401), 1, 5000);
    // The mark goes away once the unit holds the new value.
    QTRY_COMPARE(widget("frmParameterOverviewL0")->styleSheet(), QString());
}

void tst_TYPlusFBLv50BankFlow::presetsWrittenAtOnce()
{
    auto *style = widget<QAbstractButton>("rbParameterControlBehavior2_3");
    style->click();
    // Read right after the click with no wait: presets reach the unit at once rather than in a
    // later write.
    QCOMPARE(unitPreset(3, 25), 1);
    QVERIFY(style->isChecked());

    // Bank 1's inverted torque precompensation leaves banks 2 and 3 the inverted settings.
    widget<QAbstractButton>("rbParameterTailZizeZod2")->click();
    QCOMPARE(unitPreset(3, 5), 1);
    // The click disables two options of the other banks and leaves a third enabled.
    QVERIFY(!widget("rbParameterTailZizeZod4_2")->isEnabled());
    QVERIFY(!widget("rbParameterTailZizeZod5_3")->isEnabled());
    QVERIFY(widget("rbParameterTailZizeZod2_3")->isEnabled());
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50BankFlow)

#include "tst_typlusfblv50bankflow.moc"
