// The custom swash-plate mixer and ZizeZod pages of every FBL 3.2-4.2 generation, reached
// as a user reaches them and written to a simulated unit: the unit's layout recognised,
// presets and the phase written in one request each, the custom values put in force, and a
// restore point loaded while the page is open.
#include "pageunit.h"
#include "serialtestmain.h"
#include "typlussetupunit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>


Q_DECLARE_METATYPE(Generation)

namespace {

// Unit keeps its base's constructors and adds navigation to a custom page and bookkeeping of write
// requests.
struct Unit : TYPlusSetupUnit
{
    using TYPlusSetupUnit::TYPlusSetupUnit;

    // Through the setup page's "Custom" link where the generation has its page.
    QWidget *openCustomPage(const char *link, int subview)
    {
        // Where the generation has an EasySetup subview, the page is reached by emitting the named
        // label's linkActivated, as a click would. Otherwise the subview is switched to directly.
        // The caller gets whichever subview is shown afterwards and compares it with the one it
        // expects.
        view->show();
        if (QWidget *setup = view->subview(TYPlusMainView::EasySetup))
            emit setup->findChild<QLabel *>(QLatin1String(link))->linkActivated(QString());
        else
            view->switchSubview(subview);
        return view->shownSubview();
    }
    // The ids of each write request since the last call, in ascending order.
    QList<QList<int>> takeWrittenIds()
    {
        // Each request's addresses have the generation's offset taken off, so the expected ids are
        // the same for every unit. The requests are cleared afterwards, so the next call sees only
        // newer writes.
        const int offset = kind.addressOffset;
        const QList<QList<int>> written = writtenIds(
                sim->requests(), [offset](quint16 address) { return address - offset; });
        sim->clearRequests();
        return written;
    }
};

// On a miss, `in` logs the object name before returning null, so a later crash or failure points
// to the widget that is missing.
template<class T>
T *in(QWidget *page, const char *name)
{
    T *found = page->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("The page has no %s", name);
    return found;
}

// addGenerations gives one data row for each of the four generations, FBL 3.2 to 4.2.
void addGenerations()
{
    QTest::addColumn<Generation>("generation");
    QTest::newRow("FBL 3.2") << Generation::FBLv32;
    QTest::newRow("FBL 4.0") << Generation::FBLv40;
    QTest::newRow("FBL 4.1") << Generation::FBLv41;
    QTest::newRow("FBL 4.2") << Generation::FBLv42;
}

} // namespace

class tst_TYPlusCustomPages : public QObject
{
    Q_OBJECT

private slots:
    void swashplateMixer_data();
    void swashplateMixer();
    void unmatchedLayoutOpensInExpertMode();
    void zizezod_data();
    void zizezod();
    void restorePointWhileOpen_data();
    void restorePointWhileOpen();
};

void tst_TYPlusCustomPages::swashplateMixer_data()
{
    QTest::addColumn<Generation>("generation");
    // The FBL 3.2 unit's layout matches no preset (see below).
    QTest::newRow("FBL 4.0") << Generation::FBLv40;
    QTest::newRow("FBL 4.1") << Generation::FBLv41;
    QTest::newRow("FBL 4.2") << Generation::FBLv42;
}

// Each unit starts on a 120° layout at phase 30. The test checks that opening the page writes
// nothing, then that a preset, the phase and Activate each go out as expected.
void tst_TYPlusCustomPages::swashplateMixer()
{
    QFETCH(Generation, generation);
    Unit unit(generation);
    QVERIFY(unit.start());
    QWidget *page
            = unit.openCustomPage("lblSetupOverviewHCustom", TYPlusMainView::CustomSwashplateMixer);
    QVERIFY(page);
    QCOMPARE(page, unit.view->subview(TYPlusMainView::CustomSwashplateMixer));
    auto *presets = in<QComboBox>(page, "cmbCustomSwashplateMixerPreset");
    auto *phase = in<QSpinBox>(page, "sbCustomSwashplateMixerPhaseAngle");
    QCOMPARE(presets->currentText(), QStringLiteral("120°"));
    QCOMPARE(phase->value(), 30);
    QVERIFY(!in<QCheckBox>(page, "chkExpertSetting")->isChecked());
    QCOMPARE(unit.data->pendingEntryCount(), 0);

    // Of the preset's values 136-142, those that differ from the unit's go in one request.
    presets->setCurrentIndex(presets->findText(QStringLiteral("140°")));
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.takeWrittenIds(), QList<QList<int>>({{138, 139}}));
    QCOMPARE(unit.unitValue(138), qint16(170));
    QCOMPARE(unit.unitValue(139), qint16(250));

    // Phase 10 moves all three angles (10, 10 + 140 = 150, 10 + 220 = 230), and they go out
    // together in one request.
    phase->setValue(10);
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.takeWrittenIds(), QList<QList<int>>({{137, 138, 139}}));
    QCOMPARE(unit.unitValue(137), qint16(10));
    QCOMPARE(unit.unitValue(138), qint16(150));
    QCOMPARE(unit.unitValue(139), qint16(230));

    auto *status = in<QLabel>(page, "lblCustomSwashplateMixerStatus");
    QCOMPARE(status->text(), QStringLiteral("Inactive"));
    // Activate makes id 135 pending at 0, so the status reads Pending until writeAll stores it.
    in<QPushButton>(page, "btnCustomSwashplateMixerActivate")->click();
    QCOMPARE(status->text(), QStringLiteral("Pending"));
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.unitValue(135), qint16(0));
    QCOMPARE(status->text(), QStringLiteral("Active"));

    // The back link's argument is "mainView", yet the test expects the EasySetup subview to be
    // shown.
    emit in<QLabel>(page, "lblBack")->linkActivated(QStringLiteral("mainView"));
    QCOMPARE(unit.view->shownSubview(), unit.view->subview(TYPlusMainView::EasySetup));
}

// FBL 3.2's layout matches no preset. The combo box is left at -1, expert mode is ticked with the
// phase locked, and opening leaves nothing pending and sends nothing.
void tst_TYPlusCustomPages::unmatchedLayoutOpensInExpertMode()
{
    Unit unit(Generation::FBLv32);
    QVERIFY(unit.start());
    QWidget *page
            = unit.openCustomPage("lblSetupOverviewHCustom", TYPlusMainView::CustomSwashplateMixer);
    QVERIFY(page);
    QCOMPARE(in<QComboBox>(page, "cmbCustomSwashplateMixerPreset")->currentIndex(), -1);
    QVERIFY(in<QCheckBox>(page, "chkExpertSetting")->isChecked());
    QVERIFY(!in<QSpinBox>(page, "sbCustomSwashplateMixerPhaseAngle")->isEnabled());
    QCOMPARE(in<QSpinBox>(page, "sbCustomSwashplateMixerServo2Angle")->value(), 135);
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QVERIFY(unit.takeWrittenIds().isEmpty());
}

void tst_TYPlusCustomPages::zizezod_data()
{
    addGenerations();
}

// The direction is id 226, where Rev writes -1, and the asymmetry is id 229. Activate sets id 225
// to 0, as it sets 135 on the mixer page.
void tst_TYPlusCustomPages::zizezod()
{
    QFETCH(Generation, generation);
    Unit unit(generation);
    QVERIFY(unit.start());
    QWidget *page
            = unit.openCustomPage("lblParameterOverviewFCustom", TYPlusMainView::CustomZizezod);
    QVERIFY(page);
    QCOMPARE(page, unit.view->subview(TYPlusMainView::CustomZizezod));
    QVERIFY(in<QRadioButton>(page, "rbCustomZizeZodDirectionNor")->isChecked());
    QCOMPARE(in<QSpinBox>(page, "sbCustomZizeZodCollective")->value(), 20);
    QCOMPARE(in<QSpinBox>(page, "sbCustomZizeZodCyclic")->value(), -15);
    QCOMPARE(in<QSpinBox>(page, "sbCustomZizeZodAsymmetry")->value(), 5);

    in<QRadioButton>(page, "rbCustomZizeZodDirectionRev")->click();
    in<QSpinBox>(page, "sbCustomZizeZodAsymmetry")->setValue(12);
    in<QPushButton>(page, "btnCustomZizeZodActivate")->click();
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.unitValue(225), qint16(0));
    QCOMPARE(unit.unitValue(226), qint16(-1));
    QCOMPARE(unit.unitValue(229), qint16(12));
    QCOMPARE(in<QLabel>(page, "lblCustomZizeZodStatus")->text(), QStringLiteral("Active"));
}

void tst_TYPlusCustomPages::restorePointWhileOpen_data()
{
    addGenerations();
}

// Loading sets its values as one change set; the open page writes nothing of its own.
void tst_TYPlusCustomPages::restorePointWhileOpen()
{
    QFETCH(Generation, generation);
    Unit unit(generation);
    QVERIFY(unit.start());
    QVERIFY(unit.openCustomPage("lblSetupOverviewHCustom", TYPlusMainView::CustomSwashplateMixer));
    // 138 = 45 + 140 and 139 = 45 + 220 are a 140° layout at phase 45. Id 136 is left out of the
    // request, so its value 7 is already on the unit. The page does not lay out a preset again, so
    // the loaded angles go out as they are.
    unit.data->setValues(
            QMap<quint16, qint32>{{136, 7}, {137, 45}, {138, 185}, {139, 265}, {141, 1200}});
    QVERIFY(unit.writeAll());
    QCOMPARE(unit.takeWrittenIds(), QList<QList<int>>({{137, 138, 139, 141}}));
    QCOMPARE(unit.unitValue(138), qint16(185));
    QCOMPARE(unit.unitValue(139), qint16(265));
}

SERIAL_TEST_MAIN(tst_TYPlusCustomPages)
#include "tst_typluscustompages.moc"
