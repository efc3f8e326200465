/*
 * Checks the generated FBL 5.0 setup form against its fixture lists. Each test builds the form on
 * a FormProbe, a widget with the same by-name slots as the page logic, and compares its objects,
 * classes, properties, pictures, texts and slot calls with the inventory, contract and text lists.
 * Object lookups skip everything inside the online-content, restore-point and FFT widgets, which
 * hold objects of their own with the same names. The translation tests install a recording or
 * marking translator only while a form is built and remove it again, so later forms see plain
 * texts. The last two tests run the form generator, lupdate and lrelease as processes and compare
 * their output byte for byte with the committed files.
 */
#include "formfixture.h"
#include "servicefixture.h"
#include "testpaths.h"
#include "typlusfbl50form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The translation context of the form's texts; formLookups keeps only lookups in it, and a
// FormProbe without a name takes it as its object name.
const char FormContext[] = "TYPlusFBLv50EasySetupWidget";

// The page widget as the page logic makes it: it carries by-name slots and
// records when they run.
class FormProbe : public QWidget
{
    Q_OBJECT

public:
    // setupUi connects the slots below by their names, so each on_ slot runs from a signal of a
    // widget that it creates.
    FormProbe() { ui.setupUi(this); }

    Ui_TYPlusFBLv50EasySetupWidget ui;
    // Each slot appends one line in call order, for example "tabWidget 9" or "progressBar_3 73".
    QStringList calls;

private slots:
    void on_tabWidget_currentChanged(int index)
    {
        calls << QStringLiteral("tabWidget %1").arg(index);
    }
    void on_btnGrpFft_buttonClicked(QAbstractButton *button)
    {
        calls << QStringLiteral("btnGrpFft ") + button->objectName();
    }
    // The page logic's slots of the gain spin boxes: each sees its bar's value.
    void on_sb_tailGyroGain_valueChanged(int) { recordBar("progressBar_3"); }
    void on_sbCustomFFCyclic_valueChanged(int) { recordBar("pbCustomFFCyclic"); }
    void on_sbCustomPGain_valueChanged(int) { recordBar("pbCustomPGain"); }
    void on_sb_cyclicGain_valueChanged(int) { recordBar("progressBar_2"); }
    void on_sb_cyclicGain_3_valueChanged(int) { recordBar("progressBar_12"); }
    void on_sb_cyclicFeedForward_valueChanged(int) { recordBar("progressBar"); }
    void on_sb_cyclicGain_2_valueChanged(int) { recordBar("progressBar_8"); }
    void on_sbCustomFFThrust_valueChanged(int) { recordBar("pbCustomFFThrust"); }
    void on_sb_attitudeGain_fm3_valueChanged(int) { recordBar("progressBar_15"); }
    void on_sb_tailGyroGain_3_valueChanged(int) { recordBar("progressBar_9"); }
    void on_sb_tailGyroDynamic_2_valueChanged(int) { recordBar("progressBar_6"); }
    void on_sb_attitudeGain_fm2_valueChanged(int) { recordBar("progressBar_14"); }
    void on_sb_tailGyroDynamic_3_valueChanged(int) { recordBar("progressBar_10"); }
    void on_sb_cyclicFeedForward_2_valueChanged(int) { recordBar("progressBar_7"); }
    void on_sb_tailGyroDynamic_valueChanged(int) { recordBar("progressBar_4"); }
    void on_sb_cyclicFeedForward_3_valueChanged(int) { recordBar("progressBar_11"); }
    void on_sb_attitudeGain_valueChanged(int) { recordBar("progressBar_13"); }
    void on_sb_tailGyroGain_2_valueChanged(int) { recordBar("progressBar_5"); }

private:
    // Records the bar's value at the moment the slot runs, so a test can tell whether the bar was
    // set before the spin box's slot.
    void recordBar(const char *bar)
    {
        auto *progress = findChild<QProgressBar *>(QLatin1String(bar));
        calls << QStringLiteral("%1 %2").arg(QLatin1String(bar)).arg(progress->value());
    }
};

bool insideOutsideWidget(QObject *object, QObject *form)
{
    static const QStringList outside
            = {QStringLiteral("dknetOnlineContent"), QStringLiteral("restorePointList"),
               QStringLiteral("FFTWidget")};
    // Starts at the object's parent and stops at the form, so an outside widget is not counted as
    // inside itself; only its descendants are.
    for (QObject *parent = object->parent(); parent && parent != form; parent = parent->parent()) {
        if (outside.contains(parent->objectName()))
            return true;
    }
    return false;
}

// The form's own object of that name; the outside widgets have their own.
QObject *formObject(QWidget *form, const QString &name)
{
    // findChildren searches the whole tree, so a name that also exists inside an outside widget
    // still resolves to the form's own object; null if the form has none.
    for (QObject *object : form->findChildren<QObject *>(name)) {
        if (!insideOutsideWidget(object, form))
            return object;
    }
    return nullptr;
}

template<class T>
T *formChild(QWidget *form, const QString &name)
{
    return qobject_cast<T *>(formObject(form, name));
}

// The text a widget shows for one fixture property; "title" is its tab's.
QString shownText(QWidget *form, const FormText &entry)
{
    QObject *object = formObject(form, entry.object);
    if (!object)
        return QStringLiteral("<no object %1>").arg(entry.object);
    // A tab title is not a property of the page widget, so it is read from the tab widget at the
    // page's index.
    if (entry.property == QLatin1String("title")) {
        auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        return tabs->tabText(tabs->indexOf(qobject_cast<QWidget *>(object)));
    }
    // Any other property is read by name and turned into a string; an unset property gives an
    // empty string.
    return object->property(entry.property.toLatin1().constData()).toString();
}

// Every text and tooltip of the form's widgets, to compare two states.
QStringList allTexts(QWidget *form)
{
    QStringList texts;
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        // One line per widget joins name, text, tooltip and the "defaulttext" property with '|',
        // so a widget without a text property still adds its tooltip.
        const QVariant text = widget->property("text");
        texts << widget->objectName() + QLatin1Char('|') + text.toString() + QLatin1Char('|')
                        + widget->toolTip() + QLatin1Char('|')
                        + widget->property("defaulttext").toString();
    }
    auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Tab titles are added on their own lines because no widget property holds them.
    for (int index = 0; index < tabs->count(); ++index)
        texts << tabs->widget(index)->objectName() + QLatin1String("|title|")
                        + tabs->tabText(index);
    return texts;
}

// The objects that the set-up makes: named, neither the toolkit's own parts
// (the tab bar's scroll buttons among them) nor inside the outside widgets.
template<class T>
QList<T *> formObjects(QWidget *form)
{
    QList<T *> objects;
    for (T *object : form->findChildren<T *>()) {
        // Skips unnamed objects, the toolkit's "qt_" objects, anything inside an outside widget
        // and the children of a tab bar.
        if (object->objectName().isEmpty() || object->objectName().startsWith(QLatin1String("qt_"))
            || insideOutsideWidget(object, form) || qobject_cast<QTabBar *>(object->parent())) {
            continue;
        }
        objects << object;
    }
    return objects;
}

// Names of the form's widgets and button groups.
QSet<QString> namedObjects(QWidget *form)
{
    QSet<QString> names;
    for (QObject *object : formObjects<QObject>(form)) {
        // Layouts and other named objects are left out; only widgets and button groups are
        // compared with the inventory.
        if (qobject_cast<QWidget *>(object) || qobject_cast<QButtonGroup *>(object))
            names << object->objectName();
    }
    return names;
}

// The source texts of the form's own context among lookups.
QStringList formLookups(const QList<QPair<QString, QString>> &lookups)
{
    QStringList sources;
    for (const auto &lookup : lookups) {
        if (lookup.first == QLatin1String(FormContext))
            sources << lookup.second;
    }
    return sources;
}

// A data table with one row per fixture entry, named by object and property.
template<class Entry>
void addEntryRows(const QList<Entry> &entries)
{
    // Row names join object and property, so object tabFft with property title gives the row
    // "tabFft title".
    QTest::addColumn<Entry>("entry");
    for (const Entry &entry : entries)
        QTest::newRow(qPrintable(entry.object + QLatin1Char(' ') + entry.property)) << entry;
}

} // namespace

class tst_Fbl50Form : public WidgetTestCase
{
    Q_OBJECT

public:
    static void initMain()
    {
        WidgetTestCase::initMain();
        TYPlusForms::initResources();
    }

private slots:
    void initTestCase();
    void unnamedFormWidgetGetsTheFormName();
    void namedFormWidgetKeepsItsName();
    void inventory();
    void membersPerClass_data();
    void membersPerClass();
    void contract_data();
    void contract();
    void onlyTheListedWidgetsStartDisabled();
    void onlyTheListedButtonsStartChecked();
    void onlyTheListedLabelsShowPictures();
    void picturesOfTheHelpTextsLoad();
    void noWidgetStartsHidden();
    void pagesInTabOrder();
    void pageChangeSlotNotCalledDuringSetUp();
    void groupClickReachesSlotByName();
    void barTakesValueBeforeSlotRuns_data();
    void barTakesValueBeforeSlotRuns();
    void boxContentColours();
    void texts_data();
    void texts();
    void everyTranslatableTextIsLookedUp();
    void setUpTextsAreNotTranslated();
    void retranslatingTwiceChangesNothing();
    void removedServiceTabGetsNoTitle();
    void germanCatalogueIsComplete();
    void regeneratedFormIsTheCommittedOne();
    void catalogueIsCurrent();

private:
    ServiceFixture m_service;
    // One form for the checks that only read it.
    std::unique_ptr<FormProbe> m_form;
};

void tst_Fbl50Form::initTestCase()
{
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
    m_form = std::make_unique<FormProbe>();
}

void tst_Fbl50Form::unnamedFormWidgetGetsTheFormName()
{
    FormProbe probe;
    // A form widget that has no name takes the form's name from setupUi.
    QCOMPARE(probe.objectName(), QString::fromLatin1(FormContext));
}

void tst_Fbl50Form::namedFormWidgetKeepsItsName()
{
    QWidget page;
    page.setObjectName(QStringLiteral("page"));
    Ui_TYPlusFBLv50EasySetupWidget ui;
    ui.setupUi(&page);
    QCOMPARE(page.objectName(), QStringLiteral("page"));
    // setupUi keeps a name that is already set and resizes the widget to the form's size.
    QCOMPARE(page.size(), QSize(1268, 780));
}

void tst_Fbl50Form::inventory()
{
    QSet<QString> listed;
    QStringList wrong;
    // Each inventory entry has to exist as the form's own object with exactly the listed class
    // name; then each named widget or group has to be listed. Missing, wrong and extra objects all
    // fail together.
    for (const auto &entry : formInventory()) {
        listed << entry.first;
        QObject *object = formObject(m_form.get(), entry.first);
        if (!object)
            wrong << entry.first + QLatin1String(" missing");
        else if (QString::fromLatin1(object->metaObject()->className()) != entry.second)
            wrong << entry.first + QLatin1String(" is ") + object->metaObject()->className();
    }
    for (const QString &name : namedObjects(m_form.get())) {
        if (!listed.contains(name))
            wrong << name + QLatin1String(" not expected");
    }
    // Sorting keeps the failure message in the same order from run to run.
    wrong.sort();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String(", "))));
}

void tst_Fbl50Form::membersPerClass_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("count");
    // Expected counts per class among the form's own objects. Each outside widget counts once as
    // itself, but none of its children count.
    const QList<QPair<const char *, int>> classes
            = {{"QFrame", 403},       {"QHBoxLayout", 335},      {"QLabel", 314},
               {"QRadioButton", 187}, {"QGridLayout", 68},       {"QSpinBox", 58},
               {"QButtonGroup", 39},  {"QSpacerItem", 33},       {"QPushButton", 32},
               {"QProgressBar", 18},  {"QCheckBox", 14},         {"QWidget", 11},
               {"QVBoxLayout", 11},   {"QFormLayout", 9},        {"QLCDNumber", 3},
               {"QTabWidget", 1},     {"DKNetOnlineContent", 1}, {"QLineEdit", 1},
               {"QTableView", 1},     {"FftWidget", 1},          {"RestorePointListWidget", 1}};
    for (const auto &entry : classes)
        QTest::newRow(entry.first) << QString::fromLatin1(entry.first) << entry.second;
}

// The objects that the set-up makes, counted by class: the named ones and the
// spacers of the form's own layouts.
void tst_Fbl50Form::membersPerClass()
{
    QFETCH(QString, className);
    QFETCH(int, count);
    int found = 0;
    for (QObject *object : formObjects<QObject>(m_form.get())) {
        // Spacers are not QObjects, so they are counted through their layouts: each layout item
        // that is a spacer counts once.
        if (className == QLatin1String("QSpacerItem")) {
            if (auto *layout = qobject_cast<QLayout *>(object)) {
                for (int index = 0; index < layout->count(); ++index)
                    found += layout->itemAt(index)->spacerItem() ? 1 : 0;
            }
        } else if (className == QLatin1String(object->metaObject()->className())) {
            ++found;
        }
    }
    QCOMPARE(found, count);
}

void tst_Fbl50Form::contract_data()
{
    addEntryRows(formContract());
}

void tst_Fbl50Form::contract()
{
    QFETCH(FormContract, entry);
    QWidget *widget = formChild<QWidget>(m_form.get(), entry.object);
    QVERIFY2(widget, qPrintable(entry.object));

    // A "path" entry names a picture resource, and the label's pixmap has to match the loaded file
    // pixel for pixel.
    if (entry.type == QLatin1String("path")) {
        const QPixmap expected(entry.value);
        QVERIFY2(!expected.isNull(), qPrintable(entry.value));
        const QPixmap shown = widget->property("pixmap").value<QPixmap>();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.toImage(), expected.toImage());
        return;
    }
    const QVariant value = widget->property(entry.property.toLatin1().constData());
    // An unset property gives an invalid QVariant and fails here instead of comparing against a
    // default.
    QVERIFY2(value.isValid(), "property not set");
    // "number" is a declared property of the widget: its own type
    if (entry.type == QLatin1String("uint"))
        QCOMPARE(value.userType(), int(QMetaType::UInt));
    else if (entry.type == QLatin1String("int"))
        QCOMPARE(value.userType(), int(QMetaType::Int));
    // Runs after the type check, so an int or uint entry must be set with that exact type as well
    // as that value.
    QCOMPARE(value, entry.expected());
}

void tst_Fbl50Form::onlyTheListedWidgetsStartDisabled()
{
    QStringList expected;
    for (const FormContract &entry : formContract()) {
        // The expected list is every contract row that sets enabled to false.
        if (entry.property == QLatin1String("enabled") && !entry.expected().toBool())
            expected << entry.object;
    }
    QStringList disabled;
    for (QWidget *widget : formObjects<QWidget>(m_form.get())) {
        // WA_ForceDisabled is set only when setEnabled(false) is called on the widget itself, so a
        // widget that is disabled only through its parent is not counted.
        if (widget->testAttribute(Qt::WA_ForceDisabled))
            disabled << widget->objectName();
    }
    expected.sort();
    disabled.sort();
    QCOMPARE(disabled, expected);
}

// The objects of the fixture rows with this property and value.
QStringList listedWith(const QString &property, const QString &value)
{
    QStringList objects;
    for (const FormContract &entry : formContract()) {
        // Compares the raw text of the value column, so "true" must be written in the fixture
        // exactly as here.
        if (entry.property == property && entry.value == value)
            objects << entry.object;
    }
    objects.sort();
    return objects;
}

void tst_Fbl50Form::onlyTheListedButtonsStartChecked()
{
    QStringList checked;
    for (auto *button : formObjects<QAbstractButton>(m_form.get())) {
        if (button->isChecked())
            checked << button->objectName();
    }
    checked.sort();
    QCOMPARE(checked, listedWith(QStringLiteral("checked"), QStringLiteral("true")));
}

void tst_Fbl50Form::onlyTheListedLabelsShowPictures()
{
    QStringList listed;
    for (const FormContract &entry : formContract()) {
        if (entry.type == QLatin1String("path"))
            listed << entry.object;
    }
    listed.sort();
    QStringList shown;
    for (auto *label : formObjects<QLabel>(m_form.get())) {
        // Labels that show a picture must be exactly the contract's "path" rows, with none missing
        // and none extra.
        if (!label->property("pixmap").value<QPixmap>().isNull())
            shown << label->objectName();
    }
    shown.sort();
    QCOMPARE(shown, listed);
}

// The orientation options show a sketch of each mounting in their help texts.
void tst_Fbl50Form::picturesOfTheHelpTextsLoad()
{
    // Captures each src path in a tooltip that starts with ":/", so src=":/a/b.png" yields
    // ":/a/b.png".
    const QRegularExpression source(QStringLiteral("src=\"(:/[^\"]+)\""));
    QStringList missing;
    int pictures = 0;
    for (QWidget *widget : formObjects<QWidget>(m_form.get())) {
        auto match = source.globalMatch(widget->toolTip());
        while (match.hasNext()) {
            const QString path = match.next().captured(1);
            ++pictures;
            if (QPixmap(path).isNull())
                missing << path;
        }
    }
    // The total count fails if a picture is dropped from a help text, even when every remaining
    // one loads.
    QCOMPARE(pictures, 8);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

// Showing and hiding is the page logic's; only the tab widget hides the pages
// it does not show.
void tst_Fbl50Form::noWidgetStartsHidden()
{
    QStringList hidden;
    for (QWidget *widget : formObjects<QWidget>(m_form.get())) {
        // The tab widget hides the pages it does not show, so any widget that has an index there
        // is left out.
        if (widget->isHidden() && m_form->ui.tabWidget->indexOf(widget) < 0)
            hidden << widget->objectName();
    }
    QCOMPARE(hidden, QStringList());
}

void tst_Fbl50Form::pagesInTabOrder()
{
    const QStringList pages = {"tabDeviceInformation",
                               "tabExpert",
                               "tabSetupOverview",
                               "tabParameterOverview",
                               "tab",
                               "tab_2",
                               "tabGovernor",
                               "tabBackupAndRestore",
                               "tabUpdateFirmware",
                               "tabFft",
                               "tabRnD"};
    FormProbe probe;
    QStringList shown;
    for (int index = 0; index < probe.ui.tabWidget->count(); ++index)
        shown << probe.ui.tabWidget->widget(index)->objectName();
    QCOMPARE(shown, pages);
    // The form opens on its first page.
    QCOMPARE(probe.ui.tabWidget->currentIndex(), 0);
}

void tst_Fbl50Form::pageChangeSlotNotCalledDuringSetUp()
{
    FormProbe probe;
    // Building the form must not call the tab-change slot; only the explicit change afterwards
    // records one call.
    QCOMPARE(probe.calls, QStringList());
    probe.ui.tabWidget->setCurrentIndex(9);
    QCOMPARE(probe.calls, QStringList{QStringLiteral("tabWidget 9")});
}

void tst_Fbl50Form::groupClickReachesSlotByName()
{
    FormProbe probe;
    probe.ui.radioButton_3->click();
    // The click reaches the group's slot once, with the clicked button as its argument, and makes
    // that button the group's checked one.
    QCOMPARE(probe.calls, QStringList{QStringLiteral("btnGrpFft radioButton_3")});
    QCOMPARE(probe.ui.btnGrpFft->checkedButton(), probe.ui.radioButton_3);
    QVERIFY(!probe.ui.radioButton_12->isChecked());
}

void tst_Fbl50Form::barTakesValueBeforeSlotRuns_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<QString>("bar");
    QTest::newRow("sb_tailGyroGain") << "sb_tailGyroGain"
                                     << "progressBar_3";
    QTest::newRow("sbCustomFFCyclic") << "sbCustomFFCyclic"
                                      << "pbCustomFFCyclic";
    QTest::newRow("sbCustomPGain") << "sbCustomPGain"
                                   << "pbCustomPGain";
    QTest::newRow("sb_cyclicGain") << "sb_cyclicGain"
                                   << "progressBar_2";
    QTest::newRow("sb_cyclicGain_3") << "sb_cyclicGain_3"
                                     << "progressBar_12";
    QTest::newRow("sb_cyclicFeedForward") << "sb_cyclicFeedForward"
                                          << "progressBar";
    QTest::newRow("sb_cyclicGain_2") << "sb_cyclicGain_2"
                                     << "progressBar_8";
    QTest::newRow("sbCustomFFThrust") << "sbCustomFFThrust"
                                      << "pbCustomFFThrust";
    QTest::newRow("sb_attitudeGain_fm3") << "sb_attitudeGain_fm3"
                                         << "progressBar_15";
    QTest::newRow("sb_tailGyroGain_3") << "sb_tailGyroGain_3"
                                       << "progressBar_9";
    QTest::newRow("sb_tailGyroDynamic_2") << "sb_tailGyroDynamic_2"
                                          << "progressBar_6";
    QTest::newRow("sb_attitudeGain_fm2") << "sb_attitudeGain_fm2"
                                         << "progressBar_14";
    QTest::newRow("sb_tailGyroDynamic_3") << "sb_tailGyroDynamic_3"
                                          << "progressBar_10";
    QTest::newRow("sb_cyclicFeedForward_2") << "sb_cyclicFeedForward_2"
                                            << "progressBar_7";
    QTest::newRow("sb_tailGyroDynamic") << "sb_tailGyroDynamic"
                                        << "progressBar_4";
    QTest::newRow("sb_cyclicFeedForward_3") << "sb_cyclicFeedForward_3"
                                            << "progressBar_11";
    QTest::newRow("sb_attitudeGain") << "sb_attitudeGain"
                                     << "progressBar_13";
    QTest::newRow("sb_tailGyroGain_2") << "sb_tailGyroGain_2"
                                       << "progressBar_5";
}

void tst_Fbl50Form::barTakesValueBeforeSlotRuns()
{
    QFETCH(QString, spinBox);
    QFETCH(QString, bar);
    FormProbe probe;
    auto *gain = formChild<QSpinBox>(&probe, spinBox);
    QVERIFY(gain);
    // One setValue: the slot's record must already show 73, so the spin box updates its bar before
    // the by-name slot runs.
    gain->setValue(73);
    QCOMPARE(probe.calls, QStringList{bar + QLatin1String(" 73")});
    QCOMPARE(formChild<QProgressBar>(&probe, bar)->value(), 73);
    // The bar shows no text of its own.
    QVERIFY(!formChild<QProgressBar>(&probe, bar)->isTextVisible());
}

// Inside a menu page's box content a plain label reads white and a letter
// label keeps its orange.
void tst_Fbl50Form::boxContentColours()
{
    FormProbe probe;
    probe.ui.tabWidget->setCurrentWidget(probe.ui.tabExpert);
    probe.show();
    // The grabs need an exposed window, so that the style sheets are applied to the pixels that
    // are read.
    QVERIFY(QTest::qWaitForWindowExposed(&probe));

    const QImage title = probe.ui.lblControlOverviewB->grab().toImage();
    // Samples three pixels in from the right edge at half height of the title label, and near the
    // letter label's top-left corner.
    QCOMPARE(QColor(title.pixel(title.width() - 3, title.height() / 2)), QColor(Qt::white));
    const QImage letter = probe.ui.label_209->grab().toImage();
    QCOMPARE(QColor(letter.pixel(2, 2)), QColor(255, 170, 0));
}

void tst_Fbl50Form::texts_data()
{
    addEntryRows(formTexts());
}

void tst_Fbl50Form::texts()
{
    QFETCH(FormText, entry);
    QCOMPARE(shownText(m_form.get(), entry), entry.text);
}

void tst_Fbl50Form::everyTranslatableTextIsLookedUp()
{
    RecordingTranslator recorder;
    // The recorder is installed only while the form is built, so only setupUi's lookups are
    // recorded.
    QCoreApplication::installTranslator(&recorder);
    FormProbe probe;
    QCoreApplication::removeTranslator(&recorder);

    const QStringList lookups = formLookups(recorder.lookups);
    // Compared as sets, so a text looked up several times counts once; a missing lookup and an
    // unexpected one both fail.
    const QSet<QString> looked(lookups.cbegin(), lookups.cend());
    QSet<QString> expected;
    for (const FormText &entry : formTexts()) {
        // an empty text is set without a lookup
        if (!entry.text.isEmpty())
            expected << entry.text;
    }
    QStringList missing = (expected - looked).values();
    QStringList extra = (looked - expected).values();
    missing.sort();
    extra.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(" | "))));
    QVERIFY2(extra.isEmpty(), qPrintable(extra.join(QLatin1String(" | "))));
}

void tst_Fbl50Form::setUpTextsAreNotTranslated()
{
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    FormProbe probe;
    QCoreApplication::removeTranslator(&marker);

    for (const FormContract &entry : formContract()) {
        // Contract strings are set without a lookup, so they have to appear unmarked even with the
        // marking translator installed.
        if (entry.type == QLatin1String("string")) {
            const QByteArray property = entry.property.toLatin1();
            QCOMPARE(formObject(&probe, entry.object)->property(property).toString(), entry.value);
        }
    }
    for (const FormText &entry : formTexts()) {
        // an input mask refuses the marks; the lookup test covers that text
        if (!formObject(&probe, entry.object)->property("inputMask").toString().isEmpty())
            continue;
        // Every looked-up text has to appear in its marked form; an empty text stays empty.
        QCOMPARE(shownText(&probe, entry),
                 entry.text.isEmpty() ? QString() : MarkingTranslator::marked(entry.text));
    }
}

void tst_Fbl50Form::retranslatingTwiceChangesNothing()
{
    FormProbe probe;
    const QStringList once = allTexts(&probe);
    probe.ui.retranslateUi(&probe);
    // A second retranslateUi has to give the same name, text, tooltip and tab title for every
    // widget.
    QCOMPARE(allTexts(&probe), once);
}

void tst_Fbl50Form::removedServiceTabGetsNoTitle()
{
    FormProbe probe;
    // The service tab is removed before retranslating, as the page does; the other tabs still need
    // their titles, and the tab's button still needs its text.
    probe.ui.tabWidget->removeTab(probe.ui.tabWidget->indexOf(probe.ui.tabRnD));
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    probe.ui.retranslateUi(&probe);
    QCoreApplication::removeTranslator(&marker);

    // Eleven pages minus the removed one.
    QCOMPARE(probe.ui.tabWidget->count(), 10);
    for (const FormText &entry : formTexts()) {
        if (entry.property != QLatin1String("title") || entry.object == QLatin1String("tabRnD"))
            continue;
        QCOMPARE(shownText(&probe, entry), MarkingTranslator::marked(entry.text));
    }
    QCOMPARE(probe.ui.btnRnDReloadEeprom->text(),
             MarkingTranslator::marked(QStringLiteral("Reload")));
}

void tst_Fbl50Form::germanCatalogueIsComplete()
{
    QTranslator german;
    // The compiled German catalogue from the build tree has to load.
    QVERIFY(german.load(buildPath(QStringLiteral(TYPLUS_CATALOGUE))));
    // The recorder passes lookups on to the German translator and notes which of them came back
    // untranslated.
    RecordingTranslator recorder(&german);
    QCoreApplication::installTranslator(&recorder);
    FormProbe probe;
    QCoreApplication::removeTranslator(&recorder);

    // A non-empty lookup list shows that the form asked for texts; without it, an empty
    // untranslated list would prove nothing.
    QVERIFY(!formLookups(recorder.lookups).isEmpty());
    const QStringList untranslated = formLookups(recorder.untranslated);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
}

void tst_Fbl50Form::regeneratedFormIsTheCommittedOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString generated = folder.filePath(QStringLiteral("form.ui"));
    QProcess generator;
    // Runs the generator into a temporary file; a hang fails after 20 seconds, and a non-zero exit
    // fails before the bytes are compared.
    generator.start(QStringLiteral(PYTHON3),
                    {sourcePath(QStringLiteral(TYRLINPLUS_SOURCES "/fbl50/formgen/generate.py")),
                     generated});
    QVERIFY(generator.waitForFinished(20000));
    QCOMPARE(generator.exitCode(), 0);
    QVERIFY2(FormCheck::sameBytes(
                     generated,
                     sourcePath(QStringLiteral(TYRLINPLUS_SOURCES
                                               "/fbl50/TYPlusFBLv50EasySetupWidget.ui"))),
             "the committed form differs from the generator's output: run generate.py again");
}

// lupdate over the plug-in's sources leaves the committed catalogue as it is,
// and lrelease builds it.
void tst_Fbl50Form::catalogueIsCurrent()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString committed
            = sourcePath(QStringLiteral(TYRLINPLUS_SOURCES "/translations/tyrlinplus_de.ts"));
    // lupdate rewrites the copy in place, so the committed catalogue is never touched by the test.
    const QString copy = folder.filePath(QStringLiteral("tyrlinPlus_de.ts"));
    QVERIFY(QFile::copy(committed, copy));

    QProcess lupdate;
    lupdate.setWorkingDirectory(sourcePath(QStringLiteral(TYRLINPLUS_SOURCES)));
    // Runs over the plug-in's source tree, without locations and dropping obsolete entries, so the
    // copy changes only when the sources' texts differ from the catalogue.
    lupdate.start(QStringLiteral(LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("."), QStringLiteral("-ts"),
                   copy});
    QVERIFY(lupdate.waitForFinished(20000));
    QCOMPARE(lupdate.exitCode(), 0);
    QVERIFY2(FormCheck::sameBytes(copy, committed),
             "the catalogue lacks texts of the sources: run the typlus_lupdate target");

    QProcess lrelease;
    const QString catalogue = folder.filePath(QStringLiteral("tyrlinPlus_de.qm"));
    // The updated copy must also compile with lrelease, and the result must load as a translator.
    lrelease.start(QStringLiteral(LRELEASE),
                   {QStringLiteral("-silent"), copy, QStringLiteral("-qm"), catalogue});
    QVERIFY(lrelease.waitForFinished(20000));
    QCOMPARE(lrelease.exitCode(), 0);
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
}

QTEST_MAIN(tst_Fbl50Form)
#include "tst_fbl50form.moc"
