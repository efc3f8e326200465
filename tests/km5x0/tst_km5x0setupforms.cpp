/*
 * Builds each easy-setup form (FBL 3.1 and 4.0) from its generated Ui class onto a bare QWidget,
 * then checks it against fixture files and inline tables: objects and their places per tab, tabs,
 * button groups and their option values, spin-box defaults, the focus chain, pictures, style
 * sheets, links, widgets from other libraries, layout when shown tall, and the gear ratio items.
 * Most tests take a form column of Fbl31 or Fbl40, and BuiltForm sets up exactly one Ui object for
 * it. Lookups go through formobjects.h helpers such as named(), placeOf() and sectionOf(). The
 * last test regenerates the .ui files and requires them to equal the committed ones.
 */
#include "testpaths.h"

#include <formobjects.h>
#include <forms/KM5x0FBLv3EasySetupWidget.h>
#include <forms/KM5x0FBLv4EasySetupWidget.h>
#include <km5x0resources.h>
#include <onlinecontent.h>
#include <restorepointlistwidget.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// These are the form keys used in every form column and as row-name prefixes. className and
// BuiltForm treat any value other than Fbl31 as the 4.0 form.
const QString Fbl31 = QStringLiteral("31");
const QString Fbl40 = QStringLiteral("40");

QString className(const QString &form)
{
    // This is also the object name setupUi gives the root widget, which inventory checks.
    return form == Fbl31 ? QStringLiteral("KM5x0FBLv3EasySetupWidget")
                         : QStringLiteral("KM5x0FBLv4EasySetupWidget");
}

// One of the two forms, set up on a plain widget as its page sets it up on itself.
struct BuiltForm
{
    // The widget is created before the constructor body runs, so setupUi always has a widget to
    // fill. It is the parent of everything the form creates.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    // Only one of ui31 and ui40 is set, and tabs() relies on that to pick the tab widget.
    std::unique_ptr<Ui_KM5x0FBLv3EasySetupWidget> ui31;
    std::unique_ptr<Ui_KM5x0FBLv4EasySetupWidget> ui40;

    explicit BuiltForm(const QString &form)
    {
        if (form == Fbl31) {
            ui31 = std::make_unique<Ui_KM5x0FBLv3EasySetupWidget>();
            ui31->setupUi(widget.get());
        } else {
            ui40 = std::make_unique<Ui_KM5x0FBLv4EasySetupWidget>();
            ui40->setupUi(widget.get());
        }
    }
    QTabWidget *tabs() const { return ui31 ? ui31->tabWidget : ui40->tabWidget; }
    template<class T = QObject>
    T *find(const QString &name) const
    {
        // Gives null both when nothing has the name and when the object is of another class, so a
        // caller's single QVERIFY covers both cases.
        return qobject_cast<T *>(named(widget.get(), name));
    }
};

QList<QStringList> fixture(const QString &name)
{
    // Fixture names are appended to the KM5X0_FIXTURES folder under the source tree. Each line
    // comes back split into fields.
    return fixtureLines(sourcePath(QStringLiteral(KM5X0_FIXTURES "/")) + name);
}

bool appliesTo(const QString &marker, const QString &form)
{
    // A fixture row's first field is "both" or a form key, and "both" rows apply to either form.
    return marker == QLatin1String("both") || marker == form;
}

// The widgets the focus passes, from `first` on, as object names: a spin box's line edit
// stands for its spin box.
QStringList focusChainFrom(QWidget *first, int length)
{
    QStringList chain;
    QWidget *widget = first;
    // Walking stops once length names are gathered, the chain comes back to first, or 1000 steps
    // pass. The step cap ends a cycle that never returns to first.
    for (int step = 0; step < 1000 && chain.size() < length; ++step) {
        QWidget *named = widget;
        // Children with Qt's internal qt_ prefix, such as a spin box's line edit, are reported
        // under their parent's name.
        if (named->objectName().startsWith(QLatin1String("qt_")) && named->parentWidget())
            named = named->parentWidget();
        // Only named widgets that take Tab focus count. A name equal to the previous one is
        // dropped, so a spin box and its line edit appear once.
        if ((widget->focusPolicy() & Qt::TabFocus) && !named->objectName().isEmpty()
            && (chain.isEmpty() || chain.last() != named->objectName()))
            chain << named->objectName();
        widget = widget->nextInFocusChain();
        if (widget == first)
            break;
    }
    return chain;
}

// The parameter menu's chain: point by point option 0, the spin box, options 1 to 5.
QStringList parameterChain(bool governor)
{
    // Each pair is a row's option-button name stem and the spin box between its options 0 and 1;
    // an empty second field means the row has none. The last three rows are the governor rows.
    const QList<QPair<QString, QString>> rows{
            {"rbParameterControlBehavior", ""},
            {"rbParameterSwashPitchingUp", "sbParameterSwashPitchingUpCustomVal"},
            {"rbParameterTailHeadlinglockGain", "sbParameterTailHeadinglockGainCustomVal"},
            {"rbParameterStickDeadband", "sbParameterStickDeadbandCustomVal"},
            {"rbParameterTailZizeZod", ""},
            {"rbParameterCyclicResponse", "sbParameterCyclicResponseCustomVal"},
            {"rbParameterPitchBoost", "sbParameterPitchBoostCustomVal"},
            {"rbParameterGovernorThrottleResponse", "sbParameterGovernorThrottleResponseCustomVal"},
            {"rbParameterGovernorInitialRPMSpoolUp",
             "sbParameterGovernorInititalRPMSpoolUpRateCustomVal"},
            {"rbParameterGovernorBailout", "sbParameterGovernorBailoutCustomVal"},
    };
    QStringList chain;
    // 3.1 has rows 0 to 6, and 4.0 adds rows 7 to 9. Each row yields 6 options plus its spin box.
    // Seven rows with five spin boxes give 7 * 6 + 5 = 47 names. Ten rows with eight spin boxes
    // give 68.
    for (int row = 0; row < (governor ? 10 : 7); ++row) {
        chain << rows.at(row).first + QLatin1Char('0');
        if (!rows.at(row).second.isEmpty())
            chain << rows.at(row).second;
        for (int value = 1; value <= 5; ++value)
            chain << rows.at(row).first + QString::number(value);
    }
    return chain;
}

// Style sheets are compared as exact strings, so every newline and space here must match the
// forms' text. In Box, %1 takes the frame's own name and forms a #name selector.
const QString Box = QStringLiteral("#%1\n{\nbackground-color: rgb(192, 192, 192);\nborder-radius: 10px;\n}");
const QString Band = QStringLiteral(
        ".QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
        "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0));\nborder-radius: 10px;\n}");
const QString WhiteText = QStringLiteral("color: rgb(255, 255, 255);");
const QString Section = QStringLiteral(
        "color: rgb(255, 255, 255);\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, "
        "x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0));\nborder-radius: 10px;");
const QString Letter = QStringLiteral("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);");
// In White, %1 takes a whole selector, with or without a QFrame prefix.
const QString White = QStringLiteral("%1\n{\nbackground-color: rgb(255, 255, 255);\nborder-radius: 10px;\n}");
// MenuGrid gives the grid frame grey and every QFrame inside it white.
const QString MenuGrid = QStringLiteral(
        "#%1\n{\nbackground-color: rgb(192, 192, 192);\n}\n\nQFrame\n{\nbackground-color: "
        "rgb(255, 255, 255);\n}");
const QString LegendFromClear = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
        "rgba(255, 255, 255, 0), stop:1 rgba(255, 255, 255, 255))");
const QString LegendFromGrey = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
        "rgba(192, 192, 192, 255), stop:1 rgba(255, 255, 255, 255))");

} // namespace

class tst_Km5x0SetupForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void inventory_data();
    void inventory();
    void tabsInOrder_data();
    void tabsInOrder();
    void buttonGroups_data();
    void buttonGroups();
    void rowsAreIndependent_data();
    void rowsAreIndependent();
    void spinBoxesBeforeTheUnitReports_data();
    void spinBoxesBeforeTheUnitReports();
    void focusChain_data();
    void focusChain();
    void pictures_data();
    void pictures();
    void looks_data();
    void looks();
    void links_data();
    void links();
    void widgetsOfOtherLibraries_data();
    void widgetsOfOtherLibraries();
    void cellFramesOfRowN_data();
    void cellFramesOfRowN();
    void boxesInATallWindow_data();
    void boxesInATallWindow();
    void gearRatioChoices();
    void setupTabIsTheSameOnBoth();
    void regeneratedFormsAreTheCommittedOnes();
};

void tst_Km5x0SetupForms::initTestCase()
{
    initKM5x0Resources();
}

void tst_Km5x0SetupForms::inventory_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("objects");
    // A fixture line starting with "[" opens the section of the named holder, and "[FORM]" stands
    // for the root widget. The lines after it that apply to the form add its name;class;place
    // entries.
    const QList<QStringList> rows = fixture(QStringLiteral("setupforms-objects.txt"));
    QVERIFY(!rows.isEmpty());
    for (const QString &form : {Fbl31, Fbl40}) {
        QString holder;
        QStringList objects;
        // Emits the gathered section only if it has a holder and entries, then clears the entries.
        // It runs at each new header and once after the last line, so the final section is not
        // lost.
        const auto addRow = [&] {
            if (!holder.isEmpty() && !objects.isEmpty())
                QTest::newRow(qPrintable(form + QLatin1Char(' ') + holder))
                        << form << holder << objects;
            objects.clear();
        };
        for (const QStringList &row : rows) {
            if (row.at(0).startsWith(QLatin1Char('['))) {
                addRow();
                // Strips the brackets: "[tabRnD]" gives "tabRnD".
                holder = row.at(0).mid(1, row.at(0).size() - 2);
            } else if (appliesTo(row.at(0), form)) {
                // The fields after the marker are joined with ';' here and split again in
                // inventory, so name, class and place sit at indexes 0, 1 and 2.
                objects << row.mid(1).join(QLatin1Char(';'));
            }
        }
        addRow();
    }
}

// Each tab holds the objects of its fixture section, with their classes, at their places, and
// no other named widget.
void tst_Km5x0SetupForms::inventory()
{
    QFETCH(QString, form);
    QFETCH(QString, holder);
    QFETCH(QStringList, objects);
    BuiltForm built(form);
    QWidget *widget = built.widget.get();
    QCOMPARE(widget->objectName(), className(form));
    // FORM means the root widget itself; any other holder is looked up by name.
    QObject *root = holder == QLatin1String("FORM") ? widget : named(widget, holder);
    QVERIFY(root);
    QSet<QString> expected;
    for (const QString &entry : objects) {
        const QStringList fields = entry.split(QLatin1Char(';'));
        const QString name = fields.at(0);
        QObject *object = named(widget, name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), fields.at(1));
        // Only widgets are checked for their section; other objects are checked only for class and
        // place.
        if (qobject_cast<QWidget *>(object))
            QVERIFY2(sectionOf(object, widget) == root, qPrintable(name));
        const QString place = fields.at(2);
        // A place beginning with "* " is compared to placeOf's text with its first space-separated
        // word removed. An empty place is not checked.
        if (place.startsWith(QLatin1String("* ")))
            QCOMPARE(placeOf(object).section(QLatin1Char(' '), 1), place.mid(2));
        else if (!place.isEmpty())
            QCOMPARE(placeOf(object), place);
        expected << name;
    }
    // This is the reverse check. Any form widget in this section that the fixture does not list
    // fails, except the holder itself and tab widgets.
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        if (sectionOf(child, widget) == root && isFormObject(child, widget) && child != root
            && !qobject_cast<QTabWidget *>(child))
            QVERIFY2(expected.contains(child->objectName()), qPrintable(child->objectName()));
    }
}

void tst_Km5x0SetupForms::tabsInOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QSize>("size");
    // The two forms differ in tab count and in width, 938 against 929.
    QTest::newRow("3.1") << Fbl31
                         << QStringList{"tabDeviceInformation", "tabSetupOverview",
                                        "tabParameterOverview", "tabBackupAndRestore",
                                        "tabUpdateFirmware",    "tabRnD"}
                         << QSize(938, 1192);
    QTest::newRow("4.0") << Fbl40
                         << QStringList{"tabDeviceInformation",     "tabSetupOverview",
                                        "tabGovernorSetupOverview", "tabParameterOverview",
                                        "tabBackupAndRestore",      "tabUpdateFirmware",
                                        "tabRnD"}
                         << QSize(929, 1192);
}

void tst_Km5x0SetupForms::tabsInOrder()
{
    QFETCH(QString, form);
    QFETCH(QStringList, pages);
    QFETCH(QSize, size);
    BuiltForm built(form);
    QTabWidget *tabs = built.tabs();
    QCOMPARE(tabs->count(), pages.size());
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->widget(i)->objectName(), pages.at(i));
    // The first tab must be current as built.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(built.widget->size(), size);
    QVERIFY(built.widget->windowTitle().isEmpty());
    // The root layout must have zero margins on every side.
    QCOMPARE(built.widget->layout()->contentsMargins(), QMargins());
    // Nothing hidden or disabled before the page takes over.
    for (QWidget *child : built.widget->findChildren<QWidget *>()) {
        // The stack shows one page at a time.
        if (isFormObject(child, built.widget.get()) && tabs->indexOf(child) < 0)
            QVERIFY2(child->isEnabled() && !child->isHidden(), qPrintable(child->objectName()));
    }
}

void tst_Km5x0SetupForms::buttonGroups_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QStringList>("members");
    const QList<QStringList> rows = fixture(QStringLiteral("setupforms-groups.txt"));
    QVERIFY(!rows.isEmpty());
    for (const QString &form : {Fbl31, Fbl40}) {
        // Each groups fixture line holds a marker, the group name, the '/'-separated property
        // names, and the ','-separated members. Members are written name=values, with the values
        // in the same order as the properties.
        for (const QStringList &row : rows) {
            if (appliesTo(row.at(0), form))
                QTest::newRow(qPrintable(form + QLatin1Char(' ') + row.at(1)))
                        << form << row.at(1) << row.at(2).split(QLatin1Char('/'))
                        << row.at(3).split(QLatin1Char(','));
        }
    }
}

// Every group holds its buttons in the order they join; each button carries its row's
// properties with their values and no other option property, and none is checked.
void tst_Km5x0SetupForms::buttonGroups()
{
    QFETCH(QString, form);
    QFETCH(QString, group);
    QFETCH(QStringList, properties);
    QFETCH(QStringList, members);
    BuiltForm built(form);
    auto *buttons = built.find<QButtonGroup>(group);
    QVERIFY(buttons);
    // The group's parent must be the root widget, not a frame.
    QCOMPARE(buttons->parent(), built.widget.get());
    QVERIFY(buttons->exclusive());
    QStringList names;
    for (QAbstractButton *button : buttons->buttons())
        names << button->objectName();
    QStringList expectedNames;
    for (const QString &member : members)
        expectedNames << member.section(QLatin1Char('='), 0, 0);
    // Order matters, because buttons() lists the members in the order they were added.
    QCOMPARE(names, expectedNames);
    for (const QString &member : members) {
        auto *button = built.find<QAbstractButton>(member.section(QLatin1Char('='), 0, 0));
        const QStringList values = member.section(QLatin1Char('='), 1).split(QLatin1Char('/'));
        for (const char *property : {"value", "ZVValue", "value0", "value1", "value2"}) {
            const QVariant value = button->property(property);
            // The property's position in the row picks the value from the member's '/' list. For
            // example, with properties "value0/value1" and member "x=3/4", value1 is expected to
            // be 4.
            const int at = properties.indexOf(QLatin1String(property));
            if (at < 0) {
                // A property the row does not list must not be set on the button at all.
                QVERIFY2(!value.isValid(), qPrintable(member + QLatin1Char(' ') + property));
            } else {
                // The type must be Int, so a number stored as a string fails even if it reads the
                // same.
                QCOMPARE(value.type(), QVariant::Int);
                QCOMPARE(value.toInt(), values.at(at).toInt());
            }
        }
        QVERIFY(!button->isChecked());
    }
}

void tst_Km5x0SetupForms::rowsAreIndependent_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("otherRow");
    QTest::addColumn<QString>("sameRow");
    for (const QString &form : {Fbl31, Fbl40}) {
        QTest::newRow(qPrintable(form + " setup")) << form << "rbSetupSwashFrequ2"
                                                   << "rbSetupTailFrequ2" << "rbSetupSwashFrequ0";
        QTest::newRow(qPrintable(form + " parameters"))
                << form << "rbParameterSwashPitchingUp1" << "rbParameterTailHeadlinglockGain1"
                << "rbParameterSwashPitchingUp5";
    }
    QTest::newRow("governor") << Fbl40 << "rbGovernorOn" << "rbGovernorRPMPrescaler7"
                              << "rbGovernorOff";
}

// Each option sits in a frame of its own: its group alone keeps its row exclusive.
void tst_Km5x0SetupForms::rowsAreIndependent()
{
    QFETCH(QString, form);
    QFETCH(QString, first);
    QFETCH(QString, otherRow);
    QFETCH(QString, sameRow);
    BuiltForm built(form);
    auto *a = built.find<QRadioButton>(first);
    auto *b = built.find<QRadioButton>(otherRow);
    auto *c = built.find<QRadioButton>(sameRow);
    QVERIFY(a && b && c);
    // The buttons have different parents, so QRadioButton's auto-exclusivity among siblings cannot
    // be what keeps a row exclusive.
    QVERIFY(a->parentWidget() != c->parentWidget());
    a->click();
    b->click();
    QVERIFY(a->isChecked() && b->isChecked());
    // Clicking c must uncheck a through their shared group, while b, in another group, stays
    // checked.
    c->click();
    QVERIFY(!a->isChecked() && b->isChecked() && c->isChecked());
}

void tst_Km5x0SetupForms::spinBoxesBeforeTheUnitReports_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    for (const QString &form : {Fbl31, Fbl40}) {
        // Returns a pointer to the new row, so the remaining columns can be streamed with
        // *row(...). The shown column is the spin box's full text with its suffix, compared
        // exactly; for example, "0  us" has two spaces.
        const auto row = [&form](const char *name) {
            return &(QTest::newRow(qPrintable(form + QLatin1Char(' ') + QLatin1String(name)))
                     << form << QString::fromLatin1(name));
        };
        *row("sbSetupSwashFrequCustomVal") << 0 << 99 << 0 << "0 Hz";
        *row("sbSetupTailPulseCustomVal") << 0 << 99 << 0 << "0  us";
        *row("sbSetupTailFrequCustomVal") << 0 << 99 << 0 << "0 Hz";
        *row("sbParameterSwashPitchingUpCustomVal") << 5 << 100 << 20 << "20";
        *row("sbParameterTailHeadinglockGainCustomVal") << 0 << 150 << 20 << "20";
        *row("sbParameterStickDeadbandCustomVal") << 10 << 100 << 20 << "20";
        *row("sbParameterCyclicResponseCustomVal") << 0 << 100 << 20 << "20";
        *row("sbParameterPitchBoostCustomVal") << 0 << 40 << 20 << "20";
    }
    // The governor spin boxes exist only on 4.0, so their rows are added once, outside the loop.
    const auto row = [](const char *name) {
        return &(QTest::newRow(qPrintable(QStringLiteral("40 ") + QLatin1String(name)))
                 << Fbl40 << QString::fromLatin1(name));
    };
    *row("sbParameterGovernorThrottleResponseCustomVal") << 28 << 100 << 28 << "28";
    *row("sbParameterGovernorInititalRPMSpoolUpRateCustomVal") << 10 << 1000 << 100 << "100";
    *row("sbParameterGovernorBailoutCustomVal") << 10 << 500 << 70 << "70";
}

void tst_Km5x0SetupForms::spinBoxesBeforeTheUnitReports()
{
    QFETCH(QString, form);
    QFETCH(QString, spinBox);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, shown);
    BuiltForm built(form);
    auto *box = built.find<QSpinBox>(spinBox);
    QVERIFY(box);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->value(), value);
    QCOMPARE(box->singleStep(), 1);
    QVERIFY(box->prefix().isEmpty());
    QVERIFY(box->specialValueText().isEmpty());
    QVERIFY(box->toolTip().isEmpty());
    // text() includes the suffix, so this checks the value and the unit text together.
    QCOMPARE(box->text(), shown);
}

void tst_Km5x0SetupForms::focusChain_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("3.1") << Fbl31 << parameterChain(false);
    QTest::newRow("4.0") << Fbl40
                         << QStringList{"rbGovernorOff",           "rbGovernorOn",
                                        "rbGovernorRPMPrescaler1", "rbGovernorRPMPrescaler2",
                                        "rbGovernorRPMPrescaler3", "rbGovernorRPMPrescaler4",
                                        "rbGovernorRPMPrescaler5", "rbGovernorRPMPrescaler6",
                                        "rbGovernorRPMPrescaler7", "cmbGovernorG",
                                        "cmbGovernorHI"}
                                    + parameterChain(true);
}

// The one explicit chain: from its first control the focus passes the listed controls in
// order, the link labels left out.
void tst_Km5x0SetupForms::focusChain()
{
    QFETCH(QString, form);
    QFETCH(QStringList, chain);
    // Checks the expected lists themselves: 47 names for 3.1, and 11 governor names plus 68
    // parameter names, 79 in all, for 4.0.
    QCOMPARE(chain.size(), form == Fbl31 ? 47 : 79);
    BuiltForm built(form);
    auto *first = built.find<QWidget>(chain.first());
    QVERIFY(first);
    // Walking stops after chain.size() names, so widgets later in the focus chain are not
    // compared.
    QCOMPARE(focusChainFrom(first, chain.size()), chain);
}

void tst_Km5x0SetupForms::pictures_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("toolTip");
    const QString small = QStringLiteral(":/KM5x0/Resources/png/small/");
    const QString mid = QStringLiteral(":/KM5x0/Resources/png/mid/");
    // These twelve LED labels carry the same names on both forms.
    const QList<QPair<const char *, const char *>> leds31{
            {"label_78", "black"},   {"label_16", "purple"}, {"label_17", "redBlink"},
            {"label_19", "red"},     {"label_23", "blueBlink"}, {"label_24", "blue"},
            {"label_168", "black"},  {"label_162", "purple"}, {"label_164", "redBlink"},
            {"label_160", "red"},    {"label_166", "blueBlink"}, {"label_170", "blue"}};
    // Maps an LED picture's colour suffix to the tool tip its label must carry.
    const QHash<QString, QString> states{{"black", "off"},         {"purple", "purple"},
                                         {"purpleBlink", "purple flashing"},
                                         {"redBlink", "red flashing"}, {"red", "red"},
                                         {"blueBlink", "blue flashing"}, {"blue", "blue"}};
    for (const QString &form : {Fbl31, Fbl40}) {
        for (const char *icon : {"label_34", "label_71", "label_73", "label_84", "label_69",
                                 "label_117"})
            QTest::newRow(qPrintable(form + QLatin1Char(' ') + QLatin1String(icon)))
                    << form << icon << small + QStringLiteral("harlok.png") << QString();
        QTest::newRow(qPrintable(form + " archive"))
                << form << "label_85" << mid + QStringLiteral("archive.png") << QString();
        QTest::newRow(qPrintable(form + " warning"))
                << form << "label_44" << mid + QStringLiteral("warning.png") << QString();
        // The diagnostic picture sits on a differently named label in each form.
        QTest::newRow(qPrintable(form + " diagnostic"))
                << form << (form == Fbl31 ? "label_107" : "label_111")
                << mid + QStringLiteral("diagnostic.png") << QString();
        for (const auto &led : leds31)
            QTest::newRow(qPrintable(form + QLatin1Char(' ') + QLatin1String(led.first)))
                    << form << led.first << small + QStringLiteral("StatusLED_%1.png").arg(led.second)
                    << states.value(QLatin1String(led.second));
    }
    QTest::newRow("40 label_72") << Fbl40 << "label_72" << small + QStringLiteral("harlok.png")
                                 << QString();
    // These LEDs exist only on 4.0, including purpleBlink, which has no 3.1 label.
    const QList<QPair<const char *, const char *>> leds40{
            {"label_180", "black"},    {"label_182", "purpleBlink"}, {"label_184", "purple"},
            {"label_176", "redBlink"}, {"label_174", "red"},         {"label_178", "blueBlink"},
            {"label_172", "blue"}};
    for (const auto &led : leds40)
        QTest::newRow(qPrintable(QStringLiteral("40 ") + QLatin1String(led.first)))
                << Fbl40 << led.first << small + QStringLiteral("StatusLED_%1.png").arg(led.second)
                << states.value(QLatin1String(led.second));
}

// Each picture the forms name is one of the plug-in's, shown without text.
void tst_Km5x0SetupForms::pictures()
{
    QFETCH(QString, form);
    QFETCH(QString, label);
    QFETCH(QString, picture);
    QFETCH(QString, toolTip);
    // The expected picture is loaded first, so a missing resource fails separately from a wrong
    // label.
    const QPixmap expected(picture);
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    BuiltForm built(form);
    auto *shown = built.find<QLabel>(label);
    QVERIFY(shown);
    const QPixmap pixmap = shown->pixmap(Qt::ReturnByValue);
    QVERIFY(!pixmap.isNull());
    // Compared as images, so the pixels must match.
    QCOMPARE(pixmap.toImage(), expected.toImage());
    QVERIFY(shown->text().isEmpty());
    QCOMPARE(shown->toolTip(), toolTip);
}

void tst_Km5x0SetupForms::looks_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("increment"); // -1: none
    for (const QString &form : {Fbl31, Fbl40}) {
        // A -1 increment means the label must not carry fontPointSizeIncrement.
        const auto row = [&form](const QString &name, const QString &sheet, int increment) {
            QTest::newRow(qPrintable(form + QLatin1Char(' ') + name))
                    << form << name << sheet << increment;
        };
        for (const char *box : {"frmDeviceInformationBox", "frmSetupOverviewBox",
                                "frmParameterOverviewBox", "frmBackupRestoreBox",
                                "frmUpdateFirmwareBox", "frmRnDBox"})
            row(QLatin1String(box), Box.arg(QLatin1String(box)), -1);
        for (const char *band : {"frmDeviceInformationHeader", "frmSetupOverviewHeader",
                                 "frmGovernorSetupOverviewHeader_2", "frmBackupRestoreHeader",
                                 "frmUpdateFirmwareHeader", "frmHeaderRnD"})
            row(QLatin1String(band), Band, -1);
        // Tab titles expect increment 4, and section labels expect 3.
        for (const char *title : {"lblDevInfoDeviceName", "lblSetupOverviewHeader",
                                  "lblSetupOverviewHeader_3", "lblBackupRestoreHeader",
                                  "lblUpdateFirmwareHeader", "lblRndHeader"})
            row(QLatin1String(title), WhiteText, 4);
        for (const char *section : {"label_21", "label_114", "label_110", "label_64"})
            row(QLatin1String(section), Section, 3);
        for (const char *letter : {"label_6", "label_42", "label_102", "label_88"})
            row(QLatin1String(letter), Letter, -1);
        // These content sheets end with a newline. The update content ends with one only on 3.1,
        // so that row is added per form below.
        row("frmDeviceInformationContent", White.arg("#frmDeviceInformationContent") + "\n", -1);
        row("frmBackupRestoreContent", White.arg("QFrame#frmBackupRestoreContent") + "\n", -1);
        row("frmRnDContent", White.arg("QFrame#frmRnDContent") + "\n", -1);
        row("frmSetupOverviewContent", MenuGrid.arg("frmSetupOverviewContent"), -1);
        // This parameter grid's sheet is written out literally because its spacing and tabs differ
        // from MenuGrid.
        row("frmParameterOverview",
            "QFrame#frmParameterOverview { \n\tbackground-color: rgb(192, 192, 192);\n}\n"
            "QFrame { \n\tbackground-color: rgb(255, 255, 255);\n}",
            -1);
        row("label_8", LegendFromClear, -1);
        row("label_109", LegendFromGrey, -1);
        // Option cells, options and instructions look like their grid until highlighted.
        for (const char *plain : {"frmSetupOverviewB3", "rbSetupSwashFrequ3", "lblSetupOverviewE",
                                  "sbSetupTailPulseCustomVal", "frmParameterOverviewE2",
                                  "lblPArameterOverviewA", "sbParameterPitchBoostCustomVal"})
            row(QLatin1String(plain), QString(), -1);
    }
    QTest::newRow("3.1 update content")
            << Fbl31 << "frmUpdateFirmwareContent"
            << White.arg("#frmUpdateFirmwareContent") + "\n" << -1;
    QTest::newRow("4.0 update content")
            << Fbl40 << "frmUpdateFirmwareContent" << White.arg("#frmUpdateFirmwareContent")
            << -1;
    QTest::newRow("4.0 governor box") << Fbl40 << "frmGovernorSetupOverviewBox"
                                      << Box.arg("frmGovernorSetupOverviewBox") << -1;
    QTest::newRow("4.0 governor band") << Fbl40 << "frmGovernorSetupOverviewHeader" << Band << -1;
    QTest::newRow("4.0 governor title") << Fbl40 << "lblSetupOverviewHeader_2" << WhiteText << 4;
    QTest::newRow("4.0 governor grid") << Fbl40 << "frmGovernorSetupOverviewContent"
                                       << MenuGrid.arg("frmGovernorSetupOverviewContent") << -1;
    QTest::newRow("4.0 governor legend") << Fbl40 << "label_150" << LegendFromGrey << -1;
    QTest::newRow("4.0 governor letter") << Fbl40 << "label_104" << Letter << -1;
    QTest::newRow("3.1 RnD section") << Fbl31 << "label_111" << Section << 3;
    QTest::newRow("4.0 RnD section") << Fbl40 << "label_112" << Section << 3;
}

void tst_Km5x0SetupForms::looks()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, styleSheet);
    QFETCH(int, increment);
    BuiltForm built(form);
    auto *widget = built.find<QWidget>(object);
    QVERIFY(widget);
    QCOMPARE(widget->styleSheet(), styleSheet);
    // With an increment, the property's integer value must match and the font family is checked
    // too.
    const QVariant raise = widget->property("fontPointSizeIncrement");
    if (increment < 0) {
        QVERIFY(!raise.isValid());
    } else {
        QCOMPARE(raise.toInt(), increment);
        QCOMPARE(widget->font().family(), QStringLiteral("Myriad Pro"));
    }
    // Labels with the Letter sheet must also be bold, centred and have a margin of 5.
    if (styleSheet == Letter) {
        QVERIFY(widget->font().bold());
        QCOMPARE(qobject_cast<QLabel *>(widget)->alignment(), Qt::AlignCenter);
        QCOMPARE(qobject_cast<QLabel *>(widget)->margin(), 5);
    }
}

void tst_Km5x0SetupForms::links_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("interaction");
    QTest::addColumn<QString>("link");
    // Link labels take mouse and keyboard. The serial label takes mouse links and text selection
    // by mouse and keyboard.
    const int links = Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
    const int selectable = Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse
            | Qt::TextSelectableByKeyboard;
    for (const QString &form : {Fbl31, Fbl40}) {
        const auto row = [&form](const char *name) {
            return &(QTest::newRow(qPrintable(form + QLatin1Char(' ') + QLatin1String(name)))
                     << form << QString::fromLatin1(name));
        };
        *row("lblCustomizeDevice") << links << "personalizeDevice";
        *row("lblSetupOverviewHCustom") << links << "customSwashplateMixer";
        *row("lblParameterOverviewBCustom") << int(Qt::LinksAccessibleByMouse) << "customZizezod";
        *row("lblParameterOverviewFCustom") << int(Qt::LinksAccessibleByMouse) << "customZizezod";
        *row("lblDevInfoSerial") << selectable << "";
        *row("lblDevInfoFWVer") << int(Qt::LinksAccessibleByMouse) << "";
    }
}

// The links only report their target; the serial number alone can be selected and copied.
void tst_Km5x0SetupForms::links()
{
    QFETCH(QString, form);
    QFETCH(QString, label);
    QFETCH(int, interaction);
    QFETCH(QString, link);
    BuiltForm built(form);
    auto *shown = built.find<QLabel>(label);
    QVERIFY(shown);
    QCOMPARE(int(shown->textInteractionFlags()), interaction);
    // With external links off, a click only reports the href through linkActivated; no browser is
    // opened.
    QVERIFY(!shown->openExternalLinks());
    // An empty link skips the href check, so those rows test only the interaction flags.
    if (!link.isEmpty())
        QVERIFY(shown->text().contains(QStringLiteral("href=\"%1\"").arg(link)));
}

void tst_Km5x0SetupForms::widgetsOfOtherLibraries_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("3.1") << Fbl31;
    QTest::newRow("4.0") << Fbl40;
}

// From the moment the form is built: KM5x0 online content without the technical columns, and
// restore points of the KM5x0 profile only.
void tst_Km5x0SetupForms::widgetsOfOtherLibraries()
{
    QFETCH(QString, form);
    BuiltForm built(form);
    auto *content = built.find<DKNetOnlineContent>(QStringLiteral("dknetOnlineContent"));
    QVERIFY(content);
    QCOMPARE(content->parent(), built.find<QObject>(QStringLiteral("frame")));
    // The device type, hidden columns and restore profile are compared as plain integers against
    // the values the form sets.
    QCOMPARE(int(content->deviceType()), 2);
    QCOMPARE(int(content->hiddenColumns()), 427);
    auto *points = built.find<RestorePointListWidget>(QStringLiteral("restorePointList"));
    QVERIFY(points);
    QCOMPARE(int(points->profile()), 2);
}

void tst_Km5x0SetupForms::cellFramesOfRowN_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QVariant>("value");
    // Only row N's cells carry a value, 1 for normal and -1 for reversed.
    QTest::newRow("N normal") << "frmSetupOverviewNNor" << QVariant(1);
    QTest::newRow("N reversed") << "frmSetupOverviewNRev" << QVariant(-1);
    QTest::newRow("F normal") << "frmSetupOverviewFNor" << QVariant();
    QTest::newRow("B 120 Hz") << "frmSetupOverviewB3" << QVariant();
    QTest::newRow("parameter B2") << "frmParameterOverviewB2" << QVariant();
}

// Row N's cells carry their button's value too; no other cell carries one.
void tst_Km5x0SetupForms::cellFramesOfRowN()
{
    QFETCH(QString, frame);
    QFETCH(QVariant, value);
    // Both forms are checked inside one row rather than as separate rows.
    for (const QString &form : {Fbl31, Fbl40}) {
        BuiltForm built(form);
        QObject *cell = built.find<QObject>(frame);
        QVERIFY(cell);
        // An invalid QVariant in the row matches only when the frame has no value property.
        QCOMPARE(cell->property("value"), value);
    }
}

void tst_Km5x0SetupForms::boxesInATallWindow_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("fills");
    for (const QString &form : {Fbl31, Fbl40}) {
        const auto row = [&form](const char *box, bool fills) {
            QTest::newRow(qPrintable(form + QLatin1Char(' ') + QLatin1String(box)))
                    << form << QString::fromLatin1(box) << fills;
        };
        row("frmDeviceInformationBox", true);
        row("frmSetupOverviewBox", false);
        row("frmParameterOverviewBox", false);
        row("frmBackupRestoreBox", true);
        row("frmUpdateFirmwareBox", false);
        row("frmRnDBox", true);
    }
    QTest::newRow("40 governor") << Fbl40 << "frmGovernorSetupOverviewBox" << false;
}

// Shown tall, the menu and update boxes keep their height at the top of their tabs, the
// others fill theirs.
void tst_Km5x0SetupForms::boxesInATallWindow()
{
    QFETCH(QString, form);
    QFETCH(QString, box);
    QFETCH(bool, fills);
    BuiltForm built(form);
    auto *frame = built.find<QWidget>(box);
    QVERIFY(frame);
    QWidget *page = frame->parentWidget();
    // Makes the box's own page current, so the page being measured is the one shown.
    built.tabs()->setCurrentWidget(page);
    // 1100 by 1600 is larger than either form's built size of 938 or 929 by 1192.
    built.widget->resize(1100, 1600);
    built.widget->show();
    // Waits until the window is exposed, so the layouts have placed the frames before their
    // geometry is read.
    QVERIFY(QTest::qWaitForWindowExposed(built.widget.get()));
    // This is the page's content area without its layout margins. A filling box must end at its
    // bottom; any other box must be less than half the page high.
    const QRect inside = page->rect().marginsRemoved(page->layout()->contentsMargins());
    QCOMPARE(frame->y(), inside.top());
    if (fills)
        QCOMPARE(frame->geometry().bottom(), inside.bottom());
    else
        QVERIFY2(frame->height() < page->height() / 2, qPrintable(QString::number(frame->height())));
    // The empty cells of the 3.1 parameter grid take no height.
    if (form == Fbl31 && box == QLatin1String("frmParameterOverviewBox")) {
        // These empty cells exist only to hold places in the grid.
        for (const char *empty : {"frmParameterOverviewI1", "frmParameterOverviewJ3",
                                  "frmParameterOverviewK2"})
            QCOMPARE(built.find<QWidget>(QLatin1String(empty))->height(), 0);
    }
}

// The gear ratio from 6.00 to 12.95 in steps of 0.05, as fixed texts.
void tst_Km5x0SetupForms::gearRatioChoices()
{
    BuiltForm built(Fbl40);
    auto *whole = built.find<QComboBox>(QStringLiteral("cmbGovernorG"));
    auto *hundredths = built.find<QComboBox>(QStringLiteral("cmbGovernorHI"));
    QVERIFY(whole && hundredths);
    QStringList wholeItems;
    for (int i = 0; i < whole->count(); ++i)
        wholeItems << whole->itemText(i);
    // The whole numbers run from 6 to 12, one item each, with "6" at index 0.
    QCOMPARE(wholeItems, (QStringList{"6", "7", "8", "9", "10", "11", "12"}));
    QStringList hundredthItems;
    for (int i = 0; i < hundredths->count(); ++i)
        hundredthItems << hundredths->itemText(i);
    QCOMPARE(hundredthItems,
             (QStringList{"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55",
                          "60", "65", "70", "75", "80", "85", "90", "95"}));
    QCOMPARE(whole->currentText(), QStringLiteral("6"));
    QCOMPARE(hundredths->currentText(), QStringLiteral("00"));
    // Neither list is editable, so only the listed texts can be chosen.
    QVERIFY(!whole->isEditable() && !hundredths->isEditable());
}

// The setup menu is the same on both lines: object for object the same class, place, texts,
// look and option values.
void tst_Km5x0SetupForms::setupTabIsTheSameOnBoth()
{
    BuiltForm fbl31(Fbl31);
    BuiltForm fbl40(Fbl40);
    QObject *page31 = fbl31.find<QObject>(QStringLiteral("tabSetupOverview"));
    QVERIFY(page31);
    int compared = 0;
    for (QWidget *object : page31->findChildren<QWidget *>()) {
        if (!isFormObject(object, fbl31.widget.get()))
            continue;
        const QString name = object->objectName();
        QObject *twin = fbl40.find<QObject>(name);
        QVERIFY2(twin, qPrintable(name));
        QCOMPARE(QString::fromLatin1(twin->metaObject()->className()),
                 QString::fromLatin1(object->metaObject()->className()));
        // Only these two objects may sit at different places on the two forms.
        if (name != QLatin1String("label_71") && name != QLatin1String("lblSetupOverviewHeader"))
            QCOMPARE(placeOf(twin), placeOf(object));
        // A property that neither object has compares as two invalid QVariants, which are equal,
        // so absent properties pass.
        for (const char *property : {"text", "toolTip", "styleSheet", "suffix", "value", "value0",
                                     "value1", "value2", "minimumSize", "sizePolicy", "alignment"})
            QVERIFY2(twin->property(property) == object->property(property),
                     qPrintable(name + QLatin1Char(' ') + QLatin1String(property)));
        ++compared;
    }
    // The count has a floor, so a wrong page or a filter that skips most objects cannot pass with
    // almost nothing compared.
    QVERIFY(compared > 100);
}

void tst_Km5x0SetupForms::regeneratedFormsAreTheCommittedOnes()
{
    // Runs the form generator with the PYTHON3 interpreter over the forms folder for both .ui
    // files. An empty result passes, and anything else becomes the failure message.
    const QString difference = regeneratedDifference(
            QStringLiteral(PYTHON3),
            sourcePath(QStringLiteral(KM5X0_SOURCES "/setup/forms/formgen/generate.py")),
            sourcePath(QStringLiteral(KM5X0_SOURCES "/setup/forms")),
            {className(Fbl31) + QStringLiteral(".ui"), className(Fbl40) + QStringLiteral(".ui")});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(tst_Km5x0SetupForms)
#include "tst_km5x0setupforms.moc"
