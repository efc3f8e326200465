/*
 * Checks the generated classes for the control-style and torque-precompensation forms without a
 * device. Each test builds a form afresh on a plain QWidget through BuiltForm and inspects the
 * result. Data-driven tables list every expected object and class, the grid cells and the property
 * values. Further tests check the header logo and fonts, the ZVMonitor curve settings and the
 * direction button group. Others check which texts go through translation, that the German
 * catalogue covers them, and that rerunning formgen/bankpages.py reproduces the committed .ui
 * files. initTestCase calls initTYPlusResources once before any form is built.
 */
#include "formfixture.h"
#include "testpaths.h"

#include <forms/TYPlusFBLv50ControlStyleWidget.h>
#include <forms/TYPlusFBLv50ZizezodWidget.h>

#include <typlusresources.h>
#include <zvmonitor.h>

#include <QtTest>

#include <memory>

namespace {

// The top-level object names of the two forms; they also select the form in BuiltForm and key the
// translatables map.
const QString ControlStyle = QStringLiteral("TYPlusFBLv50ControlStyleWidget");
const QString Zizezod = QStringLiteral("TYPlusFBLv50ZizezodWidget");

// Resource path of the logo that headersAndPictures compares against the form's pixmap.
const QString LogoPicture = QStringLiteral(":/TYPlus/Resources/png/small/zorvan.png");
// The same text the translatables table lists for lblBack, so the untranslated form shows it
// unchanged.
const QString BackLink
        = QStringLiteral("<a href=\"mainView\" style=\"color:rgb(255,100,80);\">back</a>");
// Header, section and axis-title sheets are compared character for character, newlines included,
// so any change in the form must be repeated here.
const QString HeaderStyle = QStringLiteral(
        ".QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
        "rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0));\nborder-radius: 10px;\n}\n");
const QString SectionStyle = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(192, "
        "192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;");
const QString AxisTitleStyle = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, "
        "255, 255, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;");

// Builds the sheet of one axis frame with that frame's object name in the selector;
// axisStyle("frame_26") starts with "QFrame#frame_26{ ".
QString axisStyle(const char *frame)
{
    return QStringLiteral("QFrame#%1{ \n\tbackground-color: rgb(192, 192, 192);\n}\nQFrame { "
                          "\n\tbackground-color: rgb(255, 255, 255);\n}")
            .arg(QLatin1String(frame));
}

// One of the two forms, built on a plain widget.
struct BuiltForm
{
    // Only the Ui struct of the named form is set up, and any name other than ControlStyle builds
    // the torque-precompensation form. The other struct's members are left unset, so tests read
    // members only of the form they built.
    explicit BuiltForm(const QString &name)
    {
        if (name == ControlStyle)
            controlStyle.setupUi(&widget);
        else
            zizezod.setupUi(&widget);
    }
    // findChild looks only below the widget, so the form's own name is matched against the widget
    // itself. Layouts and the button group are found through findChild like any other object, and
    // the result is null when nothing matches.
    QObject *object(const QString &name)
    {
        return name == widget.objectName() ? &widget : widget.findChild<QObject *>(name);
    }

    QWidget widget;
    Ui_TYPlusFBLv50ControlStyleWidget controlStyle;
    Ui_TYPlusFBLv50ZizezodWidget zizezod;
};

// One text the form is expected to pass through translation, given by object name, property and
// source text.
struct Translatable
{
    const char *object;
    const char *property;
    const char *text;
};

// Every text the forms look up in their own context.
const QMap<QString, QList<Translatable>> &translatables()
{
    // Built once on first call; unlisted objects, and unlisted properties of listed objects, must
    // come out of translation unchanged.
    static const QMap<QString, QList<Translatable>> texts = {
            {ControlStyle,
             {{"TYPlusFBLv50ControlStyleWidget", "windowTitle", "Form"},
              {"lblBack", "text", "<a href=\"mainView\" style=\"color:rgb(255,100,80);\">back</a>"},
              {"label_81", "text", "Control Style - Bank 1"},
              {"label_83", "text", "Rates and Expo"},
              {"label_68", "text", "Aileron"},
              {"label_105", "text", "Elevator"},
              {"label_37", "text", "Rudder"},
              {"label_73", "text", "Collective"},
              {"label_66", "text", "Expo"},
              {"label_67", "text", "Rate"},
              {"label_72", "text", "Expo"},
              {"label_75", "text", "Rate"},
              {"label_38", "text", "Expo"},
              {"label_64", "text", "Rate"},
              {"label_71", "text", "Expo"},
              {"sbCustomExpo_Aileron", "toolTip", "Value: 0 - 125 (default: 30)"},
              {"sbCustomRate_Aileron", "toolTip", "Value: 10 - 125 (default: 85)"},
              {"sbCustomExpo_Elevator", "toolTip", "Value: 0 - 125 (default: 30)"},
              {"sbCustomRate_Elevator", "toolTip", "Value: 10 - 125 (default: 85)"},
              {"sbCustomExpo_Rudder", "toolTip", "Value: 0 - 125 (default: 50)"},
              {"sbCustomRate_Rudder", "toolTip", "Value: 10 - 125 (default: 80)"},
              {"sbCustomExpo_Collective", "toolTip", "Value: -50 - 50 (default: 5)"}}},
            {Zizezod,
             {{"TYPlusFBLv50ZizezodWidget", "windowTitle", "Form"},
              {"lblBack", "text", "<a href=\"mainView\" style=\"color:rgb(255,100,80);\">back</a>"},
              {"lbl_torquePrecompensation", "text", "ZizeZOD - Bank 1"},
              {"label_83", "text", "Torque precompensation"},
              {"label_112", "text", "Direction"},
              {"rbCustomZizeZodDirectionNor", "text", "normal"},
              {"rbCustomZizeZodDirectionRev", "text", "reverse"},
              {"label_138", "text", "Reaction to cyclic input"},
              {"label_139", "text", "Reaction to collective input"},
              {"label_140", "text", "Gain asymmetry"}}},
    };
    return texts;
}

// The string properties that translationChangesExactlyTheTexts inspects on every widget.
QStringList textProperties()
{
    return {QStringLiteral("text"), QStringLiteral("toolTip"), QStringLiteral("windowTitle")};
}

// Row, column and spans of a widget or layout in a grid.
QList<int> cell(QGridLayout *grid, QObject *item)
{
    for (int index = 0; index < grid->count(); ++index) {
        QLayoutItem *at = grid->itemAt(index);
        if (at->widget() == item || at->layout() == item) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return {row, column, rowSpan, columnSpan};
        }
    }
    return {};
}

} // namespace

// The forms of the control-style and torque-precompensation pages: every object with its
// class, place and settings, the texts that go through translation, the German catalogue,
// and the committed forms being the generator's output.
class tst_TYPlusFBLv50BankPageForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void inventory_data();
    void inventory();
    void places_data();
    void places();
    void properties_data();
    void properties();
    void headersAndPictures_data();
    void headersAndPictures();
    void monitorsDrawOneStraightLine_data();
    void monitorsDrawOneStraightLine();
    void directionOptionsShareOneGroup();
    void translationChangesExactlyTheTexts_data();
    void translationChangesExactlyTheTexts();
    void germanCatalogueIsComplete_data();
    void germanCatalogueIsComplete();
    void regeneratedFormsAreTheCommittedOnes();
};

void tst_TYPlusFBLv50BankPageForms::initTestCase()
{
    initTYPlusResources();
}

void tst_TYPlusFBLv50BankPageForms::inventory_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    // Each pair becomes its own row, so the order of the list is not checked.
    const QList<QPair<const char *, const char *>> controlStyle = {
            {"TYPlusFBLv50ControlStyleWidget", "QWidget"},
            {"gridLayout", "QGridLayout"},
            {"frmCustomControlBehave", "QFrame"},
            {"gridLayout_29", "QGridLayout"},
            {"lblBack", "QLabel"},
            {"frmCustomControlBehaveBox", "QFrame"},
            {"gridLayout_4", "QGridLayout"},
            {"frmCustomControlBehaveHeader", "QFrame"},
            {"gridLayout_8", "QGridLayout"},
            {"label", "QLabel"},
            {"label_81", "QLabel"},
            {"verticalLayout_6", "QVBoxLayout"},
            {"label_62", "QLabel"},
            {"frmCustomControlBehaveContent", "QFrame"},
            {"gridLayout_10", "QGridLayout"},
            {"label_83", "QLabel"},
            {"frame_20", "QFrame"},
            {"gridLayout_2", "QGridLayout"},
            {"frame_26", "QFrame"},
            {"label_68", "QLabel"},
            {"zVMonitor_4", "ZVMonitor"},
            {"frame_33", "QFrame"},
            {"label_66", "QLabel"},
            {"label_67", "QLabel"},
            {"sbCustomExpo_Aileron", "QSpinBox"},
            {"sbCustomRate_Aileron", "QSpinBox"},
            {"frame_36", "QFrame"},
            {"label_105", "QLabel"},
            {"zVMonitor_6", "ZVMonitor"},
            {"frame_37", "QFrame"},
            {"label_72", "QLabel"},
            {"label_75", "QLabel"},
            {"sbCustomExpo_Elevator", "QSpinBox"},
            {"sbCustomRate_Elevator", "QSpinBox"},
            {"frame_25", "QFrame"},
            {"label_37", "QLabel"},
            {"zVMonitor_3", "ZVMonitor"},
            {"frame_30", "QFrame"},
            {"label_38", "QLabel"},
            {"label_64", "QLabel"},
            {"sbCustomExpo_Rudder", "QSpinBox"},
            {"sbCustomRate_Rudder", "QSpinBox"},
            {"frame_29", "QFrame"},
            {"label_73", "QLabel"},
            {"zVMonitor_5", "ZVMonitor"},
            {"frame_35", "QFrame"},
            {"label_71", "QLabel"},
            {"sbCustomExpo_Collective", "QSpinBox"},
    };
    const QList<QPair<const char *, const char *>> zizezod = {
            {"TYPlusFBLv50ZizezodWidget", "QWidget"},
            {"gridLayout", "QGridLayout"},
            {"frmCustomZizeZod", "QFrame"},
            {"gridLayout_29", "QGridLayout"},
            {"lblBack", "QLabel"},
            {"frmCustomZizeZodBox", "QFrame"},
            {"gridLayout_4", "QGridLayout"},
            {"frmCustomZizeZodHeader", "QFrame"},
            {"gridLayout_5", "QGridLayout"},
            {"label", "QLabel"},
            {"lbl_torquePrecompensation", "QLabel"},
            {"verticalLayout_6", "QVBoxLayout"},
            {"label_62", "QLabel"},
            {"frmCustomZizeZodContent", "QFrame"},
            {"gridLayout_10", "QGridLayout"},
            {"label_83", "QLabel"},
            {"frame_20", "QFrame"},
            {"gridLayout_54", "QGridLayout"},
            {"label_112", "QLabel"},
            {"frmCustomZizeZodDirectionNor", "QFrame"},
            {"rbCustomZizeZodDirectionNor", "QRadioButton"},
            {"frmCustomZizeZodDirectionRev", "QFrame"},
            {"rbCustomZizeZodDirectionRev", "QRadioButton"},
            {"label_138", "QLabel"},
            {"sbCustomZizeZodCyclic", "QSpinBox"},
            {"pbCustomZizeZodCyclic", "QProgressBar"},
            {"label_139", "QLabel"},
            {"sbCustomZizeZodCollective", "QSpinBox"},
            {"pbCustomZizeZodCollective", "QProgressBar"},
            {"label_140", "QLabel"},
            {"sbCustomZizeZodAsymmetry", "QSpinBox"},
            {"pbCustomZizeZodAsymmetry", "QProgressBar"},
            {"btnGrpZizeZodDirection", "QButtonGroup"},
    };
    // Row names carry the form, so objects both forms share, such as lblBack, get distinct rows.
    for (const auto &object : controlStyle)
        QTest::addRow("control style %s", object.first)
                << ControlStyle << object.first << object.second;
    for (const auto &object : zizezod)
        QTest::addRow("revo-mix %s", object.first) << Zizezod << object.first << object.second;
}

// Compares the most-derived class name, so a subclass of the expected class would fail the row.
void tst_TYPlusFBLv50BankPageForms::inventory()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, className);
    BuiltForm built(form);
    // setupUi gives the top-level widget the form's name.
    QCOMPARE(built.widget.objectName(), form);
    const QObject *found = built.object(object);
    QVERIFY2(found, qPrintable(object));
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
}

void tst_TYPlusFBLv50BankPageForms::places_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("cell"); // row, column, row span, column span
    // Both forms share the same skeleton, so these rows are added once per form with the box name
    // as prefix. For ControlStyle, the header row expects frmCustomControlBehaveHeader at row 0,
    // column 0, spanning two columns.
    for (const QString &form : {ControlStyle, Zizezod}) {
        const QString box = form == ControlStyle ? QStringLiteral("frmCustomControlBehave")
                                                 : QStringLiteral("frmCustomZizeZod");
        QTest::addRow("%s outer", qPrintable(form))
                << form << "gridLayout" << box << QList<int>{0, 0, 1, 1};
        QTest::addRow("%s back", qPrintable(form)) << form << "gridLayout_29"
                                                   << "lblBack" << QList<int>{0, 0, 1, 1};
        QTest::addRow("%s box", qPrintable(form))
                << form << "gridLayout_29" << box + "Box" << QList<int>{1, 0, 1, 1};
        QTest::addRow("%s header", qPrintable(form))
                << form << "gridLayout_4" << box + "Header" << QList<int>{0, 0, 1, 2};
        QTest::addRow("%s side", qPrintable(form)) << form << "gridLayout_4"
                                                   << "verticalLayout_6" << QList<int>{1, 0, 1, 1};
        QTest::addRow("%s content", qPrintable(form))
                << form << "gridLayout_4" << box + "Content" << QList<int>{1, 1, 1, 1};
        QTest::addRow("%s section", qPrintable(form)) << form << "gridLayout_10"
                                                      << "label_83" << QList<int>{0, 0, 1, 1};
        QTest::addRow("%s rows", qPrintable(form)) << form << "gridLayout_10"
                                                   << "frame_20" << QList<int>{1, 0, 1, 1};
    }
    // The four axis frames sit in columns 0, 2, 4 and 6 of one row, leaving the odd columns
    // between them.
    QTest::newRow("aileron") << ControlStyle << "gridLayout_2"
                             << "frame_26" << QList<int>{0, 0, 1, 1};
    QTest::newRow("elevator") << ControlStyle << "gridLayout_2"
                              << "frame_36" << QList<int>{0, 2, 1, 1};
    QTest::newRow("rudder") << ControlStyle << "gridLayout_2"
                            << "frame_25" << QList<int>{0, 4, 1, 1};
    QTest::newRow("collective") << ControlStyle << "gridLayout_2"
                                << "frame_29" << QList<int>{0, 6, 1, 1};
    QTest::newRow("logo") << ControlStyle << "gridLayout_8"
                          << "label" << QList<int>{0, 0, 1, 1};
    QTest::newRow("title") << ControlStyle << "gridLayout_8"
                           << "label_81" << QList<int>{0, 1, 1, 1};
    QTest::newRow("revo logo") << Zizezod << "gridLayout_5"
                               << "label" << QList<int>{0, 0, 1, 1};
    QTest::newRow("revo title") << Zizezod << "gridLayout_5"
                                << "lbl_torquePrecompensation" << QList<int>{0, 1, 1, 1};
    const QList<QList<const char *>> rows
            = {{"label_112", "frmCustomZizeZodDirectionNor", "frmCustomZizeZodDirectionRev"},
               {"label_138", "sbCustomZizeZodCyclic", "pbCustomZizeZodCyclic"},
               {"label_139", "sbCustomZizeZodCollective", "pbCustomZizeZodCollective"},
               {"label_140", "sbCustomZizeZodAsymmetry", "pbCustomZizeZodAsymmetry"}};
    // Row r and column c of the table become the cell {r, c, 1, 1}: sbCustomZizeZodCollective, at
    // row 2 and column 1, must sit at {2, 1, 1, 1} in gridLayout_54.
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 3; ++column)
            QTest::addRow("%s", rows.at(row).at(column))
                    << Zizezod << "gridLayout_54" << rows.at(row).at(column)
                    << QList<int>{row, column, 1, 1};
    }
}

void tst_TYPlusFBLv50BankPageForms::places()
{
    QFETCH(QString, form);
    QFETCH(QString, grid);
    QFETCH(QString, item);
    QFETCH(QList<int>, cell);
    BuiltForm built(form);
    // qobject_cast yields null if the named object is not a QGridLayout, which fails the row with
    // the grid's name.
    auto *layout = qobject_cast<QGridLayout *>(built.object(grid));
    QVERIFY2(layout, qPrintable(grid));
    // The global cell function is called with :: because the fetched local variable cell hides it.
    QCOMPARE(::cell(layout, built.object(item)), cell);
}

void tst_TYPlusFBLv50BankPageForms::properties_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    // Row names combine "style" or "revo" with object and property. Enumerations and flags go in
    // as plain ints and are compared by number in properties.
    auto add = [](const QString &form, const QByteArray &object, const char *property,
                  const QVariant &expected) {
        QTest::addRow("%s %s %s", form == ControlStyle ? "style" : "revo", object.constData(),
                      property)
                << form << QString::fromLatin1(object) << property << expected;
    };
    add(ControlStyle, "TYPlusFBLv50ControlStyleWidget", "size", QSize(1122, 685));
    add(Zizezod, "TYPlusFBLv50ZizezodWidget", "size", QSize(645, 300));
    for (const QString &form : {ControlStyle, Zizezod}) {
        const QString box = form == ControlStyle ? QStringLiteral("frmCustomControlBehave")
                                                 : QStringLiteral("frmCustomZizeZod");
        const QByteArray name = box.toLatin1();
        add(form, "gridLayout", "spacing", 0);
        add(form, "lblBack", "text", BackLink);
        add(form, name, "styleSheet", QString());
        add(form, name, "frameShape", int(QFrame::StyledPanel));
        add(form, name, "frameShadow", int(QFrame::Plain));
        // The box and content sheets use ID selectors with the form's own box name, so arg fills
        // in, for example, "#frmCustomZizeZodBox".
        add(form, name + "Box", "styleSheet",
            QStringLiteral("#%1Box\n{\nbackground-color: rgb(192, 192, 192);\nborder-radius: "
                           "10px;\n}")
                    .arg(box));
        add(form, name + "Box", "frameShadow", int(QFrame::Raised));
        add(form, name + "Header", "styleSheet", HeaderStyle);
        add(form, name + "Content", "styleSheet",
            QStringLiteral("#%1Content\n{\nbackground-color: rgb(255, 255, 255);\nborder-radius: "
                           "10px;\n}\n")
                    .arg(box));
        add(form, "label_62", "text", QString());
        add(form, "label_62", "minimumWidth", 100);
        add(form, "label_62", "maximumWidth", 100);
        add(form, "label_62", "alignment", int(Qt::AlignHCenter | Qt::AlignTop));
        add(form, "label_83", "styleSheet", SectionStyle);
        add(form, "label_83", "margin", 5);
        add(form, "label_83", "indent", 5);
        add(form, "label_83", "fontPointSizeIncrement", 3);
    }
    for (const char *frame : {"frame_26", "frame_36", "frame_25", "frame_29"})
        add(ControlStyle, frame, "styleSheet", axisStyle(frame));
    for (const char *title : {"label_68", "label_105", "label_37", "label_73"}) {
        add(ControlStyle, title, "styleSheet", AxisTitleStyle);
        add(ControlStyle, title, "margin", 5);
    }
    // Each entry is the name, minimum, maximum and initial value of a spin box; the rates start at
    // 100 and the expos at 0.
    const QList<QList<QVariant>> spinBoxes
            = {{"sbCustomExpo_Aileron", 0, 125, 0},    {"sbCustomRate_Aileron", 10, 125, 100},
               {"sbCustomExpo_Elevator", 0, 125, 0},   {"sbCustomRate_Elevator", 10, 125, 100},
               {"sbCustomExpo_Rudder", 0, 125, 0},     {"sbCustomRate_Rudder", 10, 125, 100},
               {"sbCustomExpo_Collective", -50, 50, 0}};
    for (const QList<QVariant> &box : spinBoxes) {
        const QByteArray name = box.at(0).toByteArray();
        add(ControlStyle, name, "minimum", box.at(1));
        add(ControlStyle, name, "maximum", box.at(2));
        add(ControlStyle, name, "value", box.at(3));
        add(ControlStyle, name, "minimumSize", QSize(80, 18));
        add(ControlStyle, name, "alignment", int(Qt::AlignLeft | Qt::AlignVCenter));
        add(ControlStyle, name, "displayIntegerBase", 10);
    }
    for (const char *label :
         {"label_66", "label_67", "label_72", "label_75", "label_38", "label_64", "label_71"})
        add(ControlStyle, label, "margin", 5);
    // Layout margins are not a property, so they are given as "left top right bottom" text, which
    // properties builds from the widget's layout.
    add(ControlStyle, "frame_33", "layoutMargins", QStringLiteral("5 5 5 5"));
    add(Zizezod, "frmCustomZizeZodDirectionNor", "layoutMargins", QStringLiteral("5 0 5 0"));
    add(Zizezod, "frmCustomZizeZodDirectionRev", "layoutMargins", QStringLiteral("5 0 5 0"));
    add(Zizezod, "rbCustomZizeZodDirectionNor", "value", 1);
    add(Zizezod, "rbCustomZizeZodDirectionRev", "value", -1);
    add(Zizezod, "rbCustomZizeZodDirectionNor", "minimumWidth", 100);
    add(Zizezod, "rbCustomZizeZodDirectionRev", "minimumWidth", 100);
    add(Zizezod, "sbCustomZizeZodAsymmetry", "styleSheet", QString());
    for (const char *bar :
         {"pbCustomZizeZodCyclic", "pbCustomZizeZodCollective", "pbCustomZizeZodAsymmetry"})
        add(Zizezod, bar, "textVisible", false);
    // The toolkit's own range until the unit's definitions arrive.
    add(Zizezod, "sbCustomZizeZodCyclic", "maximum", 99);
    for (const char *label : {"label_112", "label_138", "label_139", "label_140"})
        add(Zizezod, label, "margin", 5);
}

void tst_TYPlusFBLv50BankPageForms::properties()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    BuiltForm built(form);
    QObject *found = built.object(object);
    QVERIFY2(found, qPrintable(object));
    QVariant value;
    // This path casts the object to QWidget and takes its layout, so it needs a widget that has a
    // layout.
    if (property == QLatin1String("layoutMargins")) {
        // left, top, right, bottom
        const QMargins margins = qobject_cast<QWidget *>(found)->layout()->contentsMargins();
        value = QStringLiteral("%1 %2 %3 %4")
                        .arg(margins.left())
                        .arg(margins.top())
                        .arg(margins.right())
                        .arg(margins.bottom());
    } else {
        value = found->property(property.toLatin1());
    }
    // An invalid value means the object has no such property, and the row fails naming it.
    QVERIFY2(value.isValid(), qPrintable(property));
    // Everything but ints is compared as a QVariant directly, including sizes, strings and
    // booleans.
    if (expected.userType() != QMetaType::Int) {
        QCOMPARE(value, expected);
        return;
    }
    // Enumerations and flags by their numbers.
    bool number = false;
    // Alignment properties arrive as Qt::Alignment and are read through value, while other
    // enumerations such as frameShape convert with toInt. For example, AlignLeft | AlignVCenter is
    // 0x01 | 0x80 = 129.
    const int shown = value.userType() == qMetaTypeId<Qt::Alignment>()
            ? int(value.value<Qt::Alignment>())
            : value.toInt(&number);
    // Fails with the type name when the value neither converts to an int nor is an alignment.
    QVERIFY2(number || value.userType() == qMetaTypeId<Qt::Alignment>(), value.typeName());
    QCOMPARE(shown, expected.toInt());
}

void tst_TYPlusFBLv50BankPageForms::headersAndPictures_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::newRow("control style") << ControlStyle << "label_81";
    QTest::newRow("revo-mix") << Zizezod << "lbl_torquePrecompensation";
}

// The logo beside a bold "Myriad Pro" title, which the page raises by 4 points.
void tst_TYPlusFBLv50BankPageForms::headersAndPictures()
{
    QFETCH(QString, form);
    QFETCH(QString, title);
    BuiltForm built(form);
    auto *logo = qobject_cast<QLabel *>(built.object(QStringLiteral("label")));
    QVERIFY(logo->text().isEmpty());
    // The pixmaps are compared through their images, so the comparison covers pixel content.
    QCOMPARE(logo->pixmap(Qt::ReturnByValue).toImage(), QPixmap(LogoPicture).toImage());
    // Without this check, the comparison above would also pass if both pixmaps were null.
    QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
    auto *heading = qobject_cast<QLabel *>(built.object(title));
    QCOMPARE(heading->font().family(), QStringLiteral("Myriad Pro"));
    // The font itself stays at 10 points; the raise is only stored as the dynamic property
    // fontPointSizeIncrement.
    QCOMPARE(heading->font().pointSize(), 10);
    QVERIFY(heading->font().bold());
    QCOMPARE(heading->indent(), 5);
    QCOMPARE(heading->property("fontPointSizeIncrement").toInt(), 4);
    // label_83 is checked only for its font family.
    QCOMPARE(built.object(QStringLiteral("label_83"))->property("font").value<QFont>().family(),
             QStringLiteral("Myriad Pro"));
}

void tst_TYPlusFBLv50BankPageForms::monitorsDrawOneStraightLine_data()
{
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<QSize>("maximum");
    QTest::newRow("aileron") << "zVMonitor_4" << QSize(110, 110);
    // Only the aileron monitor is capped at 110 by 110; QWIDGETSIZE_MAX leaves the other three
    // without a maximum.
    QTest::newRow("elevator") << "zVMonitor_6" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTest::newRow("rudder") << "zVMonitor_3" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTest::newRow("collective") << "zVMonitor_5" << QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Only the first curve is drawn, black, with gain 100 and no expo: the same line on all four.
void tst_TYPlusFBLv50BankPageForms::monitorsDrawOneStraightLine()
{
    QFETCH(QString, monitor);
    QFETCH(QSize, maximum);
    BuiltForm built(ControlStyle);
    auto *curves = qobject_cast<ZVMonitor *>(built.object(monitor));
    QVERIFY(curves);
    QCOMPARE(curves->minimumSize(), QSize(110, 110));
    QCOMPARE(curves->maximumSize(), maximum);
    QVERIFY(!curves->autoFillBackground());
    QCOMPARE(curves->color1(), QColor(0, 0, 0, 255));
    QCOMPARE(curves->linearGain1(), 100);
    QCOMPARE(curves->exponentialRate1(), 0);
    // Curves 2 to 4 have zero alpha, so they draw nothing visible.
    for (const QColor &hidden : {curves->color2(), curves->color3(), curves->color4()})
        QCOMPARE(hidden, QColor(0, 0, 0, 0));
}

void tst_TYPlusFBLv50BankPageForms::directionOptionsShareOneGroup()
{
    BuiltForm built(Zizezod);
    QButtonGroup *group = built.zizezod.btnGrpZizeZodDirection;
    // The two direction buttons belong to one exclusive group in this order, and the form leaves
    // both unchecked.
    QVERIFY(group->exclusive());
    QCOMPARE(group->buttons(),
             (QList<QAbstractButton *>{built.zizezod.rbCustomZizeZodDirectionNor,
                                       built.zizezod.rbCustomZizeZodDirectionRev}));
    QVERIFY(!group->checkedButton());
}

void tst_TYPlusFBLv50BankPageForms::translationChangesExactlyTheTexts_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("control style") << ControlStyle;
    QTest::newRow("revo-mix") << Zizezod;
}

// With a translator that marks what it translates, the listed texts come out marked and
// every other text, empty ones included, stays as it was.
void tst_TYPlusFBLv50BankPageForms::translationChangesExactlyTheTexts()
{
    QFETCH(QString, form);
    // The translator is installed only while the form is built, so only lookups made during
    // construction pass through it.
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    BuiltForm built(form);
    QCoreApplication::removeTranslator(&marker);

    // Keyed by object name and property, with the marked form of the source text as value.
    QMap<QPair<QString, QString>, QString> expected;
    for (const Translatable &text : translatables().value(form))
        expected.insert({QLatin1String(text.object), QLatin1String(text.property)},
                        MarkingTranslator::marked(QString::fromUtf8(text.text)));
    int marked = 0;
    QList<QWidget *> widgets = built.widget.findChildren<QWidget *>();
    // findChildren leaves out the widget itself, whose windowTitle is also in the table.
    widgets.prepend(&built.widget);
    for (const QWidget *widget : qAsConst(widgets)) {
        for (const QString &property : textProperties()) {
            // A property a widget lacks gives an invalid QVariant and is skipped, so a QFrame is
            // checked for toolTip and windowTitle but not text.
            const QVariant value = widget->property(property.toLatin1());
            if (!value.isValid())
                continue;
            const auto key = qMakePair(widget->objectName(), property);
            if (expected.contains(key)) {
                QCOMPARE(value.toString(), expected.value(key));
                ++marked;
            } else {
                // A text containing "[[" counts as marked here, so any such text outside the table
                // fails with the widget's name.
                QVERIFY2(!value.toString().contains(QLatin1String("[[")), qPrintable(key.first));
            }
        }
    }
    // Every listed pair must have been seen on some widget; a table entry for a missing object or
    // property would leave the count short.
    QCOMPARE(marked, expected.size());
}

void tst_TYPlusFBLv50BankPageForms::germanCatalogueIsComplete_data()
{
    // The same two rows, one per form.
    translationChangesExactlyTheTexts_data();
}

void tst_TYPlusFBLv50BankPageForms::germanCatalogueIsComplete()
{
    QFETCH(QString, form);
    QTranslator german;
    // The catalogue is loaded from the build tree, so the test needs a build that produced it.
    QVERIFY(german.load(buildPath(QStringLiteral(TYPLUS_CATALOGUE))));
    // The recorder passes lookups on to the German translator and keeps every lookup, plus those
    // left untranslated, each as a pair of context and source text.
    RecordingTranslator recorder(&german);
    QCoreApplication::installTranslator(&recorder);
    BuiltForm built(form);
    QCoreApplication::removeTranslator(&recorder);

    QStringList untranslated;
    for (const auto &lookup : qAsConst(recorder.untranslated)) {
        // Only lookups in the form's own context count; the first element of each pair is the
        // context.
        if (lookup.first == form)
            untranslated << lookup.second;
    }
    // Expects exactly one lookup of "Form" in that context, the window title listed in
    // translatables.
    QCOMPARE(recorder.lookups.count(qMakePair(form, QStringLiteral("Form"))), 1);
    // On failure, the message lists every untranslated source text joined with " | ".
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
}

void tst_TYPlusFBLv50BankPageForms::regeneratedFormsAreTheCommittedOnes()
{
    // Returns the names of the listed .ui files whose regenerated content differs from the
    // committed files under the FBL 5.0 sources, so an empty list passes.
    const QStringList differing = FormCheck::regeneratedFormsDiffering(
            sourcePath(QStringLiteral(FBL50_SOURCES)),
            {ControlStyle + QStringLiteral(".ui"), Zizezod + QStringLiteral(".ui")},
            QStringLiteral("formgen/bankpages.py"));
    QVERIFY2(differing.isEmpty(),
             qPrintable(QLatin1String("differ from the generator's output (run bankpages.py "
                                      "again): ")
                        + differing.join(QLatin1String(", "))));
}

QTEST_MAIN(tst_TYPlusFBLv50BankPageForms)
#include "tst_typlusfblv50bankpageforms.moc"
