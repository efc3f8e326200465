/*
 * Checks the two generated setup forms, 4.1 and 4.2, by building each on a plain QWidget and
 * inspecting what setupUi creates. Text fixtures list the named objects of each section and the
 * button groups with their option properties, and the data functions expand them into one row per
 * form and section. BuiltForm holds the widget and whichever of the two Ui classes filled it, and
 * helpers such as named, sectionOf, isFormObject and placeOf find objects and relate them to the
 * form. A final test runs the Python form generator into a temporary folder and requires its .ui
 * output to equal the committed files byte for byte.
 */
#include "km5x1formtesting.h"
#include "testpaths.h"

#include <forms/KM5x1FBLv42EasySetupWidget.h>
#include <forms/KM5x1FBLv4EasySetupWidget.h>
#include <km5x1resources.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The names of the two forms and of their top-level widgets; inventory checks that the built
// widget carries this name, and form.mid(8, 4) turns them into the row tags v4Ea and v42E.
const QString Fbl41 = QStringLiteral("KM5x1FBLv4EasySetupWidget");
const QString Fbl42 = QStringLiteral("KM5x1FBLv42EasySetupWidget");

// One of the two forms, set up on a plain widget.
struct BuiltForm
{
    // Declared first, so the widget exists before the constructor body hands it to setupUi; only
    // one of the two Ui pointers below is set.
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    std::unique_ptr<Ui_KM5x1FBLv4EasySetupWidget> ui41;
    std::unique_ptr<Ui_KM5x1FBLv42EasySetupWidget> ui42;

    explicit BuiltForm(const QString &name)
    {
        // Any name other than the 4.2 one builds the 4.1 form.
        if (name == Fbl42) {
            ui42 = std::make_unique<Ui_KM5x1FBLv42EasySetupWidget>();
            ui42->setupUi(widget.get());
        } else {
            ui41 = std::make_unique<Ui_KM5x1FBLv4EasySetupWidget>();
            ui41->setupUi(widget.get());
        }
    }
    // Reads the tab widget from whichever Ui object was built.
    QTabWidget *tabs() const { return ui42 ? ui42->tabWidget : ui41->tabWidget; }
};

// The focusable widgets of `page` in the order the focus passes them.
QStringList focusChain(QWidget *form, QWidget *page)
{
    // Starts at the page and follows nextInFocusChain, which runs in a ring through the window,
    // until it comes back to the page.
    QStringList chain;
    QWidget *widget = page;
    do {
        widget = widget->nextInFocusChain();
        // Qt's own helper widgets carry names starting with qt_ and are passed over together with
        // anything ofTheForm rejects; continue in a do-while jumps to the loop condition, so the
        // ring still ends at the page.
        if (widget->objectName().startsWith(QLatin1String("qt_")) || !ofTheForm(form, widget))
            continue;
        // Only named descendants of the page that take Tab focus count, so widgets on other tabs
        // and widgets without Tab focus drop out.
        if (page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->objectName().isEmpty())
            chain << widget->objectName();
    } while (widget != page);
    return chain;
}

} // namespace

class tst_Km5x1Fbl4xForms : public QObject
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
    void cellFramesCarryTheirValue_data();
    void cellFramesCarryTheirValue();
    void barsFollowTheirSpinBoxes_data();
    void barsFollowTheirSpinBoxes();
    void fixedToolTipsKeptAsGiven_data();
    void fixedToolTipsKeptAsGiven();
    void picturesFromThePlugin_data();
    void picturesFromThePlugin();
    void expertFocusOrder_data();
    void expertFocusOrder();
    void fbl42DiffersOnlyByTheSoftStartBox();
    void regeneratedFormsAreTheCommittedOnes();
};

void tst_Km5x1Fbl4xForms::initTestCase()
{
    initKM5x1Resources();
}

void tst_Km5x1Fbl4xForms::inventory_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("objects");
    // Each fixture row is a list of fields: a first field in brackets opens a section, any other
    // row gives an object name and its class.
    const QList<QStringList> rows = fixture(QStringLiteral("fbl4x-inventory.txt"));
    QVERIFY(!rows.isEmpty());
    // Both forms are built from the same fixture, so the sections repeat once per form.
    for (const QString &form : {Fbl41, Fbl42}) {
        QString holder;
        QStringList objects;
        // Emits the section gathered so far and clears it; the empty holder before the first
        // bracket line emits nothing, and FORM stands for the top-level widget, named after the
        // form.
        const auto addRow = [&] {
            if (!holder.isEmpty())
                QTest::newRow(qPrintable(form.mid(8, 4) + QLatin1Char(' ') + holder))
                        << form << (holder == QLatin1String("FORM") ? form : holder) << objects;
            objects.clear();
        };
        for (const QStringList &row : rows) {
            if (row.at(0).startsWith(QLatin1Char('['))) {
                addRow();
                // Strips the brackets: for [tab_2], mid(1, 7 - 2) gives tab_2.
                holder = row.at(0).mid(1, row.at(0).size() - 2);
            } else if (row.size() < 3 || form == Fbl42) {
                objects << row.at(0) + QLatin1Char(';') + row.at(1);
            }
        }
        // The last section has no bracket line after it, so it is emitted here.
        addRow();
    }
}

// Each page holds the objects of its fixture section with their classes and nothing else of
// a name; the top-level widget holds the tab widget and the button groups.
void tst_Km5x1Fbl4xForms::inventory()
{
    QFETCH(QString, form);
    QFETCH(QString, holder);
    QFETCH(QStringList, objects);
    BuiltForm built(form);
    QWidget *widget = built.widget.get();
    QCOMPARE(widget->objectName(), form);
    // The holder is the object whose section the listed objects must lie in.
    QObject *root = named(widget, holder);
    QVERIFY(root);
    QSet<QString> expected;
    for (const QString &entry : objects) {
        const QString name = entry.section(QLatin1Char(';'), 0, 0);
        const QString className = entry.section(QLatin1Char(';'), 1, 1);
        QObject *object = named(widget, name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
        // Every listed object is the holder itself or sits in the holder's section, so an object
        // moved to another tab fails with its name.
        QVERIFY2(object == root || sectionOf(object, widget) == root, qPrintable(name));
        expected << name;
    }
    // The reverse direction: any form object in the section that the fixture does not list fails,
    // so together the two loops require the section to hold exactly the listed names.
    for (QObject *object : widget->findChildren<QObject *>()) {
        if (sectionOf(object, widget) == root && isFormObject(object, widget))
            QVERIFY2(expected.contains(object->objectName()), qPrintable(object->objectName()));
    }
}

void tst_Km5x1Fbl4xForms::tabsInOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("4.1") << Fbl41;
    QTest::newRow("4.2") << Fbl42;
}

void tst_Km5x1Fbl4xForms::tabsInOrder()
{
    QFETCH(QString, form);
    BuiltForm built(form);
    QTabWidget *tabs = built.tabs();
    const QStringList pages{"tabDeviceInformation", "tabSetupOverview", "tabParameterOverview",
                            "tab",                  "tab_2",            "tabBackupAndRestore",
                            "tabUpdateFirmware",    "tabRnD"};
    const QStringList titles{"Device Overview",    "Setup Overview",  "Parameter Overview",
                             "Governor Setup",     "Expert Settings", "Backup and Restore",
                             "Update Firmware",    "RnD"};
    // Counting first keeps the loop below from reading past either list.
    QCOMPARE(tabs->count(), pages.size());
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), pages.at(i));
        QCOMPARE(tabs->tabText(i), titles.at(i));
    }
    // The first tab, the device overview, is the one open after setupUi.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(built.widget->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(built.widget->size(), QSize(1114, 554));
}

void tst_Km5x1Fbl4xForms::buttonGroups_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<QStringList>("members");
    // Each fixture row holds the group name, its property names split at '/', the word order when
    // the join order counts, and its members split at ','; each member is name=values, the values
    // split at '/' in the order of the property names.
    const QList<QStringList> rows = fixture(QStringLiteral("fbl4x-groups.txt"));
    QVERIFY(!rows.isEmpty());
    for (const QString &form : {Fbl41, Fbl42}) {
        for (const QStringList &row : rows) {
            // Every row must have at least four fields for at(3).
            QTest::newRow(qPrintable(form.mid(8, 4) + QLatin1Char(' ') + row.at(0)))
                    << form << row.at(0) << row.at(1).split(QLatin1Char('/'))
                    << (row.at(2) == QLatin1String("order")) << row.at(3).split(QLatin1Char(','));
        }
    }
}

// Every group holds its buttons (in the order they join where that is given) and each button
// carries its row's properties with its values, and no other option property.
void tst_Km5x1Fbl4xForms::buttonGroups()
{
    QFETCH(QString, form);
    QFETCH(QString, group);
    QFETCH(QStringList, properties);
    QFETCH(bool, ordered);
    QFETCH(QStringList, members);
    BuiltForm built(form);
    auto *buttons = qobject_cast<QButtonGroup *>(named(built.widget.get(), group));
    QVERIFY(buttons);
    // The group belongs to the top-level widget, not to one of the pages, and is exclusive, so one
    // button at a time can be checked.
    QCOMPARE(buttons->parent(), built.widget.get());
    QVERIFY(buttons->exclusive());
    QStringList names;
    for (QAbstractButton *button : buttons->buttons())
        names << button->objectName();
    QStringList expectedNames;
    for (const QString &member : members)
        expectedNames << member.section(QLatin1Char('='), 0, 0);
    // Without the order flag both lists are sorted, so only which buttons belong is compared.
    if (!ordered) {
        names.sort();
        expectedNames.sort();
    }
    QCOMPARE(names, expectedNames);

    // The option properties a button may carry; each must be present exactly when the row names
    // it.
    const QStringList optionProperties{"value", "ZVValue", "value0", "value1", "value2"};
    for (const QString &member : members) {
        QObject *button = named(built.widget.get(), member.section(QLatin1Char('='), 0, 0));
        // Everything after the first '=' split at '/': for a member x=3/7 with properties
        // value/ZVValue, value must be 3 and ZVValue 7.
        const QStringList values = member.section(QLatin1Char('='), 1).split(QLatin1Char('/'));
        for (const QString &property : optionProperties) {
            const QVariant value = button->property(property.toLatin1().constData());
            const int at = properties.indexOf(property);
            if (at < 0) {
                QVERIFY2(!value.isValid(), qPrintable(member + QLatin1Char(' ') + property));
            } else {
                // The type must be int, so a value stored as a string fails even with the right
                // digits.
                QCOMPARE(value.type(), QVariant::Int);
                QCOMPARE(value.toInt(), values.at(at).toInt());
            }
        }
        QVERIFY(!qobject_cast<QAbstractButton *>(button)->isChecked());
    }
}

void tst_Km5x1Fbl4xForms::cellFramesCarryTheirValue_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QVariant>("value");
    // The three N cells take the values 0 to 2, like their option numbers.
    for (int option = 0; option < 3; ++option)
        QTest::newRow(qPrintable(QStringLiteral("N%1").arg(option)))
                << QStringLiteral("frmSetupOverviewN%1").arg(option) << QVariant(option);
    for (const QChar row : QStringLiteral("IJKL")) {
        for (int option = 0; option < 6; ++option)
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(row).arg(option)))
                    << QStringLiteral("frmParameterOverview%1%2").arg(row).arg(option)
                    << QVariant(option);
    }
    // The E cells are shifted by one: E0 carries 1 and E6 carries 7.
    for (int option = 0; option < 7; ++option)
        QTest::newRow(qPrintable(QStringLiteral("E%1").arg(option)))
                << QStringLiteral("frmGovernorOverviewE%1").arg(option) << QVariant(option + 1);
    QTest::newRow("custom gear ratio") << "frmGovernorOverviewF0" << QVariant(7);
    // An empty QVariant means the frame must have no value property at all, since reading a
    // missing property yields an invalid variant, which compares equal to it.
    QTest::newRow("preset gear ratio") << "frmGovernorOverviewF1" << QVariant();
    QTest::newRow("row H of the parameters") << "frmParameterOverviewH3" << QVariant();
    QTest::newRow("a box") << "frmSetupOverviewBox" << QVariant();
}

void tst_Km5x1Fbl4xForms::cellFramesCarryTheirValue()
{
    QFETCH(QString, frame);
    QFETCH(QVariant, value);
    // The cell values are the same in both forms, so each row checks both.
    for (const QString &form : {Fbl41, Fbl42}) {
        BuiltForm built(form);
        QObject *cell = named(built.widget.get(), frame);
        QVERIFY(cell);
        QCOMPARE(cell->property("value"), value);
    }
}

void tst_Km5x1Fbl4xForms::barsFollowTheirSpinBoxes_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<QString>("bar");
    // before is what each bar shows right after setupUi: -1 for the pitch and cyclic bars, 0 for
    // the gain bar.
    QTest::addColumn<int>("before");
    for (const QString &form : {Fbl41, Fbl42}) {
        const QString version = form.mid(8, 4);
        QTest::newRow(qPrintable(version + " pitch")) << form << "sbCustomFFThrust"
                                                      << "pbCustomFFThrust" << -1;
        QTest::newRow(qPrintable(version + " cyclic")) << form << "sbCustomFFCyclic"
                                                       << "pbCustomFFCyclic" << -1;
        QTest::newRow(qPrintable(version + " gain")) << form << "sbCustomPGain"
                                                     << "pbCustomPGain" << 0;
    }
}

void tst_Km5x1Fbl4xForms::barsFollowTheirSpinBoxes()
{
    QFETCH(QString, form);
    QFETCH(QString, spinBox);
    QFETCH(QString, bar);
    QFETCH(int, before);
    BuiltForm built(form);
    auto *spin = qobject_cast<QSpinBox *>(named(built.widget.get(), spinBox));
    auto *progress = qobject_cast<QProgressBar *>(named(built.widget.get(), bar));
    QVERIFY(spin && progress);
    // The start value is checked before anything moves, then the bar must follow its spin box to
    // 37.
    QCOMPARE(progress->value(), before);
    QVERIFY(!progress->isTextVisible());
    spin->setValue(37);
    QCOMPARE(progress->value(), 37);
    // Another spin box leaves this bar alone.
    for (QSpinBox *other : built.widget->findChildren<QSpinBox *>()) {
        if (other != spin)
            other->setValue(11);
    }
    // 11 differs from 37, so a bar also tied to any other spin box would have moved.
    QCOMPARE(progress->value(), 37);
}

void tst_Km5x1Fbl4xForms::fixedToolTipsKeptAsGiven_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("toolTip");
    // Each row gives the five tool tips of one parameter, options 1 to 5 in order; an empty entry
    // means that option has no tool tip.
    const QList<QPair<QString, QStringList>> rows{
            {"rbParameterSwashPitchingUp", {"35", "42", "50", "58", "65"}},
            {"rbParameterTailHeadlinglockGain", {"50", "64", "78", "92", "106"}},
            {"rbParameterStickDeadband", {"10", "30", "50", "70", "90"}},
            {"rbParameterCyclicResponse", {"0", "8", "14", "26", "50"}},
            {"rbParameterPitchBoost", {"0", "7", "15", "24", "34"}},
            {"rbParameterInitialSpoolupRate", {"", "", "", "24", ""}},
    };
    for (const auto &row : rows) {
        // at(option - 1) maps options 1 to 5 onto list positions 0 to 4.
        for (int option = 1; option <= 5; ++option)
            QTest::newRow(qPrintable(row.first + QString::number(option)))
                    << row.first + QString::number(option) << row.second.at(option - 1);
    }
    QTest::newRow("bail out") << "rbParameterAttitudeControl1"
                              << "Helicopter will always turn to normal hovering position.";
    QTest::newRow("3D with pitch")
            << "rbParameterAttitudeControl4"
            << "Helicopter will always turn to normal hovering position and control collective "
               "pitch as set at menu point L.";
    // An empty expected tip requires the object to have no tool tip at all.
    QTest::newRow("trainer mode") << "rbParameterAttitudeControl5" << "";
    QTest::newRow("divider 6's cell") << "frmGovernorOverviewE5" << "";
    QTest::newRow("divider 6") << "rbGovernorRPMPrescaler6" << "12 pole electric motor";
}

// The tool tips the forms give as they are, odd ones included (24 on row J's option 4).
void tst_Km5x1Fbl4xForms::fixedToolTipsKeptAsGiven()
{
    QFETCH(QString, object);
    QFETCH(QString, toolTip);
    for (const QString &form : {Fbl41, Fbl42}) {
        BuiltForm built(form);
        auto *widget = qobject_cast<QWidget *>(named(built.widget.get(), object));
        QVERIFY(widget);
        QCOMPARE(widget->toolTip(), toolTip);
    }
}

void tst_Km5x1Fbl4xForms::picturesFromThePlugin_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("picture");
    // Pictures are read through the resource paths set up by initKM5x1Resources in initTestCase.
    const QString small = QStringLiteral(":/KM5x1/Resources/png/small/");
    const QString mid = QStringLiteral(":/KM5x1/Resources/png/mid/");
    // These eight icons all show the same small picture.
    for (const char *icon : {"label_34", "label_66", "label_68", "label_73", "label_86",
                             "label_84", "label_69", "label_103"})
        QTest::newRow(icon) << icon << small + QStringLiteral("harlok.png");
    QTest::newRow("expert") << "label_115" << mid + QStringLiteral("diagnostic.png");
    QTest::newRow("backup") << "label_85" << mid + QStringLiteral("archive.png");
    QTest::newRow("firmware") << "label_38" << mid + QStringLiteral("warning.png");
    QTest::newRow("rnd") << "label_107" << mid + QStringLiteral("diagnostic.png");
    const QList<QPair<const char *, const char *>> leds{
            {"label_78", "StatusLED_black.png"},   {"label_11", "StatusLED_purpleBlink.png"},
            {"label_16", "StatusLED_purple.png"},  {"label_17", "StatusLED_redBlink.png"},
            {"label_19", "StatusLED_red.png"},     {"label_23", "StatusLED_blueBlink.png"},
            {"label_24", "StatusLED_blue.png"},    {"label_5", "rot_blau.png"},
            {"label_12", "StatusLED_purpleBlink.png"}, {"label_80", "StatusLED_purpleBlink.png"},
    };
    for (const auto &led : leds)
        QTest::newRow(led.first) << led.first << small + QLatin1String(led.second);
}

// Each picture the forms show is one of the plug-in's, under its own name.
void tst_Km5x1Fbl4xForms::picturesFromThePlugin()
{
    QFETCH(QString, label);
    QFETCH(QString, picture);
    // A null pixmap here means the resource itself is missing, which is reported with its path
    // before any form is built.
    const QPixmap expected(picture);
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    for (const QString &form : {Fbl41, Fbl42}) {
        BuiltForm built(form);
        auto *shown = qobject_cast<QLabel *>(named(built.widget.get(), label));
        QVERIFY(shown);
        // Qt::ReturnByValue gets the label's pixmap as a copy rather than a pointer.
        const QPixmap pixmap = shown->pixmap(Qt::ReturnByValue);
        QVERIFY(!pixmap.isNull());
        // Pixmaps are compared through their images, so the pixels must match, not just the size.
        QCOMPARE(pixmap.toImage(), expected.toImage());
        // The label shows the picture alone, with no text beside it.
        QVERIFY(shown->text().isEmpty());
    }
}

void tst_Km5x1Fbl4xForms::expertFocusOrder_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("chain");
    // In 4.2 the soft-start box comes between the gain spin box and the next check box in the Tab
    // order.
    QTest::newRow("4.1") << Fbl41
                         << QStringList{"sbCustomFFCyclic", "sbCustomFFThrust", "sbCustomPGain",
                                        "cbApplyMorePitch", "cbNoStickInput", "sbMaximumTilt",
                                        "cbPitchLock"};
    QTest::newRow("4.2") << Fbl42
                         << QStringList{"sbCustomFFCyclic", "sbCustomFFThrust", "sbCustomPGain",
                                        "cb_noSoftstart", "cbApplyMorePitch", "cbNoStickInput",
                                        "sbMaximumTilt", "cbPitchLock"};
}

void tst_Km5x1Fbl4xForms::expertFocusOrder()
{
    QFETCH(QString, form);
    QFETCH(QStringList, chain);
    BuiltForm built(form);
    auto *page = qobject_cast<QWidget *>(named(built.widget.get(), QStringLiteral("tab_2")));
    QVERIFY(page);
    // Only the expert page tab_2 is walked, the page whose order the two forms differ in.
    QCOMPARE(focusChain(built.widget.get(), page), chain);
}

// Object for object, the 4.2 form is the 4.1 form: the same classes in the same places with
// the same texts; only the soft-start box stands below the gain, in a fourth row.
void tst_Km5x1Fbl4xForms::fbl42DiffersOnlyByTheSoftStartBox()
{
    BuiltForm fbl41(Fbl41);
    BuiltForm fbl42(Fbl42);
    QStringList extra;
    // Every named object of the 4.2 form is looked up by name in the 4.1 form; the ones without a
    // twin are gathered in extra.
    for (QObject *object : fbl42.widget->findChildren<QObject *>()) {
        if (!isFormObject(object, fbl42.widget.get()))
            continue;
        QObject *twin = named(fbl41.widget.get(), object->objectName());
        if (!twin) {
            extra << object->objectName();
            continue;
        }
        const QString name = object->objectName();
        QCOMPARE(QString::fromLatin1(twin->metaObject()->className()),
                 QString::fromLatin1(object->metaObject()->className()));
        // The two top-level widgets carry different names, so a parent that is the form itself is
        // reported as the same fixed text for both.
        const auto parentOf = [](QObject *child, QWidget *form) {
            return child->parent() == form ? QStringLiteral("the form")
                                           : child->parent()->objectName();
        };
        QCOMPARE(parentOf(twin, fbl41.widget.get()), parentOf(object, fbl42.widget.get()));
        QVERIFY2(placeOf(twin) == placeOf(object), qPrintable(name + QLatin1Char(' ')
                                                               + placeOf(object)));
        // A property neither object has compares equal as two invalid variants, so only a
        // difference in presence or value fails.
        for (const char *property : {"text", "toolTip", "styleSheet", "value", "ZVValue",
                                     "value0", "value1", "value2", "minimumSize", "sizePolicy"})
            QVERIFY2(twin->property(property) == object->property(property),
                     qPrintable(name + QLatin1Char(' ') + QLatin1String(property)));
    }
    // Exactly one object is new in 4.2.
    QCOMPARE(extra, QStringList{"cb_noSoftstart"});
    QCOMPARE(fbl42.ui42->cb_noSoftstart->parent(), fbl42.ui42->frame_20);
    QCOMPARE(placeOf(fbl42.ui42->cb_noSoftstart), QStringLiteral("gridLayout_54 3,0,1,1"));
    QCOMPARE(fbl42.ui42->cb_noSoftstart->text(), QStringLiteral("no Softstart (electric heli)"));
    QVERIFY(!fbl42.ui42->cb_noSoftstart->isChecked());
    // The extra row shows in the grid itself: three rows in 4.1, four in 4.2.
    QCOMPARE(fbl41.ui41->gridLayout_54->rowCount(), 3);
    QCOMPARE(fbl42.ui42->gridLayout_54->rowCount(), 4);
    // The reverse check: no named object of 4.1 is missing from 4.2.
    for (QObject *object : fbl41.widget->findChildren<QObject *>()) {
        if (isFormObject(object, fbl41.widget.get()))
            QVERIFY2(named(fbl42.widget.get(), object->objectName()),
                     qPrintable(object->objectName()));
    }
}

void tst_Km5x1Fbl4xForms::regeneratedFormsAreTheCommittedOnes()
{
    // The generator writes into a folder that the QTemporaryDir removes again when it goes out of
    // scope.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess generator;
    // PYTHON3 and KM5X1_SOURCES are string-literal macros, which lets KM5X1_SOURCES join the path
    // literal next to it.
    generator.start(QStringLiteral(PYTHON3),
                    {sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl4x/forms/formgen/generate.py")),
                     folder.path()});
    // waitForFinished returns false after 20 seconds or when the process could not start, so a
    // hanging or missing generator fails here.
    QVERIFY(generator.waitForFinished(20000));
    QCOMPARE(generator.exitCode(), 0);
    for (const QString &form : {Fbl41, Fbl42}) {
        QFile made(folder.filePath(form + QStringLiteral(".ui")));
        QFile committed(sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl4x/forms/")) + form
                        + QStringLiteral(".ui"));
        QVERIFY(made.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly));
        // The .ui files are compared byte for byte, and a mismatch asks for the generator to be
        // run again so the committed forms match its output.
        QVERIFY2(made.readAll() == committed.readAll(),
                 qPrintable(form + QStringLiteral(": run generate.py again")));
    }
}

QTEST_MAIN(tst_Km5x1Fbl4xForms)
#include "tst_km5x1fbl4xforms.moc"
