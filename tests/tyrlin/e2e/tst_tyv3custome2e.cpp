/*
 * Opens the Tyrlin v3 custom pages of a simulated firmware 3.0 unit through a new TyrlinDriver per
 * test, and checks the writes the unit records. openSubview scans the unit of the named profile,
 * opens the page by its Subview index and keeps the first listed device; writes() and data() rely
 * on the unit and device being set. Each write is compared as a map from entry id to value, so a
 * test sees exactly which entries one request carried. Waits longer than the store delay show that
 * nothing further goes out.
 */
#include "testpaths.h"

#include <pageunit.h>
#include <processdriver.h>
#include <scannedsubview.h>
#include <serialtestmain.h>
#include <simulatedunits.h>
#include <subviewmainview.h>
#include <tyrlindriver.h>
#include <zvdata.h>
#include <zvdevice.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Entry ids the pages write; the three mixer angles belong to servos 1, 2 and 3 in that order.
constexpr quint16 MixerSelection = 0x1040;
constexpr quint16 ControlBehaviour = 0x1128;
constexpr quint16 AileronRate = 0x112c;
constexpr quint16 TorqueDirection = 0x1174;
constexpr quint16 MixerAngles[] = {0x1048, 0x1049, 0x104a};
// Milliseconds to wait for the scan and page, and for one write to arrive.
const int ReadTimeout = 20000;
const int WriteTimeout = 5000;
// Longer than the data set's automatic store delay.
const int QuietTime = 1500;

// Index of each custom page in the SubviewMainView, as openScannedSubview takes it.
enum Subview { Mixer = 1, ControlBehave = 2, Zizezod = 3 };

// Builds an expected write; a repeated id keeps its last value, because QMap::insert replaces it.
QMap<quint16, qint16> valuesOf(std::initializer_list<QPair<quint16, qint16>> values)
{
    QMap<quint16, qint16> map;
    for (const auto &value : values)
        map.insert(value.first, value.second);
    return map;
}

// Looks a child up by object name, logs the name when it is missing and then returns null.
template<class T>
T *child(QWidget *page, const char *name)
{
    T *found = page->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("The page has no %s", name);
    return found;
}

} // namespace

// The Tyrlin v3 custom pages in the window of a scanned firmware 3.0 unit: what a user's
// change sends to the unit, what opening a page sends (nothing), a restore-style load and a
// language change while a page is open.
class tst_TYv3CustomE2e : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlBehaviourRateAndActivate();
    void monitorsFollowTheirBoxes();
    void zizezodRangesAndReverse();
    void mixerOpensWritingNothing_data();
    void mixerOpensWritingNothing();
    void mixerPresetAtAPhaseThenPhaseAlone();
    void loadedLayoutWritesOnlyItself();
    void germanKeepsTheStatus();

private:
    // The page of the scanned unit of the kind, shown in its window; null on failure.
    QWidget *openSubview(const QString &kind, Subview index);
    // Values the unit received, one map per write request as writtenValues groups them.
    QList<QMap<quint16, qint16>> writes() const { return writtenValues(m_unit->requests()); }
    // Needs m_device, which only a successful openSubview sets.
    ZVData *data() const { return m_device->findChild<ZVData *>(); }

    // m_unit and m_device point into m_units and m_driver and are cleared in cleanup along with
    // them.
    SimulatedUnits m_units;
    SimulatedUnit *m_unit = nullptr;
    ZVDevice *m_device = nullptr;
    std::unique_ptr<ProcessDriver> m_driver;
};

void tst_TYv3CustomE2e::init()
{
    // A new driver per test, so no device from an earlier test is still listed.
    m_driver = makeProcessDriver<TyrlinDriver>();
}

void tst_TYv3CustomE2e::cleanup()
{
    // The driver goes first, so its devices are gone before the simulated units they talk to.
    m_driver.reset();
    m_units.clear();
    m_unit = nullptr;
    m_device = nullptr;
}

QWidget *tst_TYv3CustomE2e::openSubview(const QString &kind, Subview index)
{
    QWidget *page = openScannedSubview<SubviewMainView>(m_units, *m_driver, kind, index, m_unit,
                                                        ReadTimeout);
    // The device is taken only once a page exists; a failed open leaves m_device null.
    if (page)
        m_device = qobject_cast<ZVDevice *>(m_driver->devices().first());
    return page;
}

void tst_TYv3CustomE2e::controlBehaviourRateAndActivate()
{
    QWidget *page = openSubview(QStringLiteral("tyrlin-fbl30-custom"), ControlBehave);
    QVERIFY(page);
    auto *status = child<QLabel>(page, "lblCustomControlBehaveStatus");
    QCOMPARE(status->text(), QStringLiteral("Inactive"));

    // One box change reaches the unit as a single write of that entry after the store delay.
    child<QSpinBox>(page, "sbCustomRate_Aileron")->setValue(90);
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 1, WriteTimeout);
    QCOMPARE(writes().first(), valuesOf({{AileronRate, 90}}));

    // Activating shows Pending at once and turns Active only after the unit has received
    // ControlBehaviour 0.
    child<QAbstractButton>(page, "btnCustomControlBehaveActivate")->click();
    QCOMPARE(status->text(), QStringLiteral("Pending"));
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 2, WriteTimeout);
    QCOMPARE(writes().last(), valuesOf({{ControlBehaviour, 0}}));
    QTRY_COMPARE(status->text(), QStringLiteral("Active"));
}

// The unit's collective expo of -50 is drawn as it is; a rate above 100 is drawn as 100.
void tst_TYv3CustomE2e::monitorsFollowTheirBoxes()
{
    // The collexpo profile opens with the collective expo at -50.
    QWidget *page = openSubview(QStringLiteral("tyrlin-fbl30-collexpo"), ControlBehave);
    QVERIFY(page);
    QCOMPARE(child<QSpinBox>(page, "sbCustomExpo_Collective")->value(), -50);
    QCOMPARE(child<QObject>(page, "zvMonitor_5")->property("exponentialRate1"), QVariant(-50));
    QCOMPARE(child<QLabel>(page, "lblCustomControlBehaveStatus")->text(),
             QStringLiteral("Active"));
    child<QSpinBox>(page, "sbCustomRate_Elevator")->setValue(120);
    // The elevator monitor clamps the gain: 120 in the box is drawn as 100.
    QCOMPARE(child<QObject>(page, "zvMonitor_6")->property("linearGain1"), QVariant(100));
    child<QSpinBox>(page, "sbCustomExpo_Rudder")->setValue(60);
    QCOMPARE(child<QObject>(page, "zvMonitor_3")->property("exponentialRate1"), QVariant(60));
}

// Ranges, defaults and tool tips come from the unit's definitions; the bars follow.
void tst_TYv3CustomE2e::zizezodRangesAndReverse()
{
    QWidget *page = openSubview(QStringLiteral("tyrlin-fbl30-custom"), Zizezod);
    QVERIFY(page);
    // Collective: a maximum of 80, a default of 40 in the tip, and 25 read from the unit.
    auto *collective = child<QSpinBox>(page, "sbCustomZizeZodCollective");
    QCOMPARE(collective->maximum(), 80);
    QCOMPARE(collective->value(), 25);
    QCOMPARE(collective->toolTip(), QStringLiteral("Value: 0 - 80 (default: 40)"));
    auto *asymmetry = child<QSpinBox>(page, "sbCustomZizeZodAsymmetry");
    QCOMPARE(asymmetry->minimum(), -20);
    QCOMPARE(asymmetry->toolTip(), QStringLiteral("Value: -20 - 20 (default: 0)"));
    QCOMPARE(child<QProgressBar>(page, "pbCustomZizeZodAsymmetry")->minimum(), -20);
    QCOMPARE(child<QProgressBar>(page, "pbCustomZizeZodCyclic")->value(), 35);
    QVERIFY(child<QAbstractButton>(page, "rbCustomZizeZodDirectionNor")->isChecked());

    // Reverse is written as -1 to TorqueDirection.
    child<QAbstractButton>(page, "rbCustomZizeZodDirectionRev")->click();
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 1, WriteTimeout);
    QCOMPARE(writes().first(), valuesOf({{TorqueDirection, -1}}));
    // The asymmetry bar follows its box at once, showing -7 with no wait.
    asymmetry->setValue(-7);
    QCOMPARE(child<QProgressBar>(page, "pbCustomZizeZodAsymmetry")->value(), -7);
}

void tst_TYv3CustomE2e::mixerOpensWritingNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("expert");
    // Columns: the profile, the preset text shown, the phase angle shown and whether expert is
    // ticked.
    QTest::newRow("120 degrees turned by 30") << "tyrlin-fbl30-custom" << "120°" << 30 << false;
    // Servo 3 at 90 % still matches "120°", whose ratio 3 is not compared; its 100 % is not
    // written back.
    QTest::newRow("servo 3 at 90 %") << "tyrlin-fbl30-custom900" << "120°" << 0 << false;
    // An unmatched layout leaves the preset box empty and ticks expert.
    QTest::newRow("no preset") << "tyrlin-fbl30-customexpert" << "" << 0 << true;
}

void tst_TYv3CustomE2e::mixerOpensWritingNothing()
{
    QFETCH(QString, kind);
    QWidget *page = openSubview(kind, Mixer);
    QVERIFY(page);
    QTEST(child<QComboBox>(page, "cmbCustomSwashplateMixerPreset")->currentText(), "preset");
    QTEST(child<QSpinBox>(page, "sbCustomSwashplateMixerPhaseAngle")->value(), "phase");
    QTEST(child<QCheckBox>(page, "chkExpertSetting")->isChecked(), "expert");
    // Opening the page must queue no entry, and after a wait past the store delay the unit must
    // have received none.
    QCOMPARE(data()->pendingEntryCount(), 0);
    QTest::qWait(QuietTime);
    QVERIFY(writes().isEmpty());
}

// "90°" at phase 300 goes out in one write; a later phase alone moves the three angles.
void tst_TYv3CustomE2e::mixerPresetAtAPhaseThenPhaseAlone()
{
    QWidget *page = openSubview(QStringLiteral("tyrlin-fbl30-custom"), Mixer);
    QVERIFY(page);
    auto *presets = child<QComboBox>(page, "cmbCustomSwashplateMixerPreset");
    auto *phase = child<QSpinBox>(page, "sbCustomSwashplateMixerPhaseAngle");
    // The phase goes in before the preset, so the preset is laid out at 300.
    phase->setValue(300);
    presets->setCurrentIndex(presets->findText(QStringLiteral("90°")));
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 1, WriteTimeout);
    const QMap<quint16, qint16> written = writes().first();
    // 90° puts servos 2 and 3 at 90 and 270 past servo 1, modulo 360: 300 stays, 390 gives 30 and
    // 570 gives 210.
    QCOMPARE(written.value(MixerAngles[0]), qint16(300));
    QCOMPARE(written.value(MixerAngles[1]), qint16(30));
    QCOMPARE(written.value(MixerAngles[2]), qint16(210));

    // A new phase keeps the offsets: 45, 135 and 315, again in one write.
    phase->setValue(45);
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 2, WriteTimeout);
    QCOMPARE(writes().last(),
             valuesOf({{MixerAngles[0], 45}, {MixerAngles[1], 135}, {MixerAngles[2], 315}}));
}

// Another layout set at once, as loading a restore point sets it: the unit receives that
// layout, not servos 2 and 3 turned along from the shown preset.
void tst_TYv3CustomE2e::loadedLayoutWritesOnlyItself()
{
    QWidget *page = openSubview(QStringLiteral("tyrlin-fbl30-custom"), Mixer);
    QVERIFY(page);
    // All three angles change in one call, as a restore point loads them.
    data()->setValues(
            {{MixerAngles[0], 200}, {MixerAngles[1], 10}, {MixerAngles[2], 100}});
    // The phase box shows servo 1's angle.
    QCOMPARE(child<QSpinBox>(page, "sbCustomSwashplateMixerPhaseAngle")->value(), 200);
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 1, WriteTimeout);
    QCOMPARE(writes().first(),
             valuesOf({{MixerAngles[0], 200}, {MixerAngles[1], 10}, {MixerAngles[2], 100}}));
    // A second wait past the store delay shows that no follow-up write turns servos 2 and 3.
    QTest::qWait(QuietTime);
    QCOMPARE(writes().size(), 1);
}

// The form puts "Status" back; the page shows the unit's state again, in German.
void tst_TYv3CustomE2e::germanKeepsTheStatus()
{
    QWidget *page = openSubview(QStringLiteral("tyrlin-fbl30-custom"), Mixer);
    QVERIFY(page);
    auto *status = child<QLabel>(page, "lblCustomSwashplateMixerStatus");
    QCOMPARE(status->text(), QStringLiteral("Active"));
    QTranslator german;
    // TYRLIN_CATALOGUE names the German translation file under the build folder.
    QVERIFY(german.load(buildPath(QStringLiteral(TYRLIN_CATALOGUE))));
    QCoreApplication::installTranslator(&german);
    // The application posts the change to its windows.
    QTRY_COMPARE(status->text(), QStringLiteral("Aktiv"));
    QCOMPARE(child<QLabel>(page, "label_73")->text(),
             QStringLiteral("Setup: Eigener Taumelscheibenmischer"));
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(status->text(), QStringLiteral("Active"));
    // The status keeps its green colour through both language changes.
    QCOMPARE(status->styleSheet(), QStringLiteral("color: rgb(0, 192, 0);"));
    // The language changes sent nothing: no entry waits and the mixer selection is still 0.
    QVERIFY(!data()->pendingEntryCount());
    QCOMPARE(data()->entryById(MixerSelection).value(), 0);
}

SERIAL_TEST_MAIN(tst_TYv3CustomE2e)
#include "tst_tyv3custome2e.moc"
