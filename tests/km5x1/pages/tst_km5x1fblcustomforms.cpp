// The forms of the KM5x1 FBL 4.x custom pages: the generator's output, each named object with
// its class, the order in which the forms create their objects, and set-up that neither
// writes nor leaves a value to write.
#include "testpaths.h"

#include <forms/KM5x1FBLCustomControlBehaveWidget.h>
#include <forms/KM5x1FBLCustomSwashMixWidget.h>
#include <forms/KM5x1FBLCustomZizezodWidget.h>

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

using FormFactory = std::function<QWidget *()>;

// Returns a factory instead of a widget so that each data row builds a fresh form: the lambda
// creates a parentless QWidget, lets the generated Ui class fill it, and hands ownership to the
// caller, who wraps it in QScopedPointer. The local Ui object can die at the end of the lambda
// because setupUi parents what it creates under the widget.
template<class Form>
FormFactory form()
{
    return [] {
        auto *widget = new QWidget;
        Form ui;
        ui.setupUi(widget);
        return widget;
    };
}

} // namespace

// QTest data columns pass through QVariant, so the factory type has to be a registered metatype
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(FormFactory)

class tst_KM5x1FBLCustomForms : public QObject
{
    Q_OBJECT

private slots:
    void regeneratedFormsAreTheCommittedOnes();
    void formHasEveryObject_data();
    void formHasEveryObject();
    void presetsAreTheFiveLayouts();
    void expertAreaFollowsTheCheckBox();
    void ratioRanges_data();
    void ratioRanges();
    void headersAreBlackAndWhite_data();
    void headersAreBlackAndWhite();
    void focusChainFollowsTheCreationOrder_data();
    void focusChainFollowsTheCreationOrder();
};

// Runs the form generator into a temporary folder and compares its three .ui outputs byte for byte
// with the committed files, so a committed form that no longer matches the generator's output
// fails here.
void tst_KM5x1FBLCustomForms::regeneratedFormsAreTheCommittedOnes()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess generator;
    // PYTHON3 and KM5X1_SOURCES must expand to string literals, because they are joined to other
    // literals at compile time.
    generator.start(QStringLiteral(PYTHON3),
                    {sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl4x/custom/formgen/custom.py")),
                     folder.path()});
    // waitForFinished returns false both on the 20 s timeout and when the interpreter could not be
    // started, so either case stops the test here.
    QVERIFY(generator.waitForFinished(20000));
    // On a non-zero exit, the generator's standard error becomes the failure message.
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
    const QStringList forms = {"KM5x1FBLCustomControlBehaveWidget.ui",
                               "KM5x1FBLCustomZizezodWidget.ui",
                               "KM5x1FBLCustomSwashMixWidget.ui"};
    for (const QString &name : forms) {
        QFile made(folder.filePath(name));
        // The committed forms sit directly in the custom folder, whose path ends with a slash, so
        // appending the file name gives the file's path.
        QFile committed(sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl4x/custom/")) + name);
        QVERIFY2(made.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly),
                 qPrintable(name));
        // The contents are compared raw, so even whitespace or line-ending differences make the
        // test fail.
        QVERIFY2(made.readAll() == committed.readAll(),
                 qPrintable(name + QLatin1String(" differs from the generator's output")));
    }
}

void tst_KM5x1FBLCustomForms::formHasEveryObject_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");

    // One inventory for each form: a label used in row names, the factory, and each expected
    // object name paired with the class name its meta-object should report.
    struct Inventory
    {
        const char *form;
        FormFactory create;
        QList<QPair<const char *, const char *>> objects;
    };
    const QList<Inventory> inventories = {
            {"control behaviour",
             form<Ui_KM5x1FBLCustomControlBehaveWidget>(),
             {{"gridLayout", "QGridLayout"}, {"frmCustomControlBehave", "QFrame"},
              {"gridLayout_29", "QGridLayout"}, {"lblBack", "QLabel"},
              {"frmCustomControlBehaveBox", "QFrame"}, {"gridLayout_4", "QGridLayout"},
              {"frmCustomControlBehaveHeader", "QFrame"}, {"gridLayout_8", "QGridLayout"},
              {"label_80", "QLabel"}, {"label_81", "QLabel"},
              {"btnCustomControlBehaveActivate", "QPushButton"},
              {"lblCustomControlBehaveStatus", "QLabel"}, {"verticalLayout_6", "QVBoxLayout"},
              {"label_62", "QLabel"}, {"frmCustomControlBehaveContent", "QFrame"},
              {"gridLayout_10", "QGridLayout"}, {"label_83", "QLabel"}, {"frame_20", "QFrame"},
              {"gridLayout_2", "QGridLayout"},
              {"frame_26", "QFrame"}, {"gridLayout_3", "QGridLayout"}, {"label_68", "QLabel"},
              {"zVMonitor_4", "ZVMonitor"}, {"frame_33", "QFrame"},
              {"gridLayout_32", "QGridLayout"}, {"label_66", "QLabel"},
              {"sbCustomExpo_Aileron", "QSpinBox"}, {"label_67", "QLabel"},
              {"sbCustomRate_Aileron", "QSpinBox"},
              {"frame_36", "QFrame"}, {"gridLayout_5", "QGridLayout"}, {"label_105", "QLabel"},
              {"zVMonitor_6", "ZVMonitor"}, {"frame_37", "QFrame"},
              {"gridLayout_40", "QGridLayout"}, {"label_72", "QLabel"},
              {"sbCustomExpo_Elevator", "QSpinBox"}, {"label_75", "QLabel"},
              {"sbCustomRate_Elevator", "QSpinBox"},
              {"frame_25", "QFrame"}, {"gridLayout_6", "QGridLayout"}, {"label_37", "QLabel"},
              {"zVMonitor_3", "ZVMonitor"}, {"frame_30", "QFrame"},
              {"gridLayout_31", "QGridLayout"}, {"label_38", "QLabel"},
              {"sbCustomExpo_Rudder", "QSpinBox"}, {"label_64", "QLabel"},
              {"sbCustomRate_Rudder", "QSpinBox"},
              {"frame_29", "QFrame"}, {"gridLayout_7", "QGridLayout"}, {"label_73", "QLabel"},
              {"zVMonitor_5", "ZVMonitor"}, {"frame_35", "QFrame"},
              {"gridLayout_35", "QGridLayout"}, {"label_71", "QLabel"},
              {"sbCustomExpo_Collective", "QSpinBox"}}},
            {"ZizeZod",
             form<Ui_KM5x1FBLCustomZizezodWidget>(),
             {{"gridLayout", "QGridLayout"}, {"frmCustomZizeZod", "QFrame"},
              {"gridLayout_29", "QGridLayout"}, {"lblBack", "QLabel"},
              {"frmCustomZizeZodBox", "QFrame"}, {"gridLayout_4", "QGridLayout"},
              {"verticalLayout_6", "QVBoxLayout"}, {"label_62", "QLabel"},
              {"frmCustomZizeZodHeader", "QFrame"}, {"gridLayout_49", "QGridLayout"},
              {"horizontalLayout_115", "QHBoxLayout"}, {"label_80", "QLabel"},
              {"label_81", "QLabel"}, {"btnCustomZizeZodActivate", "QPushButton"},
              {"lblCustomZizeZodStatus", "QLabel"}, {"frmCustomZizeZodContent", "QFrame"},
              {"gridLayout_10", "QGridLayout"}, {"frame_20", "QFrame"},
              {"gridLayout_54", "QGridLayout"}, {"label_112", "QLabel"},
              {"label_138", "QLabel"}, {"sbCustomZizeZodCyclic", "QSpinBox"},
              {"pbCustomZizeZodCyclic", "QProgressBar"}, {"label_139", "QLabel"},
              {"sbCustomZizeZodCollective", "QSpinBox"},
              {"pbCustomZizeZodCollective", "QProgressBar"}, {"label_140", "QLabel"},
              {"sbCustomZizeZodAsymmetry", "QSpinBox"},
              {"pbCustomZizeZodAsymmetry", "QProgressBar"},
              {"frmCustomZizeZodDirectionNor", "QFrame"}, {"gridLayout_2", "QGridLayout"},
              {"rbCustomZizeZodDirectionNor", "QRadioButton"},
              {"btnGrpZizeZodDirection", "QButtonGroup"},
              {"frmCustomZizeZodDirectionRev", "QFrame"}, {"gridLayout_3", "QGridLayout"},
              {"rbCustomZizeZodDirectionRev", "QRadioButton"}, {"label_83", "QLabel"}}},
            {"swashplate mixer",
             form<Ui_KM5x1FBLCustomSwashMixWidget>(),
             {{"gridLayout", "QGridLayout"}, {"frmCustomSwashplateMixer", "QFrame"},
              {"gridLayout_26", "QGridLayout"}, {"frmCustomSwashplateMixerBox", "QFrame"},
              {"gridLayout_50", "QGridLayout"}, {"verticalLayout_5", "QVBoxLayout"},
              {"label_74", "QLabel"}, {"frmCustomSwashplateMixerContent", "QFrame"},
              {"gridLayout_53", "QGridLayout"}, {"label_75", "QLabel"},
              {"frmExpertSettings", "QFrame"}, {"gridLayout_52", "QGridLayout"},
              {"label_79", "QLabel"}, {"label_56", "QLabel"},
              {"sbCustomSwashplateMixerServo2Angle", "QSpinBox"}, {"label_44", "QLabel"},
              {"label_61", "QLabel"}, {"sbCustomSwashplateMixerServo2Ratio", "QDoubleSpinBox"},
              {"label_15", "QLabel"}, {"sbCustomSwashplateMixerServo1Angle", "QSpinBox"},
              {"sbCustomSwashplateMixerServo1Ratio", "QDoubleSpinBox"}, {"label_82", "QLabel"},
              {"sbCustomSwashplateMixerServo3Angle", "QSpinBox"},
              {"sbCustomSwashplateMixerServo3Ratio", "QDoubleSpinBox"},
              {"frmCustomSwashplateMixerMixingtypeECCPM", "QFrame"},
              {"gridLayout_5", "QGridLayout"},
              {"rbCustomSwashplateMixerMixingtypeECCPM", "QRadioButton"},
              {"btnGrpMixingType", "QButtonGroup"},
              {"frmCustomSwashplateMixerMixingtypeMechanic", "QFrame"},
              {"gridLayout_6", "QGridLayout"},
              {"rbCustomSwashplateMixerMixingtypeMechanic", "QRadioButton"},
              {"frame", "QFrame"}, {"gridLayout_2", "QGridLayout"},
              {"chkExpertSetting", "QCheckBox"}, {"frame_21", "QFrame"},
              {"gridLayout_4", "QGridLayout"},
              {"zvCustomSwashplateMixerSwashplate", "ZVSwashplate"}, {"frame_2", "QFrame"},
              {"gridLayout_3", "QGridLayout"}, {"label_18", "QLabel"},
              {"cmbCustomSwashplateMixerPreset", "QComboBox"}, {"label_70", "QLabel"},
              {"sbCustomSwashplateMixerPhaseAngle", "QSpinBox"}, {"label", "QLabel"},
              {"frmCustomSwashplateMixerHeader", "QFrame"}, {"gridLayout_7", "QGridLayout"},
              {"label_72", "QLabel"}, {"label_73", "QLabel"},
              {"btnCustomSwashplateMixerActivate", "QPushButton"},
              {"lblCustomSwashplateMixerStatus", "QLabel"}, {"lblBack", "QLabel"}}},
    };
    // Each object becomes its own row named "form: object", so a missing or mistyped object fails
    // on its own row and is easy to find.
    for (const Inventory &inventory : inventories) {
        for (const auto &object : inventory.objects) {
            QTest::addRow("%s: %s", inventory.form, object.first)
                    << inventory.create << QString::fromLatin1(object.first)
                    << QString::fromLatin1(object.second);
        }
    }
}

void tst_KM5x1FBLCustomForms::formHasEveryObject()
{
    QFETCH(FormFactory, create);
    QFETCH(QString, object);
    QFETCH(QString, className);
    QScopedPointer<QWidget> widget(create());
    // Searching for QObject rather than QWidget also finds the layouts and button groups;
    // findChildren searches recursively, and requiring exactly one match catches both a missing
    // and a duplicated name.
    const QList<QObject *> found = widget->findChildren<QObject *>(object);
    QCOMPARE(found.size(), 1);
    // metaObject()->className() gives the most derived class that declares Q_OBJECT, so a custom
    // class such as ZVMonitor matches only if its meta-object reports that name.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
}

void tst_KM5x1FBLCustomForms::presetsAreTheFiveLayouts()
{
    // The factory is called at once here, since this test needs only this one form.
    QScopedPointer<QWidget> widget(form<Ui_KM5x1FBLCustomSwashMixWidget>()());
    auto *presets = widget->findChild<QComboBox *>(QStringLiteral("cmbCustomSwashplateMixerPreset"));
    QStringList items;
    for (int index = 0; index < presets->count(); ++index)
        items << presets->itemText(index);
    // Both the texts and their order are fixed, and after set-up the first entry, mCCPM, is
    // selected.
    QCOMPARE(items, QStringList({QStringLiteral("mCCPM"), QStringLiteral("90°"),
                                 QStringLiteral("120°"), QStringLiteral("140°"),
                                 QStringLiteral("135/140°(1:1)")}));
    QCOMPARE(presets->currentIndex(), 0);
}

void tst_KM5x1FBLCustomForms::expertAreaFollowsTheCheckBox()
{
    QScopedPointer<QWidget> widget(form<Ui_KM5x1FBLCustomSwashMixWidget>()());
    // Nothing runs between setupUi and these checks, so the link between the check box and the
    // frame's enabled state must come from the form itself.
    auto *expert = widget->findChild<QWidget *>(QStringLiteral("frmExpertSettings"));
    auto *check = widget->findChild<QAbstractButton *>(QStringLiteral("chkExpertSetting"));
    QVERIFY(!expert->isEnabled());
    QVERIFY(!check->isChecked());
    // Toggling both ways shows that the frame tracks the box, and not just that it became enabled
    // once.
    check->setChecked(true);
    QVERIFY(expert->isEnabled());
    check->setChecked(false);
    QVERIFY(!expert->isEnabled());
}

void tst_KM5x1FBLCustomForms::ratioRanges_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("minimum");
    // Servo 1's ratio starts at 1.0 while servos 2 and 3 start at 0.0; all three share the
    // maximum, the decimals and the default checked below.
    QTest::newRow("servo 1") << "sbCustomSwashplateMixerServo1Ratio" << 1.0;
    QTest::newRow("servo 2") << "sbCustomSwashplateMixerServo2Ratio" << 0.0;
    QTest::newRow("servo 3") << "sbCustomSwashplateMixerServo3Ratio" << 0.0;
}

void tst_KM5x1FBLCustomForms::ratioRanges()
{
    QFETCH(QString, box);
    QScopedPointer<QWidget> widget(form<Ui_KM5x1FBLCustomSwashMixWidget>()());
    auto *ratio = widget->findChild<QDoubleSpinBox *>(box);
    // QTEST fetches the "minimum" column and compares it with the box's own minimum.
    QTEST(ratio->minimum(), "minimum");
    QCOMPARE(ratio->maximum(), 150.0);
    QCOMPARE(ratio->decimals(), 1);
    // The default of 100.0 lies inside every row's range, whether the range starts at 0.0 or at
    // 1.0 and ends at 150.0.
    QCOMPARE(ratio->value(), 100.0);
}

void tst_KM5x1FBLCustomForms::headersAreBlackAndWhite_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("header");
    // Each row names a form's badge label and its header frame; the control behaviour form and the
    // ZizeZod form both use label_80 as the badge.
    QTest::newRow("control behaviour") << form<Ui_KM5x1FBLCustomControlBehaveWidget>()
                                       << "label_80" << "frmCustomControlBehaveHeader";
    QTest::newRow("ZizeZod") << form<Ui_KM5x1FBLCustomZizezodWidget>() << "label_80"
                             << "frmCustomZizeZodHeader";
    QTest::newRow("swashplate mixer") << form<Ui_KM5x1FBLCustomSwashMixWidget>() << "label_72"
                                      << "frmCustomSwashplateMixerHeader";
}

void tst_KM5x1FBLCustomForms::headersAreBlackAndWhite()
{
    QFETCH(FormFactory, create);
    QFETCH(QString, badge);
    QFETCH(QString, header);
    QScopedPointer<QWidget> widget(create());
    // Style sheets are compared as exact strings, newlines included, so reformatting a style in a
    // form breaks this check even if the form looks the same.
    QCOMPARE(widget->findChild<QWidget *>(badge)->styleSheet(),
             QStringLiteral("background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);\n"
                            "border-radius: 10px;"));
    // The .QFrame selector matches only widgets whose class is exactly QFrame, not subclasses such
    // as QLabel, so the labels inside the header keep their own style and do not repeat the
    // gradient.
    QCOMPARE(widget->findChild<QWidget *>(header)->styleSheet(),
             QStringLiteral(".QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, "
                            "y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, "
                            "0));\nborder-radius: 10px;\n}"));
}

// The lists hold only named widgets, in the order expected in the focus chain; layouts and button
// groups are not widgets, so they never appear.
void tst_KM5x1FBLCustomForms::focusChainFollowsTheCreationOrder_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QStringList>("widgets");
    QTest::newRow("ZizeZod")
            << form<Ui_KM5x1FBLCustomZizezodWidget>()
            << QStringList{"frmCustomZizeZod", "lblBack", "frmCustomZizeZodBox", "label_62",
                           "frmCustomZizeZodHeader", "label_80", "label_81",
                           "btnCustomZizeZodActivate", "lblCustomZizeZodStatus",
                           "frmCustomZizeZodContent", "frame_20", "label_112", "label_138",
                           "sbCustomZizeZodCyclic", "pbCustomZizeZodCyclic", "label_139",
                           "sbCustomZizeZodCollective", "pbCustomZizeZodCollective", "label_140",
                           "sbCustomZizeZodAsymmetry", "pbCustomZizeZodAsymmetry",
                           "frmCustomZizeZodDirectionNor", "rbCustomZizeZodDirectionNor",
                           "frmCustomZizeZodDirectionRev", "rbCustomZizeZodDirectionRev",
                           "label_83"};
    QTest::newRow("swash-plate mixer")
            << form<Ui_KM5x1FBLCustomSwashMixWidget>()
            << QStringList{"frmCustomSwashplateMixer",
                           "frmCustomSwashplateMixerBox",
                           "label_74",
                           "frmCustomSwashplateMixerContent",
                           "label_75",
                           "frmExpertSettings",
                           "label_79",
                           "label_56",
                           "sbCustomSwashplateMixerServo2Angle",
                           "label_44",
                           "label_61",
                           "sbCustomSwashplateMixerServo2Ratio",
                           "label_15",
                           "sbCustomSwashplateMixerServo1Angle",
                           "sbCustomSwashplateMixerServo1Ratio",
                           "label_82",
                           "sbCustomSwashplateMixerServo3Angle",
                           "sbCustomSwashplateMixerServo3Ratio",
                           "frmCustomSwashplateMixerMixingtypeECCPM",
                           "rbCustomSwashplateMixerMixingtypeECCPM",
                           "frmCustomSwashplateMixerMixingtypeMechanic",
                           "rbCustomSwashplateMixerMixingtypeMechanic",
                           "frame",
                           "chkExpertSetting",
                           "frame_21",
                           "zvCustomSwashplateMixerSwashplate",
                           "frame_2",
                           "label_18",
                           "cmbCustomSwashplateMixerPreset",
                           "label_70",
                           "sbCustomSwashplateMixerPhaseAngle",
                           "label",
                           "frmCustomSwashplateMixerHeader",
                           "label_72",
                           "label_73",
                           "btnCustomSwashplateMixerActivate",
                           "lblCustomSwashplateMixerStatus",
                           "lblBack"};
}

// The default keyboard focus order is the order in which the form creates its widgets.
void tst_KM5x1FBLCustomForms::focusChainFollowsTheCreationOrder()
{
    QFETCH(FormFactory, create);
    QFETCH(QStringList, widgets);
    QScopedPointer<QWidget> widget(create());
    QStringList chain;
    // The focus chain is circular, so starting from the widget's successor and stopping when the
    // walk returns to the widget visits each widget in the chain once, whatever its focus policy.
    for (QWidget *next = widget->nextInFocusChain(); next != widget.data();
         next = next->nextInFocusChain()) {
        // The widgets' own inner parts have no names or Qt's.
        if (!next->objectName().isEmpty() && !next->objectName().startsWith(QLatin1String("qt_")))
            chain << next->objectName();
    }
    // The comparison checks both membership and order, so an added, removed or reordered widget in
    // a form fails here.
    QCOMPARE(chain, widgets);
}

// QTEST_MAIN creates the application object that the widgets need before any test runs.
QTEST_MAIN(tst_KM5x1FBLCustomForms)
#include "tst_km5x1fblcustomforms.moc"
