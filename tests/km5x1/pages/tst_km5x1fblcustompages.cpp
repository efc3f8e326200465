// The KM5x1 ZizeZod and swash-plate mixer pages on a simulated FBL 4.2 unit whose mixer is a
// 120 degree layout at phase 30: the unit's values shown without a write, the status of ids
// 225 and 135 with their Activate buttons, a preset written in one request, and read-backs of
// angles in and outside the spin boxes' range.
#include "checkmarkcontrast.h"
#include "custompagefixture.h"
#include "custompagetables.h"
#include "serialtestmain.h"

#include <km5x1fblcustomswashplatemixerview.h>
#include <km5x1fblcustomzizezodview.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

const char Profile[] = "km5x1-fbl42";

struct ZizezodPage : CustomPageFixture<KM5x1_FBL_CustomZizezodView>
{
    explicit ZizezodPage(const UnitChange &change = {})
        : CustomPageFixture(QString::fromLatin1(Profile), 225, 229, change)
    { }
};

struct MixerPage : CustomPageFixture<KM5x1_FBL_CustomSwashplateMixerView>
{
    explicit MixerPage(const UnitChange &change = {})
        : CustomPageFixture(QString::fromLatin1(Profile), 135, 142, change)
    { }

    QComboBox *presets() const { return child<QComboBox>("cmbCustomSwashplateMixerPreset"); }
    QSpinBox *phase() const { return child<QSpinBox>("sbCustomSwashplateMixerPhaseAngle"); }
    QCheckBox *expert() const { return child<QCheckBox>("chkExpertSetting"); }
    QSpinBox *angle(int servo) const
    {
        return view->findChild<QSpinBox *>(
                QStringLiteral("sbCustomSwashplateMixerServo%1Angle").arg(servo));
    }
    QList<int> unitValues(quint16 first, quint16 last)
    {
        QList<int> values;
        for (quint16 id = first; id <= last; ++id)
            values << unit.unitValue(id);
        return values;
    }
};

using CustomPageTables::withValue;

} // namespace

class tst_KM5x1FBLCustomPages : public QObject
{
    Q_OBJECT

private slots:
    void zizezodShowsTheUnitsValuesWritingNothing();
    void zizezodStatus_data();
    void zizezodStatus();
    void zizezodActivateWrites225Only();
    void mixerIdentificationWritesNothing_data();
    void mixerIdentificationWritesNothing();
    void presetIsOneWrite_data();
    void presetIsOneWrite();
    void mixerStatus_data();
    void mixerStatus();
    void mixerActivateWrites135Only();
    void expertTickIsPlainOnTheBar();
    void angleReadBackWritesNothing_data();
    void angleReadBackWritesNothing();
    void loadedAngleBelowTheRangeStaysAsLoaded_data();
    void loadedAngleBelowTheRangeStaysAsLoaded();
};

void tst_KM5x1FBLCustomPages::zizezodShowsTheUnitsValuesWritingNothing()
{
    ZizezodPage page;
    QVERIFY(page.open());
    QVERIFY(page.child<QRadioButton>("rbCustomZizeZodDirectionNor")->isChecked());
    QCOMPARE(page.child<QSpinBox>("sbCustomZizeZodCollective")->value(), 20);
    QCOMPARE(page.child<QSpinBox>("sbCustomZizeZodCyclic")->value(), -15);
    QCOMPARE(page.child<QSpinBox>("sbCustomZizeZodAsymmetry")->value(), 5);
    QCOMPARE(page.child<QLabel>("lblCustomZizeZodStatus")->text(), QStringLiteral("Inactive"));
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
}

void tst_KM5x1FBLCustomPages::zizezodStatus_data()
{
    CustomPageTables::addStatusRows();
}

void tst_KM5x1FBLCustomPages::zizezodStatus()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    ZizezodPage page(withValue(225, stored));
    QVERIFY(page.open());
    page.unit.data->setValue(225, chosen);
    CustomPageTables::checkStatus(page.view.data(), QStringLiteral("lblCustomZizeZodStatus"),
                                  QStringLiteral("btnCustomZizeZodActivate"));
}

void tst_KM5x1FBLCustomPages::zizezodActivateWrites225Only()
{
    ZizezodPage page;
    QVERIFY(page.open());
    auto *activate = page.child<QPushButton>("btnCustomZizeZodActivate");
    activate->click();
    QCOMPARE(page.child<QLabel>("lblCustomZizeZodStatus")->text(), QStringLiteral("Pending"));
    QVERIFY(page.writeAll());
    QCOMPARE(page.unit.takeWrittenIds(), QList<QList<int>>({{225}}));
    QCOMPARE(page.unit.unitValue(225), qint16(0));
    QCOMPARE(page.child<QLabel>("lblCustomZizeZodStatus")->text(), QStringLiteral("Active"));
    QVERIFY(activate->isHidden());
}

void tst_KM5x1FBLCustomPages::mixerIdentificationWritesNothing_data()
{
    CustomPageTables::addIdentificationRows();
}

// Opening the page shows what the unit holds: no preset is applied, so nothing is pending.
void tst_KM5x1FBLCustomPages::mixerIdentificationWritesNothing()
{
    QFETCH(UnitChange, unit);
    MixerPage page(unit);
    QVERIFY(page.open());
    CustomPageTables::checkIdentification(page.view.data());
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
}

void tst_KM5x1FBLCustomPages::presetIsOneWrite_data()
{
    QTest::addColumn<UnitChange>("unit");
    QTest::addColumn<QList<int>>("written");
    // Of the preset's values 136-142, those that differ from the unit's go in one request.
    QTest::newRow("from 120") << UnitChange() << QList<int>({138, 139});
    QTest::newRow("from mCCPM") << CustomPageTables::mixerLayout(4, 30, 120, 30, 1000, 1000, 0)
                                << QList<int>({136, 138, 139, 142});
}

void tst_KM5x1FBLCustomPages::presetIsOneWrite()
{
    QFETCH(UnitChange, unit);
    MixerPage page(unit);
    QVERIFY(page.open());
    QCOMPARE(page.phase()->value(), 30);
    page.presets()->setCurrentIndex(page.presets()->findText(QStringLiteral("140°")));
    QVERIFY(page.writeAll());
    QFETCH(QList<int>, written);
    QCOMPARE(page.unit.takeWrittenIds(), QList<QList<int>>({written}));
    QCOMPARE(page.unitValues(136, 142), QList<int>({7, 30, 170, 250, 1000, 1000, 1000}));
}

void tst_KM5x1FBLCustomPages::mixerStatus_data()
{
    CustomPageTables::addStatusRows();
}

void tst_KM5x1FBLCustomPages::mixerStatus()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    MixerPage page(withValue(135, stored));
    QVERIFY(page.open());
    page.unit.data->setValue(135, chosen);
    CustomPageTables::checkStatus(page.view.data(),
                                  QStringLiteral("lblCustomSwashplateMixerStatus"),
                                  QStringLiteral("btnCustomSwashplateMixerActivate"));
}

void tst_KM5x1FBLCustomPages::mixerActivateWrites135Only()
{
    MixerPage page;
    QVERIFY(page.open());
    auto *activate = page.child<QPushButton>("btnCustomSwashplateMixerActivate");
    activate->click();
    activate->click();
    QCOMPARE(page.unit.data->pendingEntryCount(), 1);
    QVERIFY(page.writeAll());
    QCOMPARE(page.unit.takeWrittenIds(), QList<QList<int>>({{135}}));
    QCOMPARE(page.unit.unitValue(135), qint16(0));
    QCOMPARE(page.child<QLabel>("lblCustomSwashplateMixerStatus")->text(),
             QStringLiteral("Active"));
    QVERIFY(activate->isHidden());
}

// Whether expert mode is on shows at a glance, whatever colour the form gives the box's text
// on its bar.
void tst_KM5x1FBLCustomPages::expertTickIsPlainOnTheBar()
{
    MixerPage page;
    QVERIFY(page.open());
    const CheckMarkContrast contrast = checkMarkContrast(page.expert());
    QVERIFY2(contrast.isPlain(), qPrintable(contrast.describe()));
}

void tst_KM5x1FBLCustomPages::angleReadBackWritesNothing_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("phase");
    // Servo 1's angle is the phase the presets start from.
    QTest::newRow("servo 1 at 100") << 137 << 100 << 100 << 100;
    // The spin boxes run from 0 to 359: a value beyond is shown as the nearest bound.
    QTest::newRow("servo 1 at 400") << 137 << 400 << 359 << 359;
    QTest::newRow("servo 2 at 400") << 138 << 400 << 359 << 30;
    // The angles are unsigned: the unit's 0xfffb is beyond 359 too.
    QTest::newRow("servo 3 at 0xfffb") << 139 << 0xfffb << 359 << 30;
}

// What the unit reports is shown, never handed back to it.
void tst_KM5x1FBLCustomPages::angleReadBackWritesNothing()
{
    QFETCH(int, id);
    QFETCH(int, value);
    MixerPage page;
    QVERIFY(page.open());
    QVERIFY(page.unit.reread({{quint16(id), value}}));
    QTEST(page.angle(id - 136)->value(), "shown");
    QTEST(page.phase()->value(), "phase");
    QCOMPARE(page.current(quint16(id)), value);
    QCOMPARE(page.unit.data->pendingEntryCount(), 0);
    QCOMPARE(page.unit.takeWrites(), 0);
    QCOMPARE(page.unit.unitValue(quint16(id)), qint16(value));
}

void tst_KM5x1FBLCustomPages::loadedAngleBelowTheRangeStaysAsLoaded_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("servo 1") << 137;
    QTest::newRow("servo 3") << 139;
}

// A value set elsewhere, as a restore point's, is shown as 0 and written as it was set.
void tst_KM5x1FBLCustomPages::loadedAngleBelowTheRangeStaysAsLoaded()
{
    QFETCH(int, id);
    MixerPage page;
    QVERIFY(page.open());
    page.unit.data->setValue(quint16(id), -5);
    QCOMPARE(page.angle(id - 136)->value(), 0);
    QCOMPARE(page.current(quint16(id)), -5);
    QCOMPARE(page.unit.data->pendingEntryCount(), 1);
    QCOMPARE(page.unit.takeWrites(), 0);
}

SERIAL_TEST_MAIN(tst_KM5x1FBLCustomPages)
#include "tst_km5x1fblcustompages.moc"
