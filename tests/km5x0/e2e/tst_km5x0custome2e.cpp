/*
 * Drives the KM5x0 custom subviews of a simulated FBL 4.0 unit found by a scan. Each test opens
 * one subview through openSubview, acts on its widgets by object name, and checks the unit's
 * request log through writes(), where each entry is one write as a map from address to value. init
 * builds a fresh driver and cleanup drops the driver, the units and m_unit, so nothing carries
 * over between tests.
 */
#include <km5x0driver.h>
#include <pageunit.h>
#include <processdriver.h>
#include <scannedsubview.h>
#include <serialtestmain.h>
#include <simulatedunits.h>
#include <subviewmainview.h>
#include <zvdata.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// Addresses on the unit that the expected writes are checked against.
constexpr quint16 ControlBehaviour = 0x1128;
constexpr quint16 AileronRate = 0x112c;
constexpr quint16 TorqueDirection = 0x1174;
// The three swashplate mixer angles, expected together in one write.
constexpr quint16 MixerAngles[] = {0x1048, 0x1049, 0x104a};
// Milliseconds: the scan and first read may take up to 20 s, each awaited write up to 5 s.
const int ReadTimeout = 20000;
const int WriteTimeout = 5000;

// Index of the subview to open, passed as it stands to openScannedSubview.
enum Subview { Mixer = 1, ControlBehave = 2, Zizezod = 3 };

// Builds an expected write in the form writes() returns; a repeated address keeps the later value,
// since QMap::insert replaces.
QMap<quint16, qint16> valuesOf(std::initializer_list<QPair<quint16, qint16>> values)
{
    QMap<quint16, qint16> map;
    for (const auto &value : values)
        map.insert(value.first, value.second);
    return map;
}

} // namespace

// The KM5x0 custom pages in the window of a scanned FBL 4.0 unit: what a user's change sends
// to the unit, and what opening a page sends (nothing).
class tst_KM5x0CustomE2e : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlBehaviourRateAndActivate();
    void torqueDirectionReversed();
    void mixerPresetAtAPhase();
    void unknownMixerOpensInExpertMode();

private:
    // The page of the scanned unit of the kind, shown in its window; null on failure.
    QWidget *openSubview(const QString &kind, Subview index);
    // One entry per write the unit received, in the order sent; it reads m_unit, so it is only
    // meaningful after openSubview succeeded.
    QList<QMap<quint16, qint16>> writes() const { return writtenValues(m_unit->requests()); }

    SimulatedUnits m_units;
    SimulatedUnit *m_unit = nullptr;
    std::unique_ptr<ProcessDriver> m_driver;
};

void tst_KM5x0CustomE2e::init()
{
    m_driver = makeProcessDriver<KM5x0Driver>();
}

void tst_KM5x0CustomE2e::cleanup()
{
    // The driver goes before the simulated units are cleared, and m_unit is reset since the units
    // it named are gone.
    m_driver.reset();
    m_units.clear();
    m_unit = nullptr;
}

QWidget *tst_KM5x0CustomE2e::openSubview(const QString &kind, Subview index)
{
    // m_unit is handed over together with the units; writes() reads the request log of that unit
    // afterwards.
    return openScannedSubview<SubviewMainView>(m_units, *m_driver, kind, index, m_unit,
                                               ReadTimeout);
}

void tst_KM5x0CustomE2e::controlBehaviourRateAndActivate()
{
    QWidget *page = openSubview(QStringLiteral("km5x0-fbl40-custom"), ControlBehave);
    QVERIFY(page);
    auto *status = page->findChild<QLabel *>(QStringLiteral("lblCustomControlBehaveStatus"));
    // Before any change the status reads Inactive.
    QCOMPARE(status->text(), QStringLiteral("Inactive"));

    page->findChild<QSpinBox *>(QStringLiteral("sbCustomRate_Aileron"))->setValue(90);
    // Setting the spin box alone sends one write carrying only the aileron rate.
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 1, WriteTimeout);
    QCOMPARE(writes().first(), valuesOf({{AileronRate, 90}}));

    page->findChild<QAbstractButton *>(QStringLiteral("btnCustomControlBehaveActivate"))->click();
    // Pending shows at once on the click; Active is waited for, after the second write has gone
    // out.
    QCOMPARE(status->text(), QStringLiteral("Pending"));
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 2, WriteTimeout);
    QCOMPARE(writes().last(), valuesOf({{ControlBehaviour, 0}}));
    QTRY_COMPARE(status->text(), QStringLiteral("Active"));
}

void tst_KM5x0CustomE2e::torqueDirectionReversed()
{
    QWidget *page = openSubview(QStringLiteral("km5x0-fbl40-custom"), Zizezod);
    QVERIFY(page);
    page->findChild<QAbstractButton *>(QStringLiteral("rbCustomZizeZodDirectionRev"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 1, WriteTimeout);
    // The reversed direction goes out as -1.
    QCOMPARE(writes().first(), valuesOf({{TorqueDirection, -1}}));
}

// The unit's 120 degree mixer at phase 10 is recognised without a write; 140 degrees turned to
// 300 goes out in one write, a later phase alone moves the three angles.
void tst_KM5x0CustomE2e::mixerPresetAtAPhase()
{
    QWidget *page = openSubview(QStringLiteral("km5x0-fbl40-custom"), Mixer);
    QVERIFY(page);
    auto *presets = page->findChild<QComboBox *>(QStringLiteral("cmbCustomSwashplateMixerPreset"));
    auto *phase = page->findChild<QSpinBox *>(QStringLiteral("sbCustomSwashplateMixerPhaseAngle"));
    // The unit's angles are read as the 120° preset at phase 10, and opening does not write them
    // back.
    QCOMPARE(presets->currentText(), QStringLiteral("120°"));
    QCOMPARE(phase->value(), 10);

    presets->setCurrentIndex(presets->findText(QStringLiteral("140°")));
    // Preset and phase changed one after the other still give a single write.
    phase->setValue(300);
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 1, WriteTimeout);
    const QMap<quint16, qint16> written = writes().first();
    // The expected angles are phase, phase + 140 and phase + 220, modulo 360: 300 gives 300, 80
    // (440 - 360) and 160 (520 - 360).
    QCOMPARE(written.value(MixerAngles[0]), qint16(300));
    QCOMPARE(written.value(MixerAngles[1]), qint16(80));
    QCOMPARE(written.value(MixerAngles[2]), qint16(160));

    phase->setValue(45);
    QTRY_COMPARE_WITH_TIMEOUT(writes().size(), 2, WriteTimeout);
    // The same rule with the 140° preset kept: a phase of 45 gives 45, 185 and 265, all three sent
    // again.
    QCOMPARE(writes().last(),
             valuesOf({{MixerAngles[0], 45}, {MixerAngles[1], 185}, {MixerAngles[2], 265}}));
}

void tst_KM5x0CustomE2e::unknownMixerOpensInExpertMode()
{
    // A unit whose mixer matches no preset.
    QWidget *page = openSubview(QStringLiteral("km5x0-fbl40-customexpert"), Mixer);
    QVERIFY(page);
    // Expert mode is already checked when the page opens.
    QVERIFY(page->findChild<QCheckBox *>(QStringLiteral("chkExpertSetting"))->isChecked());
    QTest::qWait(1500); // longer than the autostore delay
    // Opening alone, even in expert mode, leaves the log empty.
    QVERIFY(writes().isEmpty());
}

SERIAL_TEST_MAIN(tst_KM5x0CustomE2e)
#include "tst_km5x0custome2e.moc"
