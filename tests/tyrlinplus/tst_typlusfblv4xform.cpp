/*
 * Builds the FBL 4.1 and 4.2 easy-setup forms on a page that records its by-name slot calls, then
 * checks their widgets, button groups, texts, translations, signal wiring, focus order and help
 * texts against fixture files and fixed lists. initTestCase starts the service and builds one form
 * of each kind into m_forms; checks that only read a form use those through readOnlyForm. Checks
 * that click, type, retranslate or install translators build a fresh form with buildForm, so the
 * shared forms never change. Most checks run once per form through the "form" column that
 * addFormRows or the fixture helpers add.
 */
#include "formfixture.h"
#include "messagecapture.h"
#include "servicefixture.h"
#include "testpaths.h"
#include "typlussetupforms.h"
#include "widgettestcase.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using namespace FormCheck;

namespace {

// The page widget as the pages make it: it carries the pages' by-name slots and
// records the calls.
class SlotProbe : public QWidget
{
    Q_OBJECT

public:
    // Every recorded call in the order it came; a freshly built form must leave it empty, because
    // no slot may fire while setupUi runs.
    QStringList calls;

protected:
    // Protected so that SlotProbe42 can record its extra slot the same way.
    void record(const QString &call) { calls << call; }

private slots:
    // The slots follow the on_<object>_<signal> naming that setupUi's connectSlotsByName matches.
    // A link slot records the link text itself, so oneClickOneCall can emit "customZizeZod" on
    // lblParameterOverviewFCustom and expect exactly that string.
    void on_lblCustomizeDevice_linkActivated(QString link) { record(link); }
    void on_tabWidget_currentChanged() { record(QStringLiteral("tab")); }
    // Every button-group slot goes through clicked, which records the group and the button, so a
    // button placed in the wrong group shows up by name.
    void on_btnGrpSetupOverviewA_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpSetupOverviewB_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_sbSetupSwashFrequCustomVal_valueChanged(int) { changed(); }
    void on_btnGrpSetupOverviewC_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_sbSetupTailPulseCustomVal_valueChanged(int) { changed(); }
    void on_btnGrpSetupOverviewD_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_sbSetupTailFrequCustomVal_valueChanged(int) { changed(); }
    void on_btnGrpSetupOverviewF_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpSetupOverviewH_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_lblSetupOverviewHCustom_linkActivated(QString link) { record(link); }
    void on_btnGrpSetupOverviewI_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpSetupOverviewM_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpSetupOverviewN_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewB_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewC_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewD_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewE_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewF_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewG_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewH_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewI_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewJ_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewK_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewL_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_lblParameterOverviewBCustom_linkActivated(QString link) { record(link); }
    void on_lblParameterOverviewFCustom_linkActivated(QString link) { record(link); }
    void on_sbParameterSwashPitchingUpCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterTailHeadinglockGainCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterStickDeadbandCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterCyclicResponseCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterPitchBoostCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterInitialSpoolupRateCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterBailoutSpoolupCustomVal_valueChanged(int) { changed(); }
    void on_btnGrpGovernorOverviewE_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpGovernorOverviewF_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_cmbGovernorF_currentIndexChanged(int) { changed(); }
    void on_cmbGovernorGH_currentIndexChanged(int) { changed(); }
    void on_lineEditCustomGearRatio_editingFinished() { changed(); }
    // The three gain spin boxes record what their progress bar shows at the moment the page's slot
    // runs, which is what barFollowsItsSpinBoxBeforeThePage checks.
    void on_sbCustomFFThrust_valueChanged(int) { gainChanged("pbCustomFFThrust"); }
    void on_sbCustomFFCyclic_valueChanged(int) { gainChanged("pbCustomFFCyclic"); }
    void on_sbCustomPGain_valueChanged(int) { gainChanged("pbCustomPGain"); }
    void on_sbMaximumTilt_valueChanged(int) { changed(); }
    void on_cbApplyMorePitch_clicked(bool) { changed(); }
    void on_cbNoStickInput_clicked(bool) { changed(); }
    void on_cbPitchLock_clicked(bool) { changed(); }
    void on_btnBackupRestoreCreateRestorepoint_clicked() { changed(); }
    void on_btnUpdateFirmwareUpdateFromFile_clicked() { changed(); }
    void on_btnRnDResetToApplication_clicked() { changed(); }
    void on_btnRnDResetToBootloader_clicked() { changed(); }
    void on_btnRnDResetToApplicationWithFactoryDefaults_clicked() { changed(); }
    void on_btnRnDReloadEeprom_clicked() { changed(); }

private:
    // Reached only through a button group's buttonClicked signal, so sender() is the group;
    // clicking rbSetupSwashServoDir1 records "btnGrpSetupOverviewI rbSetupSwashServoDir1".
    void clicked(QAbstractButton *button)
    {
        record(sender()->objectName() + ' ' + button->objectName());
    }
    // For spin boxes, combo boxes, check boxes, buttons and the line edit, only the sender's name
    // is recorded, whatever value the signal carried.
    void changed() { record(sender()->objectName()); }
    // The page's slot of a gain spin box sees what the bar shows by then.
    void gainChanged(const char *bar)
    {
        // findChild searches the whole page, so the bar may sit in any frame or tab; the name
        // passed in must name a progress bar on the form.
        auto *progress = findChild<QProgressBar *>(QLatin1String(bar));
        // With setValue(42) this records "sbCustomFFThrust 42" only if the bar already took the
        // new value before this slot ran.
        record(QStringLiteral("%1 %2").arg(sender()->objectName()).arg(progress->value()));
    }
};

// The FBL 4.2 page has one slot more.
class SlotProbe42 : public SlotProbe
{
    Q_OBJECT

private slots:
    // The soft-start check box exists only on the 4.2 form, so its slot lives here; on the base
    // probe, connectSlotsByName would warn about a slot with no matching widget when building the
    // 4.1 form, and everySlotFindsItsWidget fails on any warning.
    void on_cb_noSoftstart_clicked(bool) { record(QStringLiteral("cb_noSoftstart")); }
};

// One of the two forms built on its page.
struct BuiltForm
{
    // Owns the page; the form's widgets, layouts and button groups are its children and go with
    // it.
    std::unique_ptr<SlotProbe> page;
    // Calls retranslateUi on the same page, as a language change would.
    std::function<void()> retranslate;
};

// "41" builds the 4.1 form on the base probe; any other string builds the 4.2 form on SlotProbe42.
// The Ui object is held by a shared_ptr that the retranslate closure captures, so it outlives this
// function; the captured raw page pointer stays valid while built.page lives, since moving the
// unique_ptr out keeps the same widget.
BuiltForm buildForm(const QString &form)
{
    BuiltForm built;
    if (form == QLatin1String("41")) {
        built.page = std::make_unique<SlotProbe>();
        auto ui = std::make_shared<Ui_TYPlusFBLv41EasySetupWidget>();
        ui->setupUi(built.page.get());
        built.retranslate = [ui, page = built.page.get()] {
            ui->retranslateUi(page);
        };
    } else {
        built.page = std::make_unique<SlotProbe42>();
        auto ui = std::make_shared<Ui_TYPlusFBLv42EasySetupWidget>();
        ui->setupUi(built.page.get());
        built.retranslate = [ui, page = built.page.get()] {
            ui->retranslateUi(page);
        };
    }
    return built;
}

// contextOf("42") gives "TYPlusFBLv42EasySetupWidget", used both as the translation context and as
// the name setupUi gives an unnamed page.
QString contextOf(const QString &form)
{
    return QStringLiteral("TYPlusFBLv%1EasySetupWidget").arg(form);
}

// Pairs the form with the "4x" tag that contract_data and texts_data also pass, for the fixture
// helpers that take a FixtureForms.
FixtureForms fixtureForms(const QString &form)
{
    return {form, QStringLiteral("4x")};
}

// Walks the focus chain from first and collects the names of widgets that take Tab focus. Unnamed
// widgets and Qt's internal "qt_" children are skipped, and the starting widget counts if it
// qualifies. The walk stops once count names are collected.
QStringList focusChain(QWidget *first, int count)
{
    QStringList chain;
    for (QWidget *widget = first; chain.size() < count; widget = widget->nextInFocusChain()) {
        const bool own = !widget->objectName().isEmpty()
                && !widget->objectName().startsWith(QLatin1String("qt_"));
        if (own && (widget->focusPolicy() & Qt::TabFocus))
            chain << widget->objectName();
    }
    return chain;
}

// The order of these forms is the order of the data rows built from them.
const QStringList Forms = {QStringLiteral("41"), QStringLiteral("42")};

// One "form" column with a row for each form, named "FBL 4.1" and "FBL 4.2".
void addFormRows()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("FBL 4.1") << QStringLiteral("41");
    QTest::newRow("FBL 4.2") << QStringLiteral("42");
}

} // namespace

class tst_TYPlusFBLv4xForm : public WidgetTestCase
{
    Q_OBJECT

public:
    // QTEST_MAIN calls this before the application object exists. It registers the forms'
    // resources so that pictures such as ":/TYPlus/Resources/png/mid/archive.png" load.
    static void initMain()
    {
        WidgetTestCase::initMain();
        TYPlusSetupForms::initResources();
    }

private slots:
    // Starts the service, then builds the shared forms.
    void initTestCase();
    // The forms go while the service they talk to still runs.
    void cleanupTestCase() { m_forms.clear(); }
    void formNameOnlyForAnUnnamedPage_data() { addFormRows(); }
    void formNameOnlyForAnUnnamedPage();
    void inventory_data() { addFormRows(); }
    void inventory();
    void buttonGroups_data() { addFormRows(); }
    void buttonGroups();
    void contract_data();
    void contract();
    void texts_data();
    void texts();
    void markingTranslatorChangesExactlyTheTranslatableTexts_data() { addFormRows(); }
    void markingTranslatorChangesExactlyTheTranslatableTexts();
    void everySlotFindsItsWidget_data() { addFormRows(); }
    void everySlotFindsItsWidget();
    void oneClickOneCall_data() { addFormRows(); }
    void oneClickOneCall();
    void barFollowsItsSpinBoxBeforeThePage_data();
    void barFollowsItsSpinBoxBeforeThePage();
    void comboItems_data() { addFormRows(); }
    void comboItems();
    void gearRatioFieldTakesTwoDigitsEachSide_data() { addFormRows(); }
    void gearRatioFieldTakesTwoDigitsEachSide();
    void governorFocusOrder_data() { addFormRows(); }
    void governorFocusOrder();
    void expertFocusOrder_data();
    void expertFocusOrder();
    void softStartOptionIsRaisedLast();
    void retranslateResetsTextsAndKeepsPictures_data() { addFormRows(); }
    void retranslateResetsTextsAndKeepsPictures();
    void germanCatalogueTranslatesEveryText_data() { addFormRows(); }
    void germanCatalogueTranslatesEveryText();
    void germanGovernorTexts_data();
    void germanGovernorTexts();
    void fbl42HelpTextFrames_data();
    void fbl42HelpTextFrames();
    void fbl42HelpTextsKeepTheirQuotedSentences_data();
    void fbl42HelpTextsKeepTheirQuotedSentences();
    void regeneratedFormsAreTheCommittedOnes();

private:
    // One form of each kind for the checks that only read it.
    QWidget *readOnlyForm(const QString &form) { return m_forms.at(form).page.get(); }

    // The online-content widget of the forms talks to this service.
    ServiceFixture m_service;
    // Keyed by form name ("41", "42"). Declared after m_service, so even without cleanupTestCase
    // it would be destroyed before the service.
    std::map<QString, BuiltForm> m_forms;
};

void tst_TYPlusFBLv4xForm::initTestCase()
{
    // Started before any form is built, so the forms' online-content widget finds the service from
    // the start.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
    for (const QString &form : Forms)
        m_forms.emplace(form, buildForm(form));
}

// setupUi names the page after the form's context only when the page has no name yet. The fixed
// sizes are 1172 by 912 for 4.1 and 1067 by 551 for 4.2.
void tst_TYPlusFBLv4xForm::formNameOnlyForAnUnnamedPage()
{
    QFETCH(QString, form);
    BuiltForm unnamed = buildForm(form);
    QCOMPARE(unnamed.page->objectName(), contextOf(form));
    QCOMPARE(unnamed.page->size(),
             form == QLatin1String("41") ? QSize(1172, 912) : QSize(1067, 551));
    QCOMPARE(unnamed.page->windowModality(), Qt::WindowModal);

    // A plain QWidget has no on_ slots, so building the 4.2 form on it connects nothing and only
    // its name is checked.
    QWidget named;
    named.setObjectName(QStringLiteral("page"));
    Ui_TYPlusFBLv42EasySetupWidget ui;
    ui.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("page"));
}

void tst_TYPlusFBLv4xForm::inventory()
{
    QFETCH(QString, form);
    // Empty means the form's widgets match the inventory fixture for this form; otherwise each
    // entry names a difference.
    const QStringList wrong = inventoryFaults(
            readOnlyForm(form), QStringLiteral("fbl4x-inventory.txt"), fixtureForms(form));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

// The groups hang on the page in the order set-up makes them, each numbering
// its buttons itself in the order they were added; no button starts checked.
void tst_TYPlusFBLv4xForm::buttonGroups()
{
    QFETCH(QString, form);
    QWidget *page = readOnlyForm(form);
    QStringList expectedGroups;
    QStringList groups;
    // children() lists only direct children in creation order, so this catches both a group
    // parented elsewhere and a group made in another order.
    for (QObject *child : page->children()) {
        if (qobject_cast<QButtonGroup *>(child))
            groups << child->objectName();
    }
    // Each fixture line gives a group's name, then its buttons separated by spaces, in the order
    // buttonGroupFault expects them.
    for (const QStringList &line : readFixture(QStringLiteral("fbl4x-groups.txt"), 2, ' ')) {
        expectedGroups << line.value(0);
        const QString fault = buttonGroupFault(page, line.value(0), line.value(1).split(' '));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // Comparing the whole list also fails on a group on the page that the fixture does not name.
    QCOMPARE(groups, expectedGroups);
}

void tst_TYPlusFBLv4xForm::contract_data()
{
    // One row per fixture entry and form, each carrying a FormContract entry.
    addContractRows(QStringLiteral("fbl4x-contract.txt"), Forms, QStringLiteral("4x"));
}

void tst_TYPlusFBLv4xForm::contract()
{
    QFETCH(QString, form);
    QFETCH(FormContract, entry);
    const QString fault = contractFault(readOnlyForm(form), entry);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_TYPlusFBLv4xForm::texts_data()
{
    addTextRows(QStringLiteral("fbl4x-texts.txt"), Forms, QStringLiteral("4x"));
}

void tst_TYPlusFBLv4xForm::texts()
{
    QFETCH(QString, form);
    QFETCH(FormText, entry);
    // shownText reads the named property of the named object as the form shows it.
    QCOMPARE(shownText(readOnlyForm(form), entry.object, entry.property), entry.text);
}

// Under a translator that marks what it translates, exactly the listed texts
// carry the marks, and every lookup is in the form's own context.
void tst_TYPlusFBLv4xForm::markingTranslatorChangesExactlyTheTranslatableTexts()
{
    QFETCH(QString, form);
    MarkingTranslator marker;
    RecordingTranslator recorder;
    // Qt asks the most recently installed translator first, so the recorder sees each lookup
    // before the marker does.
    QCoreApplication::installTranslator(&marker);
    QCoreApplication::installTranslator(&recorder);
    BuiltForm built = buildForm(form);
    // Both are removed right after the build, so later forms are built untranslated.
    QCoreApplication::removeTranslator(&recorder);
    QCoreApplication::removeTranslator(&marker);

    const QStringList faults = markFaults(built.page.get(), QStringLiteral("fbl4x-translated.txt"),
                                          fixtureForms(form));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    // The outside widgets look their own texts up; the form's are all in its context.
    for (const QString &context : contextsOf(recorder.lookups)) {
        // Only contexts starting with "TYPlus" are the form's own; the others come from outside
        // widgets and are not checked.
        if (context.startsWith(QLatin1String("TYPlus")))
            QCOMPARE(context, contextOf(form));
    }
    // The gear-ratio field's input mask refuses the marks; its text is looked up.
    QVERIFY(recorder.lookups.contains(qMakePair(contextOf(form), QStringLiteral("9.50"))));
}

void tst_TYPlusFBLv4xForm::everySlotFindsItsWidget()
{
    QFETCH(QString, form);
    // Collects the warnings issued while the form is built, including connectSlotsByName's warning
    // for a slot whose widget or signal the form lacks.
    MessageCapture messages;
    BuiltForm built = buildForm(form);
    // A row or slot whose widget the form lacks fails here by name.
    QVERIFY2(messages.warnings().isEmpty(), messages.warningText().constData());
    QCOMPARE(built.page->calls, QStringList());
}

// Each action must reach exactly one slot once: a button in two groups, or a slot connected twice,
// would add an entry to the list.
void tst_TYPlusFBLv4xForm::oneClickOneCall()
{
    QFETCH(QString, form);
    BuiltForm built = buildForm(form);
    SlotProbe *page = built.page.get();
    page->findChild<QAbstractButton *>(QStringLiteral("rbSetupSwashServoDir1"))->click();
    page->findChild<QAbstractButton *>(QStringLiteral("rbParameterStickDeadband3"))->click();
    page->findChild<QAbstractButton *>(QStringLiteral("rbGearRatioPreset"))->click();
    // A check box's clicked signal reaches changed, which records just "cbPitchLock".
    page->findChild<QAbstractButton *>(QStringLiteral("cbPitchLock"))->click();
    page->findChild<QLabel *>(QStringLiteral("lblParameterOverviewFCustom"))
            ->linkActivated(QStringLiteral("customZizeZod"));
    // currentChanged fires only when the index really changes; the expected "tab" entry shows that
    // the fresh form does not start on tab 3.
    page->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(3);
    QCOMPARE(page->calls,
             QStringList({"btnGrpSetupOverviewI rbSetupSwashServoDir1",
                          "btnGrpParameterOverviewE rbParameterStickDeadband3",
                          "btnGrpGovernorOverviewF rbGearRatioPreset", "cbPitchLock",
                          "customZizeZod", "tab"}));
}

// Six rows, one per form and gain, named like "41 FFThrust"; each pairs sbCustom<gain> with
// pbCustom<gain>.
void tst_TYPlusFBLv4xForm::barFollowsItsSpinBoxBeforeThePage_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<QString>("bar");
    for (const QString &form : Forms) {
        for (const char *gain : {"FFThrust", "FFCyclic", "PGain"}) {
            QTest::addRow("%s %s", qPrintable(form), gain)
                    << form << QStringLiteral("sbCustom%1").arg(QLatin1String(gain))
                    << QStringLiteral("pbCustom%1").arg(QLatin1String(gain));
        }
    }
}

void tst_TYPlusFBLv4xForm::barFollowsItsSpinBoxBeforeThePage()
{
    QFETCH(QString, form);
    QFETCH(QString, spinBox);
    QFETCH(QString, bar);
    BuiltForm built = buildForm(form);
    // setValue(42) emits valueChanged once; Qt calls slots in the order they were connected, so
    // "sbCustomFFThrust 42" shows that the form's spin-box-to-bar connection is made before
    // connectSlotsByName connects the page's slot.
    built.page->findChild<QSpinBox *>(spinBox)->setValue(42);
    QCOMPARE(built.page->calls, QStringList{spinBox + QLatin1String(" 42")});
}

void tst_TYPlusFBLv4xForm::comboItems()
{
    QFETCH(QString, form);
    QWidget *page = readOnlyForm(form);
    // cmbGovernorF must hold "8" to "14", seven items of 8 plus their index.
    auto *integers = page->findChild<QComboBox *>(QStringLiteral("cmbGovernorF"));
    auto *hundredths = page->findChild<QComboBox *>(QStringLiteral("cmbGovernorGH"));
    QCOMPARE(integers->count(), 7);
    for (int index = 0; index < integers->count(); ++index)
        QCOMPARE(integers->itemText(index), QString::number(8 + index));
    // Only the count and the two named items of cmbGovernorGH are checked: "05" at index 1 and
    // "95" at index 19.
    QCOMPARE(hundredths->count(), 20);
    QCOMPARE(hundredths->itemText(1), QStringLiteral("05"));
    QCOMPARE(hundredths->itemText(19), QStringLiteral("95"));
}

void tst_TYPlusFBLv4xForm::gearRatioFieldTakesTwoDigitsEachSide()
{
    QFETCH(QString, form);
    BuiltForm built = buildForm(form);
    auto *ratio = built.page->findChild<QLineEdit *>(QStringLiteral("lineEditCustomGearRatio"));
    // Clearing first removes the default text, so the typed keys alone decide the result.
    ratio->clear();
    // The input mask fills the two places before the point with "1" and "2", steps over the point,
    // and puts "3" after it, giving "12.3".
    QTest::keyClicks(ratio, QStringLiteral("123"));
    QCOMPARE(ratio->text(), QStringLiteral("12.3"));
    QCOMPARE(ratio->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(ratio->maximumWidth(), 50);
}

void tst_TYPlusFBLv4xForm::governorFocusOrder()
{
    QFETCH(QString, form);
    QWidget *page = readOnlyForm(form);
    QWidget *first = page->findChild<QWidget *>(QStringLiteral("rbGovernorRPMPrescaler1"));
    // Twelve entries from rbGovernorRPMPrescaler1: the custom gear-ratio field and its button come
    // next, then the prescalers from 7 down to 2, then the preset button and the two combo boxes.
    QCOMPARE(focusChain(first, 12),
             QStringList({"rbGovernorRPMPrescaler1", "lineEditCustomGearRatio", "rbGearRatioCustom",
                          "rbGovernorRPMPrescaler7", "rbGovernorRPMPrescaler6",
                          "rbGovernorRPMPrescaler5", "rbGovernorRPMPrescaler4",
                          "rbGovernorRPMPrescaler3", "rbGovernorRPMPrescaler2", "rbGearRatioPreset",
                          "cmbGovernorGH", "cmbGovernorF"}));
}

void tst_TYPlusFBLv4xForm::expertFocusOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("chain");
    // The 4.1 chain starts at FFCyclic and runs into the dial widgets, eleven names in all; the
    // 4.2 chain starts at FFThrust and puts cb_noSoftstart after PGain, eight names in all.
    QTest::newRow("FBL 4.1") << "41" << QStringList{"sbCustomFFCyclic",    "sbCustomFFThrust",
                                                    "sbCustomPGain",       "cbApplyMorePitch",
                                                    "cbPitchLock",         "cbNoStickInput",
                                                    "sbMaximumTilt",       "tb_tyDialValue1",
                                                    "cb_tyDialParameter1", "pb_storeineep_dial1",
                                                    "tb_tyDialValue2"};
    QTest::newRow("FBL 4.2") << "42"
                             << QStringList{"sbCustomFFThrust", "sbCustomFFCyclic", "sbCustomPGain",
                                            "cb_noSoftstart",   "cbApplyMorePitch", "cbPitchLock",
                                            "cbNoStickInput",   "sbMaximumTilt"};
}

void tst_TYPlusFBLv4xForm::expertFocusOrder()
{
    QFETCH(QString, form);
    QFETCH(QStringList, chain);
    QWidget *page = readOnlyForm(form);
    // The chain's first name is where the walk starts, and its length is how many names are
    // collected.
    QCOMPARE(focusChain(page->findChild<QWidget *>(chain.first()), chain.size()), chain);
}

// The FBL 4.2 form raises the Governor section's widgets, the soft-start
// option last, so they stack in this order among the section's children.
void tst_TYPlusFBLv4xForm::softStartOptionIsRaisedLast()
{
    QWidget *page = readOnlyForm(QStringLiteral("42"));
    QStringList stacked;
    // The frame's children list reflects raise() calls, and isWidgetType drops layouts and any
    // other non-widget children.
    for (QObject *child : page->findChild<QWidget *>(QStringLiteral("frame_20"))->children()) {
        if (child->isWidgetType())
            stacked << child->objectName();
    }
    QCOMPARE(stacked,
             QStringList({"sbCustomFFCyclic", "pbCustomFFCyclic", "label_138", "sbCustomFFThrust",
                          "pbCustomFFThrust", "label_139", "label_15", "sbCustomPGain",
                          "pbCustomPGain", "cb_noSoftstart"}));
}

// A language change gives the texts back; pictures and items stay.
void tst_TYPlusFBLv4xForm::retranslateResetsTextsAndKeepsPictures()
{
    QFETCH(QString, form);
    BuiltForm built = buildForm(form);
    QWidget *page = built.page.get();
    auto *ratio = page->findChild<QLineEdit *>(QStringLiteral("lineEditCustomGearRatio"));
    // Any text differing from the form's default would do; retranslate must put "9.50" back.
    ratio->setText(QStringLiteral("12.34"));
    auto *picture = page->findChild<QLabel *>(QStringLiteral("label_24"));
    auto *device = page->findChild<QLabel *>(QStringLiteral("lblDeviceImage"));
    // This picture is set from outside the form, so retranslateUi must leave it in place, just
    // like label_24's own picture.
    device->setPixmap(QPixmap(QStringLiteral(":/TYPlus/Resources/png/mid/archive.png")));
    // Index 2 is "10" (8 plus 2); retranslateUi must keep both the items and the selection.
    page->findChild<QComboBox *>(QStringLiteral("cmbGovernorF"))->setCurrentIndex(2);

    built.retranslate();

    // The field's default text is translatable, which is why retranslating restores it.
    QCOMPARE(ratio->text(), QStringLiteral("9.50"));
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!device->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(page->findChild<QComboBox *>(QStringLiteral("cmbGovernorF"))->currentText(),
             QStringLiteral("10"));
}

void tst_TYPlusFBLv4xForm::germanCatalogueTranslatesEveryText()
{
    QFETCH(QString, form);
    // The lambda builds the form while untranslatedTexts has the German catalogue loaded; the
    // built form is thrown away, and only the texts looked up in the form's context without a
    // German entry are returned.
    const QStringList untranslated
            = untranslatedTexts(buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de.qm")),
                                contextOf(form), [&form] { buildForm(form); });
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
}

void tst_TYPlusFBLv4xForm::germanGovernorTexts_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("german");
    for (const QString &form : Forms) {
        // "41" gives "FBL 4.1": the first character, a point, then the rest.
        const QByteArray name = "FBL " + form.left(1).toLatin1() + '.' + form.mid(1).toLatin1();
        QTest::newRow(name + " gear ratio") << form << "rbGearRatioCustom" << "Eigene";
        QTest::newRow(name + " expert section") << form << "label_131" << "Drehzahlregler";
    }
}

// The governor reads the same in German on every tab and section, and a custom
// gear ratio is no picture.
void tst_TYPlusFBLv4xForm::germanGovernorTexts()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, german);
    QTranslator catalogue;
    // Fails at once if the catalogue cannot be loaded from the build folder, rather than later on
    // a missing text.
    QVERIFY(catalogue.load(buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de.qm"))));
    QCoreApplication::installTranslator(&catalogue);
    const BuiltForm built = buildForm(form);
    // Removing the catalogue after the build leaves the German texts in place, since setupUi has
    // already set them.
    QCoreApplication::removeTranslator(&catalogue);
    auto *widget = built.page->findChild<QWidget *>(object);
    QVERIFY(widget);
    // Reading the "text" property works for labels and buttons alike.
    QCOMPARE(widget->property("text").toString(), german);
}

// The FBL 4.2 form words its help texts itself, inside these frames.
void tst_TYPlusFBLv4xForm::fbl42HelpTextFrames_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Most help texts open with a 100-pixel div; the expert ones open with a 300-pixel max-width
    // div.
    const QString help = QStringLiteral("<html><div style=\"width: 100px;\">");
    const QString expert = QStringLiteral("<html><div style=\"max-width: 300px;\">");
    const QString closed = QStringLiteral("</div></html>");
    for (const char *title :
         {"label_7",  "label_43", "label_45", "label_48", "label_49", "label_50",
          "label_51", "label_52", "label_54", "label_55", "label_63", "label_101",
          "label_99", "label_97", "label_95", "label_93", "label_91", "label_89",
          "label_87", "label_61", "label_67", "label_70", "label_72"}) {
        QTest::newRow(title) << title << help << closed;
    }
    // These three end with a newline after the closing tags.
    for (const char *title : {"label_57", "label_58", "label_59"})
        QTest::newRow(title) << title << help << closed + QLatin1Char('\n');
    // label_138 writes its max-width with no space after the colon and ends with a newline.
    QTest::newRow("label_138") << "label_138"
                               << "<html><div style=\"max-width:300px;\">"
                               << "</div></html>\n";
    for (const char *widget :
         {"label_139", "label_15", "cbNoStickInput", "label_4", "cb_noSoftstart"}) {
        QTest::newRow(widget) << widget << expert << closed;
    }
    // These two check boxes end with "</html>" alone, without a closing div.
    for (const char *box : {"cbApplyMorePitch", "cbPitchLock"})
        QTest::newRow(box) << box << expert << "</html>";
    // The two governor-type buttons open with a plain div without a style.
    QTest::newRow("rbSetupGovType_E") << "rbSetupGovType_E"
                                      << "<html><div>" << closed;
    QTest::newRow("rbSetupGovType_N") << "rbSetupGovType_N"
                                      << "<html><div>" << closed;
}

void tst_TYPlusFBLv4xForm::fbl42HelpTextFrames()
{
    QFETCH(QString, object);
    QFETCH(QString, start);
    QFETCH(QString, end);
    const QString tip
            = shownText(readOnlyForm(QStringLiteral("42")), object, QStringLiteral("toolTip"));
    QVERIFY2(tip.startsWith(start), qPrintable(tip));
    QVERIFY2(tip.endsWith(end), qPrintable(tip));
    // Requires text between the frame's start and end, which also keeps a start and end that
    // overlap from passing.
    QVERIFY(tip.size() > start.size() + end.size());
}

void tst_TYPlusFBLv4xForm::fbl42HelpTextsKeepTheirQuotedSentences_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("C") << "label_45"
                       << "Almost all commercially available servos have the center position "
                          "somewhere in between 1500 and 1520 \u03bcs (the exact value is not "
                          "important!).";
    QTest::newRow("D") << "label_48"
                       << "<b>Note:</b> 560Hz can only be used in combination with 760 us center "
                          "pulse!";
    QTest::newRow("G") << "label_51"
                       << "Usually mounting the servo arm at exact 90 degrees to the linkage rod "
                          "will not work out perfectly by default.";
    QTest::newRow("Parameter B") << "label_99"
                                 << "At Parameter menu point B you can choose between different "
                                    "control behaviors/control styles for your helicopter.";
    QTest::newRow("Parameter C") << "label_97"
                                 << "Note that the Cyclic gain (Dial 1) must be set as high as "
                                    "possible, otherwise the pitching up effect maybe a result of "
                                    "too low reaction of the gyro system in general.";
    QTest::newRow("Parameter G") << "label_89"
                                 << "With point G can be set how aggressive the TYRLIN PLUS "
                                    "responds to cyclic control commands (roll and pitch).";
    QTest::newRow("Parameter J") << "label_67"
                                 << "The speed is given in number of revolutions by how much the "
                                    "rotor speed is increased per second.";
    QTest::newRow("Parameter M") << "label_72"
                                 << "Typically this is somewhere in the range between 5 and 6 "
                                    "degrees.";
    QTest::newRow("soft start") << "cb_noSoftstart"
                                << "TYRLIN PLUS will apply half throttle instantly and wait until "
                                   "the ESC has finished spool up.";
}

void tst_TYPlusFBLv4xForm::fbl42HelpTextsKeepTheirQuotedSentences()
{
    QFETCH(QString, object);
    QFETCH(QString, sentence);
    const QString tip
            = shownText(readOnlyForm(QStringLiteral("42")), object, QStringLiteral("toolTip"));
    // Each sentence must appear word for word, markup included, somewhere in the tool tip.
    QVERIFY2(tip.contains(sentence), qPrintable(tip));
}

void tst_TYPlusFBLv4xForm::regeneratedFormsAreTheCommittedOnes()
{
    // Lists the named .ui files under the SETUP_FORMS source folder whose regenerated form differs
    // from the committed one; the message tells what to run.
    const QStringList differing = regeneratedFormsDiffering(
            sourcePath(QStringLiteral(SETUP_FORMS)),
            {"TYPlusFBLv41EasySetupWidget.ui", "TYPlusFBLv42EasySetupWidget.ui"});
    QVERIFY2(differing.isEmpty(),
             qPrintable(QLatin1String("run generate.py again: ") + differing.join(", ")));
}

// QTEST_MAIN calls tst_TYPlusFBLv4xForm::initMain before creating the application, then runs the
// slots in declaration order.
QTEST_MAIN(tst_TYPlusFBLv4xForm)
#include "tst_typlusfblv4xform.moc"
