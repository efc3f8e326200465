/*
 * Builds the FBL 3.2 and FBL 4.0 setup forms from their generated Ui classes onto probe widgets
 * and checks them. The checks cover tabs, widgets, button groups, properties and texts against
 * fixture files, what translators see and change, which by-name slots connect and what a click
 * calls, and what survives retranslation and removal of the RnD tab. They also cover the 4.0
 * gear-ratio widgets, the German catalogue and whether the committed forms match regenerated ones.
 * initTestCase starts the service for the online-content widget, then builds one form of each kind
 * into m_forms for the read-only checks. Tests that click, retranslate or install translators
 * build their own form so the shared ones stay untouched.
 */
#include "formfixture.h"
#include "messagecapture.h"
#include "servicefixture.h"
#include "testpaths.h"
#include "typlussetupforms.h"
#include "widgettestcase.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using namespace FormCheck;

namespace {

// The page widget as the FBL 3.2 page makes it: it carries the page's by-name
// slots and records the calls.
class SlotProbe : public QWidget
{
    Q_OBJECT

public:
    // Each entry is the link text of an activated label, the sender's name, or the group and
    // button names joined by a space.
    QStringList calls;

protected:
    void record(const QString &call) { calls << call; }
    // Used by the button-group slots, where sender() is the group: a click on
    // rbSetupSwashSensorDir1 in btnGrpSetupOverviewM records "btnGrpSetupOverviewM
    // rbSetupSwashSensorDir1".
    void clicked(QAbstractButton *button)
    {
        record(sender()->objectName() + ' ' + button->objectName());
    }
    // For spin boxes, combos, the line edit and plain buttons, only the sender's name is recorded.
    void changed() { record(sender()->objectName()); }

private slots:
    // The setupUi of a uic class ends with connectSlotsByName, which links each
    // on_<object>_<signal> slot to the child of that name and warns about a slot whose object is
    // absent. The slots here must therefore name only widgets both forms have.
    void on_lblCustomizeDevice_linkActivated(QString link) { record(link); }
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
    void on_lblParameterOverviewBCustom_linkActivated(QString link) { record(link); }
    void on_lblParameterOverviewFCustom_linkActivated(QString link) { record(link); }
    void on_sbParameterSwashPitchingUpCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterTailHeadinglockGainCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterStickDeadbandCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterCyclicResponseCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterPitchBoostCustomVal_valueChanged(int) { changed(); }
    void on_btnBackupRestoreCreateRestorepoint_clicked() { changed(); }
    void on_btnUpdateFirmwareUpdateFromFile_clicked() { changed(); }
    void on_btnRnDResetToApplication_clicked() { changed(); }
    void on_btnRnDResetToBootloader_clicked() { changed(); }
    void on_btnRnDResetToApplicationWithFactoryDefaults_clicked() { changed(); }
    void on_btnRnDReloadEeprom_clicked() { changed(); }
};

// The FBL 4.0 page binds the governor's and attitude control's widgets as well.
class SlotProbe40 : public SlotProbe
{
    Q_OBJECT

private slots:
    // These slots are for widgets only the FBL 4.0 form has; on SlotProbe they would stay
    // unmatched on the 3.2 form and its build would warn.
    void on_btnGrpParameterOverviewI_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewJ_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewK_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpParameterOverviewL_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_sbParameterThrottleResponseCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterInitialSpoolupRateCustomVal_valueChanged(int) { changed(); }
    void on_sbParameterBailoutSpoolupCustomVal_valueChanged(int) { changed(); }
    void on_btnGrpGovernorOverviewE_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_btnGrpGovernorOverviewF_buttonClicked(QAbstractButton *button) { clicked(button); }
    void on_cmbGovernorF_currentIndexChanged(int) { changed(); }
    void on_cmbGovernorGH_currentIndexChanged(int) { changed(); }
    void on_lineEditCustomGearRatio_editingFinished() { changed(); }
};

// One of the two forms built on its page.
struct BuiltForm
{
    // Owns the page and with it every widget setupUi created.
    std::unique_ptr<SlotProbe> page;
    // Reruns retranslateUi on the page. It keeps the Ui object alive but holds only a raw pointer
    // to the page, so it must not be called once page is gone.
    std::function<void()> retranslate;
};

// Creates the probe, lets the generated Ui class fill it and connect its slots, and keeps the Ui
// object for later retranslation.
template<typename Form, typename Probe>
BuiltForm buildOn()
{
    BuiltForm built;
    built.page = std::make_unique<Probe>();
    // Shared rather than unique, because the std::function that captures it must be copyable.
    auto ui = std::make_shared<Form>();
    ui->setupUi(built.page.get());
    built.retranslate = [ui, page = built.page.get()] {
        ui->retranslateUi(page);
    };
    return built;
}

BuiltForm buildForm(const QString &form)
{
    // Any name other than "32" builds the FBL 4.0 form on the extended probe.
    return form == QLatin1String("32") ? buildOn<Ui_TYPlusFBLv32EasySetupWidget, SlotProbe>()
                                       : buildOn<Ui_TYPlusFBLv40EasySetupWidget, SlotProbe40>();
}

QString contextOf(const QString &form)
{
    // The form's translation context, which is also the object name setupUi gives an unnamed page;
    // for example, "40" gives "TYPlusFBLv40EasySetupWidget".
    return QStringLiteral("TYPlusFBLv%1EasySetupWidget").arg(form);
}

FixtureForms fixtureForms(const QString &form)
{
    // The matcher the fixture helpers use to decide which lines of the shared fixture files apply,
    // built from the form and "3240".
    return {form, QStringLiteral("3240")};
}

QTabWidget *tabsOf(QWidget *page)
{
    // Searches recursively, so it finds the tab widget inside the page's layout; returns null if
    // there is none.
    return page->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

template<typename T = QWidget>
T *widgetNamed(QWidget *page, const char *name)
{
    // Returns null when no child of that name and type exists; only the callers for the gear-ratio
    // field and the governor combos test for that.
    return page->findChild<T *>(QLatin1String(name));
}

const QStringList Forms = {QStringLiteral("32"), QStringLiteral("40")};

// Adds the form column with one row per form, for tests that need nothing else.
void addFormRows()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("FBL 3.2") << QStringLiteral("32");
    QTest::newRow("FBL 4.0") << QStringLiteral("40");
}

} // namespace

class tst_TYPlusFBLv3240Form : public WidgetTestCase
{
    Q_OBJECT

public:
    // QTest calls initMain before the application object exists; the form resources are registered
    // there so the pictures the forms load from them are found.
    static void initMain()
    {
        WidgetTestCase::initMain();
        TYPlusSetupForms::initResources();
    }

private slots:
    void initTestCase();
    // The forms go while the service they talk to still runs.
    void cleanupTestCase() { m_forms.clear(); }
    void topLevel_data();
    void topLevel();
    void tabsInOrder_data();
    void tabsInOrder();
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
    void oneClickOneCall_data();
    void oneClickOneCall();
    void retranslateKeepsChoicesValuesAndPictures_data() { addFormRows(); }
    void retranslateKeepsChoicesValuesAndPictures();
    void removedRnDTabKeepsItsWidgets_data() { addFormRows(); }
    void removedRnDTabKeepsItsWidgets();
    void gearRatioFieldGetsItsMaskBeforeItsText();
    void gearRatioCombosHoldTheRatioParts();
    void germanCatalogueTranslatesEveryText_data() { addFormRows(); }
    void germanCatalogueTranslatesEveryText();
    void regeneratedFormsAreTheCommittedOnes();

private:
    // One form of each kind for the checks that only read it.
    QWidget *readOnlyForm(const QString &form) { return m_forms.at(form).page.get(); }

    // The online-content widget of the forms talks to this service.
    ServiceFixture m_service;
    // initTestCase fills this with one form per entry of Forms; readOnlyForm uses at(), which
    // throws for any other key.
    std::map<QString, BuiltForm> m_forms;
};

void tst_TYPlusFBLv3240Form::initTestCase()
{
    // Started first, so the forms built next find the service running; a failure reports the
    // service's error text.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
    for (const QString &form : Forms)
        m_forms.emplace(form, buildForm(form));
}

void tst_TYPlusFBLv3240Form::topLevel_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("windowTitle");
    // Size and window title come from the forms: the 3.2 title is "Form" and the 4.0 title is
    // empty.
    QTest::newRow("FBL 3.2") << "32" << QSize(840, 1161) << "Form";
    QTest::newRow("FBL 4.0") << "40" << QSize(1368, 908) << "";
}

void tst_TYPlusFBLv3240Form::topLevel()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    QFETCH(QString, windowTitle);
    // Uses a fresh form because setupUi names the page only while its name is empty. An unnamed
    // page takes the form's context as its name, and a named one keeps "page", as the two builds
    // below check.
    BuiltForm unnamed = buildForm(form);
    QCOMPARE(unnamed.page->objectName(), contextOf(form));
    QCOMPARE(unnamed.page->size(), size);
    QCOMPARE(unnamed.page->windowTitle(), windowTitle);
    QCOMPARE(unnamed.page->layout()->objectName(), QStringLiteral("gridLayout_8"));
    QCOMPARE(unnamed.page->layout()->contentsMargins(), QMargins());

    QWidget named;
    named.setObjectName(QStringLiteral("page"));
    Ui_TYPlusFBLv32EasySetupWidget ui32;
    ui32.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("page"));
    QWidget namedToo;
    namedToo.setObjectName(QStringLiteral("page"));
    Ui_TYPlusFBLv40EasySetupWidget ui40;
    ui40.setupUi(&namedToo);
    QCOMPARE(namedToo.objectName(), QStringLiteral("page"));
}

void tst_TYPlusFBLv3240Form::tabsInOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("pages");
    const QStringList frame = {"tabDeviceInformation", "tabSetupOverview",  "tabParameterOverview",
                               "tabBackupAndRestore",  "tabUpdateFirmware", "tabRnD"};
    QStringList withGovernor = frame;
    // The 4.0 form has its governor tab, named "tab", in fourth place, after the parameter
    // overview.
    withGovernor.insert(3, QStringLiteral("tab"));
    QTest::newRow("FBL 3.2") << "32" << frame;
    QTest::newRow("FBL 4.0") << "40" << withGovernor;
}

void tst_TYPlusFBLv3240Form::tabsInOrder()
{
    QFETCH(QString, form);
    QFETCH(QStringList, pages);
    // Order is read from the tab indices, so a tab moved in the form fails here; the first tab
    // must be current after set-up.
    QTabWidget *tabs = tabsOf(readOnlyForm(form));
    QStringList shown;
    for (int index = 0; index < tabs->count(); ++index)
        shown << tabs->widget(index)->objectName();
    QCOMPARE(shown, pages);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(tabs->isEnabled());
}

// Each entry of wrong names one difference from fbl3240-inventory.txt; an empty list passes.
void tst_TYPlusFBLv3240Form::inventory()
{
    QFETCH(QString, form);
    // The forms name the layouts of their cells themselves.
    const QStringList wrong = inventoryFaults(
            readOnlyForm(form), QStringLiteral("fbl3240-inventory.txt"), fixtureForms(form), true);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

// Each group hangs on the page and numbers its buttons itself in the order they
// were added; no button starts checked.
void tst_TYPlusFBLv3240Form::buttonGroups()
{
    QFETCH(QString, form);
    QWidget *page = readOnlyForm(form);
    QStringList expectedGroups;
    // Each fixture line has three fields: the forms it applies to, a group name, and the group's
    // buttons separated by spaces. Lines for the other form are skipped.
    for (const QStringList &line : readFixture(QStringLiteral("fbl3240-groups.txt"), 3, ' ')) {
        if (!fixtureForms(form).matches(line.value(0)))
            continue;
        expectedGroups << line.value(1);
        const QString fault = buttonGroupFault(page, line.value(1), line.value(2).split(' '));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    // Sorting both lists makes the comparison ignore order but still fail on a group the page has
    // and the fixture lacks, or the reverse.
    QStringList groups;
    for (QButtonGroup *group : page->findChildren<QButtonGroup *>())
        groups << group->objectName();
    groups.sort();
    expectedGroups.sort();
    QCOMPARE(groups, expectedGroups);
}

void tst_TYPlusFBLv3240Form::contract_data()
{
    // Rows carry a form and one FormContract entry read from fbl3240-contract.txt.
    addContractRows(QStringLiteral("fbl3240-contract.txt"), Forms, QStringLiteral("3240"));
}

void tst_TYPlusFBLv3240Form::contract()
{
    QFETCH(QString, form);
    QFETCH(FormContract, entry);
    const QString fault = contractFault(readOnlyForm(form), entry);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_TYPlusFBLv3240Form::texts_data()
{
    addTextRows(QStringLiteral("fbl3240-texts.txt"), Forms, QStringLiteral("3240"));
}

void tst_TYPlusFBLv3240Form::texts()
{
    QFETCH(QString, form);
    QFETCH(FormText, entry);
    // shownText reads the named property of the named object; the row fails if it differs from the
    // fixture's text.
    QCOMPARE(shownText(readOnlyForm(form), entry.object, entry.property), entry.text);
}

// Under a translator that marks what it translates, exactly the listed texts
// carry the marks, and every lookup is in the form's own context; what set-up
// gives once (placeholders, numbers, the gear ratio and its parts) stays unmarked.
void tst_TYPlusFBLv3240Form::markingTranslatorChangesExactlyTheTranslatableTexts()
{
    QFETCH(QString, form);
    MarkingTranslator marker;
    RecordingTranslator recorder;
    // Qt asks the most recently installed translator first, so the recorder sees each lookup. Both
    // are removed once the form is built, and the built texts stay as they came out.
    QCoreApplication::installTranslator(&marker);
    QCoreApplication::installTranslator(&recorder);
    BuiltForm built = buildForm(form);
    QCoreApplication::removeTranslator(&recorder);
    QCoreApplication::removeTranslator(&marker);

    const QStringList faults = markFaults(
            built.page.get(), QStringLiteral("fbl3240-translated.txt"), fixtureForms(form));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    // Contexts that do not start with "TYPlus" are not checked; any that does must be the form's
    // own.
    for (const QString &context : contextsOf(recorder.lookups)) {
        if (context.startsWith(QLatin1String("TYPlus")))
            QCOMPARE(context, contextOf(form));
    }
    // Only the FBL 3.2 form names its window.
    QCOMPARE(built.page->windowTitle().startsWith(MarkingTranslator::marked(QString()).left(2)),
             form == QLatin1String("32"));
    // The gear ratio text "9.50" must reach the field without a lookup.
    QVERIFY(!recorder.lookups.contains(qMakePair(contextOf(form), QStringLiteral("9.50"))));
    // Only the 4.0 form has these combos. On 3.2 widgetNamed returns null and the loop condition
    // skips them. Their number items must not start with '['.
    for (const char *name : {"cmbGovernorF", "cmbGovernorGH"}) {
        auto *combo = widgetNamed<QComboBox>(built.page.get(), name);
        for (int index = 0; combo && index < combo->count(); ++index)
            QVERIFY2(!combo->itemText(index).startsWith('['), qPrintable(combo->itemText(index)));
    }
}

void tst_TYPlusFBLv3240Form::everySlotFindsItsWidget()
{
    QFETCH(QString, form);
    // Captures Qt's warnings while the form is built, including connectSlotsByName's warning about
    // a slot with no matching widget.
    MessageCapture messages;
    BuiltForm built = buildForm(form);
    // A row or slot whose widget the form lacks fails here by name.
    QVERIFY2(messages.warnings().isEmpty(), messages.warningText().constData());
    // Set-up must emit nothing that reaches a slot; connectSlotsByName runs only at the end of
    // setupUi, after the widgets have their values.
    QCOMPARE(built.page->calls, QStringList());
}

void tst_TYPlusFBLv3240Form::oneClickOneCall_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("calls");
    // Buttons both forms share and the calls they give; each row appends its form's own. A grouped
    // button records its group and its name, a plain button only its name.
    const QStringList frame
            = {"rbSetupSwashSensorDir1", "rbParameterStickDeadband3", "btnRnDReloadEeprom"};
    const QStringList frameCalls
            = {"btnGrpSetupOverviewM rbSetupSwashSensorDir1",
               "btnGrpParameterOverviewE rbParameterStickDeadband3", "btnRnDReloadEeprom"};
    QTest::newRow("FBL 3.2") << "32" << (frame + QStringList{"rbSetupPiroOptRev"})
                             << (frameCalls
                                 + QStringList{"btnGrpSetupOverviewN rbSetupPiroOptRev"});
    QTest::newRow("FBL 4.0") << "40"
                             << (frame
                                 + QStringList{"rbSetupGovType_E", "rbParameterAttitudeControl2",
                                               "rbGovernorRPMPrescaler4", "rbGearRatioPreset"})
                             << (frameCalls
                                 + QStringList{
                                         "btnGrpSetupOverviewN rbSetupGovType_E",
                                         "btnGrpParameterOverviewL rbParameterAttitudeControl2",
                                         "btnGrpGovernorOverviewE rbGovernorRPMPrescaler4",
                                         "btnGrpGovernorOverviewF rbGearRatioPreset"});
}

void tst_TYPlusFBLv3240Form::oneClickOneCall()
{
    QFETCH(QString, form);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, calls);
    BuiltForm built = buildForm(form);
    // One click each, in order; the calls must match one to one, so a button wired twice or not at
    // all fails.
    for (const QString &button : buttons)
        built.page->findChild<QAbstractButton *>(button)->click();
    QCOMPARE(built.page->calls, calls);

    built.page->calls.clear();
    // The custom links are fired directly with a link text, which each label's slot records as
    // given.
    for (const char *link :
         {"lblSetupOverviewHCustom", "lblParameterOverviewBCustom", "lblParameterOverviewFCustom"})
        widgetNamed<QLabel>(built.page.get(), link)->linkActivated(QStringLiteral("custom"));
    widgetNamed<QSpinBox>(built.page.get(), "sbParameterPitchBoostCustomVal")->setValue(7);
    QCOMPARE(built.page->calls,
             QStringList({"custom", "custom", "custom", "sbParameterPitchBoostCustomVal"}));
}

// A language change gives the texts again; what the page or the user set stays.
void tst_TYPlusFBLv3240Form::retranslateKeepsChoicesValuesAndPictures()
{
    QFETCH(QString, form);
    // Uses a fresh form, because the test changes its state before retranslating.
    BuiltForm built = buildForm(form);
    QWidget *page = built.page.get();
    // State the user or the page sets after set-up: a checked button, a spin box value, a device
    // picture, a version text and, on 4.0 only, the gear ratio.
    widgetNamed<QAbstractButton>(page, "rbSetupSwashMixer4")->setChecked(true);
    widgetNamed<QSpinBox>(page, "sbSetupTailPulseCustomVal")->setValue(42);
    auto *device = widgetNamed<QLabel>(page, "lblDeviceImage");
    device->setPixmap(QPixmap(QStringLiteral(":/TYPlus/Resources/png/mid/archive.png")));
    widgetNamed<QLabel>(page, "lblDevInfoFWVer")->setText(QStringLiteral("3.2.1"));
    auto *ratio = widgetNamed<QLineEdit>(page, "lineEditCustomGearRatio");
    if (ratio)
        ratio->setText(QStringLiteral("12.34"));

    // Reruns only retranslateUi, as a language change does.
    built.retranslate();

    QVERIFY(widgetNamed<QAbstractButton>(page, "rbSetupSwashMixer4")->isChecked());
    QCOMPARE(widgetNamed<QSpinBox>(page, "sbSetupTailPulseCustomVal")->value(), 42);
    // The suffix, two spaces and "us", is among the texts retranslateUi sets again.
    QCOMPARE(widgetNamed<QSpinBox>(page, "sbSetupTailPulseCustomVal")->suffix(),
             QStringLiteral("  us"));
    QCOMPARE(widgetNamed<QLabel>(page, "lblDevInfoFWVer")->text(), QStringLiteral("3.2.1"));
    // These labels must still show a picture; all but lblDeviceImage received theirs during
    // set-up.
    for (const char *picture : {"lblDeviceImage", "label_24", "label_170", "label_85", "label_69"})
        QVERIFY2(!widgetNamed<QLabel>(page, picture)->pixmap(Qt::ReturnByValue).isNull(), picture);
    QCOMPARE(tabsOf(page)->currentIndex(), 0);
    // The FBL 4.0 form leaves the gear-ratio field to the page.
    if (ratio)
        QCOMPARE(ratio->text(), QStringLiteral("12.34"));
}

// The pages take the RnD tab out; its widgets stay, keep their connections and
// get their texts, while the other tabs keep their titles.
void tst_TYPlusFBLv3240Form::removedRnDTabKeepsItsWidgets()
{
    QFETCH(QString, form);
    BuiltForm built = buildForm(form);
    QWidget *page = built.page.get();
    QTabWidget *tabs = tabsOf(page);
    const int count = tabs->count();
    QWidget *rnd = widgetNamed(page, "tabRnD");
    // removeTab only takes the page out of the tab widget; the page and its children stay under
    // the form, so findChild still reaches them.
    tabs->removeTab(tabs->indexOf(rnd));

    // Retranslating under the marker shows which texts were set again. The generated retranslateUi
    // addresses each tab through indexOf, so the removed tab's title goes nowhere and the others
    // keep their own.
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    built.retranslate();
    QCoreApplication::removeTranslator(&marker);

    QCOMPARE(tabs->count(), count - 1);
    // Update Firmware is now the last tab in both forms, and its title came through the marker.
    QCOMPARE(tabs->tabText(tabs->count() - 1), MarkingTranslator::marked("Update Firmware"));
    QCOMPARE(widgetNamed<QAbstractButton>(page, "btnRnDReloadEeprom")->text(),
             MarkingTranslator::marked("Reload"));
    // The removed tab's buttons keep their slot connections.
    widgetNamed<QAbstractButton>(page, "btnRnDResetToBootloader")->click();
    QCOMPARE(built.page->calls, QStringList{"btnRnDResetToBootloader"});
}

void tst_TYPlusFBLv3240Form::gearRatioFieldGetsItsMaskBeforeItsText()
{
    // Reads the shared 4.0 form as set-up left it.
    QLineEdit *ratio
            = widgetNamed<QLineEdit>(readOnlyForm(QStringLiteral("40")), "lineEditCustomGearRatio");
    // The text went through the mask: two digits each side of the point.
    QCOMPARE(ratio->text(), QStringLiteral("9.50"));
    QCOMPARE(ratio->inputMask(), QStringLiteral("00.00"));
    QCOMPARE(ratio->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(ratio->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);

    BuiltForm built = buildForm(QStringLiteral("40"));
    QLineEdit *typed = widgetNamed<QLineEdit>(built.page.get(), "lineEditCustomGearRatio");
    // A fresh field, cleared so typing starts at the first position. With the mask "00.00", the
    // first two digits fill the whole part, the point is skipped, and the third digit lands after
    // it, giving "12.3".
    typed->clear();
    QTest::keyClicks(typed, QStringLiteral("123"));
    QCOMPARE(typed->text(), QStringLiteral("12.3"));
}

void tst_TYPlusFBLv3240Form::gearRatioCombosHoldTheRatioParts()
{
    QWidget *page = readOnlyForm(QStringLiteral("40"));
    QStringList whole;
    // cmbGovernorF holds the whole part of the ratio from 8 to 14. cmbGovernorGH holds the
    // hundredths in steps of five, so its 20 items run 00, 05 ... 95.
    for (int index = 0; index < widgetNamed<QComboBox>(page, "cmbGovernorF")->count(); ++index)
        whole << widgetNamed<QComboBox>(page, "cmbGovernorF")->itemText(index);
    QCOMPARE(whole, QStringList({"8", "9", "10", "11", "12", "13", "14"}));
    auto *hundredths = widgetNamed<QComboBox>(page, "cmbGovernorGH");
    QCOMPARE(hundredths->count(), 20);
    QCOMPARE(hundredths->itemText(0), QStringLiteral("00"));
    QCOMPARE(hundredths->itemText(1), QStringLiteral("05"));
    QCOMPARE(hundredths->itemText(19), QStringLiteral("95"));
}

void tst_TYPlusFBLv3240Form::germanCatalogueTranslatesEveryText()
{
    QFETCH(QString, form);
    // Builds the form under the German catalogue from the build tree and collects each text looked
    // up in the form's context that stays untranslated.
    const QStringList untranslated
            = untranslatedTexts(buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de.qm")),
                                contextOf(form), [&form] { buildForm(form); });
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
}

void tst_TYPlusFBLv3240Form::regeneratedFormsAreTheCommittedOnes()
{
    // Lists each of the two .ui files whose regenerated content differs from the committed one in
    // SETUP_FORMS; the failure message names generate.py as the way to bring them back in line.
    const QStringList differing = regeneratedFormsDiffering(
            sourcePath(QStringLiteral(SETUP_FORMS)),
            {contextOf(QStringLiteral("32")) + ".ui", contextOf(QStringLiteral("40")) + ".ui"});
    QVERIFY2(differing.isEmpty(),
             qPrintable(QLatin1String("run generate.py again: ") + differing.join(", ")));
}

QTEST_MAIN(tst_TYPlusFBLv3240Form)
#include "tst_typlusfblv3240form.moc"
