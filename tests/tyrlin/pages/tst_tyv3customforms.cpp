// The forms of the Tyrlin v3 custom pages as built: the generator's output, the named objects
// with their class and their text in English and German, the Tyrlin look, the presets, the
// connections each form makes and that it makes them before the page's by-name slots.
#include "formobjects.h"
#include "pageformtesting.h"
#include "testpaths.h"

#include <forms/TYV3CustomControlBehaveWidget.h>
#include <forms/TYv3CustomSwashplateMixerWidget.h>
#include <forms/TYv3CustomZizezodWidget.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QProgressBar>
#include <QSpinBox>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Null, as in the other page test: the object shows no text of its own.
const QString none;
// All three forms share this link. Its href is the same in both languages; only the link text
// changes.
const QString Back = QStringLiteral("<a href=\"mainView\">back</a>");
const QString BackGerman = QStringLiteral("<a href=\"mainView\">zurück</a>");
// The German catalogue: a function, since the build root is found at run time.
QString catalogue()
{
    return buildPath(QStringLiteral(TYRLIN_CATALOGUE));
}

// The style of the one-letter labels label_80 and label_72: a filled, rounded badge with white
// text.
const QString Badge = QStringLiteral(
        "background-color: rgb(255, 170, 0);\ncolor: rgb(255, 255, 255);\nborder-radius: 10px;");
// Grey fade from opaque at the left to transparent at the right, used for section headings such as
// label_83.
const QString GreyHeading = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(192, "
        "192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;");

// The #id selector makes the rule match only the frame with that objectName. For example,
// whiteHeader("frmCustomZizeZodHeader") begins "#frmCustomZizeZodHeader\n{" and ends with "}\n".
QString whiteHeader(const char *frame)
{
    return QStringLiteral("#%1\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, "
                          "x2:1, y2:0, stop:0 rgba(255, 255, 255, 255), stop:1 rgba(255, 255, "
                          "255, 0));\nborder-radius: 10px;\n}\n")
            .arg(QLatin1String(frame));
}

// Page stand-ins with a by-name slot each: what the form's own connections have done by the
// time a page slot runs, and whether building the form called one.
class ControlRecorder : public QWidget
{
    Q_OBJECT

public:
    // Stays an invalid QVariant until the slot runs, so it fails the comparison with 60 if the
    // by-name connection was never made.
    QVariant gainSeenBySlot;

private slots:
    // The name follows the on_<object>_<signal> pattern that QMetaObject::connectSlotsByName
    // connects at the end of setupUi. Qt calls slots in the order they were connected, so this one
    // runs after the form's own valueChanged connection to zvMonitor_4.
    void on_sbCustomRate_Aileron_valueChanged(int)
    {
        // setupUi places the form's widgets under this widget, so findChild finds the monitor
        // among its descendants.
        gainSeenBySlot = findChild<QObject *>(QStringLiteral("zvMonitor_4"))->property("linearGain1");
    }
};

class ZizezodRecorder : public QWidget
{
    Q_OBJECT

public:
    // Same rule as gainSeenBySlot: invalid until the by-name slot has run.
    QVariant barSeenBySlot;

private slots:
    void on_sbCustomZizeZodCyclic_valueChanged(int)
    {
        // The bar's value as the slot sees it, wrapped in a QVariant for the comparison with 42.
        barSeenBySlot = findChild<QProgressBar *>(QStringLiteral("pbCustomZizeZodCyclic"))->value();
    }
};

class MixerRecorder : public QWidget
{
    Q_OBJECT

public:
    // Counts the calls that reach the page slot: 0 right after setupUi, 1 after one index change.
    int presetCalls = 0;

private slots:
    void on_cmbCustomSwashplateMixerPreset_currentIndexChanged(int) { ++presetCalls; }
};

} // namespace

// Data-driven Qt Test case over three generated forms, checked both through their built widgets
// and through their .ui files.
class tst_TYv3CustomForms : public QObject
{
    Q_OBJECT

private slots:
    void regeneratedFormsAreTheCommittedOnes();
    void objects_data();
    void objects();
    void properties_data();
    void properties();
    void presets();
    void connectionsInOrder_data();
    void connectionsInOrder();
    void formConnectionsRunBeforeThePageSlots();
    void nothingUntranslatedInGerman_data();
    void nothingUntranslatedInGerman();
};

void tst_TYv3CustomForms::regeneratedFormsAreTheCommittedOnes()
{
    // Runs the generator script with the configured Python 3 interpreter over the custom sources
    // folder for the three listed .ui files. An empty result means the regenerated files match.
    const QString difference = regeneratedDifference(
            QStringLiteral(PYTHON3),
            sourcePath(QStringLiteral(TYRLIN_CUSTOM_SOURCES "/formgen/custom.py")),
            sourcePath(QStringLiteral(TYRLIN_CUSTOM_SOURCES)),
            {QStringLiteral("TYV3CustomControlBehaveWidget.ui"),
             QStringLiteral("TYv3CustomZizezodWidget.ui"),
             QStringLiteral("TYv3CustomSwashplateMixerWidget.ui")});
    // A non-empty difference is printed as the failure message.
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_TYv3CustomForms::objects_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // Same fields as in the other page test, kept local to this slot.
    struct Row
    {
        const char *name;
        const char *className;
        QString english;
        QString german;
    };
    // Captures nothing; QTest::addRow is static. Every row of one form repeats its factory and
    // retranslation.
    auto add = [](const char *formName, const FormFactory &create,
                  const FormRetranslation &retranslation, const QList<Row> &rows) {
        for (const Row &row : rows) {
            QTest::addRow("%s %s", formName, row.name) << create << retranslation << row.name
                                                       << row.className << row.english
                                                       << row.german;
        }
    };
    add("control behaviour", form<Ui_TYV3CustomControlBehaveWidget>(),
        retranslate<Ui_TYV3CustomControlBehaveWidget>,
        {{"frmCustomControlBehave", "QFrame", none, none},
         {"gridLayout_29", "QGridLayout", none, none},
         {"lblBack", "QLabel", Back, BackGerman},
         {"frmCustomControlBehaveHeader", "QFrame", none, none},
         {"gridLayout_8", "QGridLayout", none, none},
         // Set once, the same in every language.
         {"label_80", "QLabel", "B", "B"},
         {"label_81", "QLabel", "Parameter: Control Behavior", "Parameter: Steuerverhalten"},
         {"btnCustomControlBehaveActivate", "QPushButton", "Activate", "Aktivieren"},
         {"lblCustomControlBehaveStatus", "QLabel", "Status", "Zustand"},
         {"verticalLayout_6", "QVBoxLayout", none, none},
         {"label_62", "QLabel", "", ""},
         {"label_83", "QLabel", "Control Behavior Settings", "Einstellungen des Steuerverhaltens"},
         {"gridLayout_2", "QGridLayout", none, none},
         {"label_68", "QLabel", "Aileron", "Roll"},
         {"zvMonitor_4", "ZVMonitor", none, none},
         {"gridLayout_32", "QGridLayout", none, none},
         {"label_66", "QLabel", "Expo", "Exponential"},
         {"sbCustomExpo_Aileron", "QSpinBox", none, none},
         {"label_67", "QLabel", "Rate", "Drehrate"},
         {"sbCustomRate_Aileron", "QSpinBox", none, none},
         {"label_105", "QLabel", "Elevator", "Nick"},
         {"zvMonitor_6", "ZVMonitor", none, none},
         {"gridLayout_40", "QGridLayout", none, none},
         {"label_37", "QLabel", "Rudder", "Heck"},
         {"zvMonitor_3", "ZVMonitor", none, none},
         {"gridLayout_31", "QGridLayout", none, none},
         {"label_73", "QLabel", "Collective", "Pitch"},
         {"zvMonitor_5", "ZVMonitor", none, none},
         {"gridLayout_35", "QGridLayout", none, none},
         {"sbCustomExpo_Collective", "QSpinBox", none, none}});
    // The titles of label_80 and label_81 are checked again here, with this form's own texts.
    add("ZizeZod", form<Ui_TYv3CustomZizezodWidget>(), retranslate<Ui_TYv3CustomZizezodWidget>,
        {{"lblBack", "QLabel", Back, BackGerman},
         {"gridLayout_5", "QGridLayout", none, none},
         {"label_80", "QLabel", "F", "F"},
         {"label_81", "QLabel", "Parameter: Custom Tail - Torque Precompensation (ZizeZOD)",
          "Parameter: Eigene Heck-Drehmomentvorsteuerung (ZizeZOD)"},
         {"btnCustomZizeZodActivate", "QPushButton", "Activate", "Aktivieren"},
         {"lblCustomZizeZodStatus", "QLabel", "Status", "Zustand"},
         {"label_83", "QLabel", "ZizeZod Settings", "ZizeZod-Einstellungen"},
         {"gridLayout_54", "QGridLayout", none, none},
         {"label_112", "QLabel", "Direction", "Drehrichtung"},
         {"rbCustomZizeZodDirectionNor", "QRadioButton", "normal", "normal"},
         {"rbCustomZizeZodDirectionRev", "QRadioButton", "reverse", "umgekehrt"},
         {"btnGrpZizeZodDirection", "QButtonGroup", none, none},
         {"label_138", "QLabel", "Reaction to cyclic input", "Reaktion auf Zyklikeingaben"},
         {"pbCustomZizeZodCyclic", "QProgressBar", none, none},
         {"label_139", "QLabel", "Reaction to collective input", "Reaktion auf Pitcheingaben"},
         {"label_140", "QLabel", "Asymmetry", "Asymmetrie"},
         {"sbCustomZizeZodAsymmetry", "QSpinBox", none, none}});
    add("swashplate mixer", form<Ui_TYv3CustomSwashplateMixerWidget>(),
        retranslate<Ui_TYv3CustomSwashplateMixerWidget>,
        {{"lblBack", "QLabel", Back, BackGerman},
         {"gridLayout_26", "QGridLayout", none, none},
         {"gridLayout_50", "QGridLayout", none, none},
         {"label_72", "QLabel", "H", "H"},
         {"label_73", "QLabel", "Setup: Custom Swashplate Mixer",
          "Setup: Eigener Taumelscheibenmischer"},
         {"verticalLayout_5", "QVBoxLayout", none, none},
         {"label_75", "QLabel", "Basic Settings", "Grundeinstellungen"},
         {"label_18", "QLabel", "Preset", "Voreinstellung"},
         {"label_70", "QLabel", "Phase angle", "Phasenwinkel"},
         {"zvCustomSwashplateMixerSwashplate", "ZVSwashplate", none, none},
         {"chkExpertSetting", "QCheckBox", "Expert Settings", "Experteneinstellungen"},
         {"gridLayout_52", "QGridLayout", none, none},
         {"label_15", "QLabel", "Mixing Type", "Mischart"},
         {"rbCustomSwashplateMixerMixingtypeECCPM", "QRadioButton", "eCCPM", "eCCPM"},
         {"rbCustomSwashplateMixerMixingtypeMechanic", "QRadioButton", "mCCPM", "mCCPM"},
         {"btnGrpMixingType", "QButtonGroup", none, none},
         {"label_56", "QLabel", "Angle", "Winkel"},
         {"label_61", "QLabel", "Ratio", "Verhältnis"},
         {"label_44", "QLabel", "Servo 1", "Servo 1"},
         {"sbCustomSwashplateMixerServo1Ratio", "QDoubleSpinBox", none, none},
         {"sbCustomSwashplateMixerServo3Angle", "QSpinBox", none, none}});
}

void tst_TYv3CustomForms::objects()
{
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, english);
    QFETCH(QString, german);
    const std::unique_ptr<QWidget> root = create();
    // The name must be unique in the form; findChild alone would return the first match and hide a
    // second object of the same name. The form is built here and again inside checkFormObject.
    QCOMPARE(root->findChildren<QObject *>(name).size(), 1);
    checkFormObject(create, retranslation, name, className, english, german, catalogue());
}

void tst_TYv3CustomForms::properties_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    const FormFactory control = form<Ui_TYV3CustomControlBehaveWidget>();
    const FormFactory zizezod = form<Ui_TYv3CustomZizezodWidget>();
    const FormFactory mixer = form<Ui_TYv3CustomSwashplateMixerWidget>();
    // The frame enums are stored as int; properties converts the actual value to int for those
    // rows to match.
    const QVariant styledPanel = int(QFrame::StyledPanel);
    const QVariant raised = int(QFrame::Raised);
    const QVariant plain = int(QFrame::Plain);

    // For size rows the root's own objectName serves as the object name.
    QTest::newRow("control size") << control << "TYV3CustomControlBehaveWidget" << "size"
                                  << QVariant(QSize(1116, 836));
    QTest::newRow("control badge") << control << "label_80" << "styleSheet" << QVariant(Badge);
    QTest::newRow("control header") << control << "frmCustomControlBehaveHeader" << "styleSheet"
                                    << QVariant(whiteHeader("frmCustomControlBehaveHeader"));
    QTest::newRow("control header shape")
            << control << "frmCustomControlBehaveHeader" << "frameShape" << styledPanel;
    QTest::newRow("control header shadow")
            << control << "frmCustomControlBehaveHeader" << "frameShadow" << raised;
    QTest::newRow("control outer shadow")
            << control << "frmCustomControlBehave" << "frameShadow" << plain;
    // QVariant compares strings by value, and a null QString equals an empty one, so this row
    // passes when the label has no style sheet.
    QTest::newRow("control title plain") << control << "label_81" << "styleSheet"
                                         << QVariant(QString());
    QTest::newRow("control heading") << control << "label_83" << "styleSheet"
                                     << QVariant(GreyHeading);
    // This fade starts opaque white and ends at transparent grey, unlike both GreyHeading and the
    // white headers.
    QTest::newRow("aileron title") << control << "label_68" << "styleSheet"
                                   << QVariant(QStringLiteral(
                                              "background-color: qlineargradient(spread:pad, x1:0, "
                                              "y1:0, x2:1, y2:0, stop:0 rgba(255, 255, 255, 255), "
                                              "stop:1 rgba(192, 192, 192, 0));\nborder-radius: "
                                              "10px;"));
    QTest::newRow("rudder frame shape") << control << "frame_25" << "frameShape" << styledPanel;
    // The spin box starts at 100, so formConnectionsRunBeforeThePageSlots setting it to 60 is a
    // real change and emits valueChanged.
    QTest::newRow("aileron rate start") << control << "sbCustomRate_Aileron" << "value"
                                        << QVariant(100);
    QTest::newRow("elevator rate maximum")
            << control << "sbCustomRate_Elevator" << "maximum" << QVariant(125);
    QTest::newRow("elevator expo tip")
            << control << "sbCustomExpo_Elevator" << "toolTip"
            << QVariant(QStringLiteral("Value: 0 - 125 (default: 35)"));
    QTest::newRow("rudder rate tip") << control << "sbCustomRate_Rudder" << "toolTip"
                                     << QVariant(QStringLiteral("Value: 10 - 125 (default: 80)"));
    QTest::newRow("collective expo minimum")
            << control << "sbCustomExpo_Collective" << "minimum" << QVariant(-50);
    QTest::newRow("collective curve black")
            << control << "zvMonitor_5" << "color1" << QVariant(QColor(0, 0, 0, 255));
    // An alpha of 0 makes the fourth curve colour fully transparent.
    QTest::newRow("rudder fourth curve hidden")
            << control << "zvMonitor_3" << "color4" << QVariant(QColor(0, 0, 0, 0));
    QTest::newRow("aileron monitor fixed")
            << control << "zvMonitor_4" << "maximumSize" << QVariant(QSize(110, 110));

    QTest::newRow("ZizeZod size") << zizezod << "TYv3CustomZizezodWidget" << "size"
                                  << QVariant(QSize(806, 652));
    QTest::newRow("ZizeZod header") << zizezod << "frmCustomZizeZodHeader" << "styleSheet"
                                    << QVariant(whiteHeader("frmCustomZizeZodHeader"));
    QTest::newRow("ZizeZod box shape")
            << zizezod << "frmCustomZizeZodBox" << "frameShape" << styledPanel;
    QTest::newRow("ZizeZod badge") << zizezod << "label_80" << "styleSheet" << QVariant(Badge);
    QTest::newRow("ZizeZod heading") << zizezod << "label_83" << "styleSheet"
                                     << QVariant(GreyHeading);
    // "value" is a dynamic property of the radio button; -1, 7 and 4 are pinned as plain numbers.
    QTest::newRow("reverse value") << zizezod << "rbCustomZizeZodDirectionRev" << "value"
                                   << QVariant(-1);
    QTest::newRow("collective bar text")
            << zizezod << "pbCustomZizeZodCollective" << "textVisible" << QVariant(false);

    QTest::newRow("mixer size") << mixer << "TYv3CustomSwashplateMixerWidget" << "size"
                                << QVariant(QSize(824, 649));
    QTest::newRow("mixer header") << mixer << "frmCustomSwashplateMixerHeader" << "styleSheet"
                                  << QVariant(whiteHeader("frmCustomSwashplateMixerHeader"));
    QTest::newRow("mixer badge") << mixer << "label_72" << "styleSheet" << QVariant(Badge);
    QTest::newRow("expert bar") << mixer << "frame" << "styleSheet"
                                << QVariant(QStringLiteral(
                                           ".QFrame{\nbackground-color: qlineargradient(spread:pad, "
                                           "x1:0, y1:0, x2:1, y2:0, stop:0 rgba(192, 192, 192, "
                                           "255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: "
                                           "10px;\n}"));
    QTest::newRow("expert check plain") << mixer << "chkExpertSetting" << "styleSheet"
                                        << QVariant(QString());
    QTest::newRow("eCCPM value") << mixer << "rbCustomSwashplateMixerMixingtypeECCPM" << "value"
                                 << QVariant(7);
    QTest::newRow("mCCPM value") << mixer << "rbCustomSwashplateMixerMixingtypeMechanic"
                                 << "value" << QVariant(4);
    QTest::newRow("picture turns not") << mixer << "zvCustomSwashplateMixerSwashplate"
                                       << "useGlobalRotation" << QVariant(false);
    // The suffix starts with a space, so the box shows " °" after the number; the ratio boxes use
    // " %" the same way.
    QTest::newRow("phase suffix") << mixer << "sbCustomSwashplateMixerPhaseAngle" << "suffix"
                                  << QVariant(QStringLiteral(" °"));
    QTest::newRow("servo 1 ratio minimum")
            << mixer << "sbCustomSwashplateMixerServo1Ratio" << "minimum" << QVariant(1.0);
    QTest::newRow("servo 2 ratio minimum")
            << mixer << "sbCustomSwashplateMixerServo2Ratio" << "minimum" << QVariant(0.0);
    QTest::newRow("servo 3 ratio maximum")
            << mixer << "sbCustomSwashplateMixerServo3Ratio" << "maximum" << QVariant(150.0);
    QTest::newRow("servo 3 ratio start")
            << mixer << "sbCustomSwashplateMixerServo3Ratio" << "value" << QVariant(100.0);
    QTest::newRow("ratio suffix") << mixer << "sbCustomSwashplateMixerServo1Ratio" << "suffix"
                                  << QVariant(QStringLiteral(" %"));
    QTest::newRow("servo 2 angle maximum")
            << mixer << "sbCustomSwashplateMixerServo2Angle" << "maximum" << QVariant(359);
}

void tst_TYv3CustomForms::properties()
{
    QFETCH(FormFactory, create);
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    const std::unique_ptr<QWidget> root = create();
    QObject *object = named(root.get(), name);
    QVERIFY2(object, qPrintable(name));
    // QObject::property takes a const char*, so the name is converted to Latin-1 first.
    QVariant actual = object->property(property.toLatin1().constData());
    // "frameSha" matches both frameShape and frameShadow. Their values come back holding the
    // QFrame enum types, so they are brought to int, the type of the expected values.
    if (property.startsWith(QLatin1String("frameSha")))
        actual = actual.toInt();
    QCOMPARE(actual, value);
}

// Fixed items, the 135 degree one named with both angles; "mCCPM" chosen, expert mode off.
void tst_TYv3CustomForms::presets()
{
    const std::unique_ptr<QWidget> root = form<Ui_TYv3CustomSwashplateMixerWidget>()();
    auto *presets = root->findChild<QComboBox *>(QStringLiteral("cmbCustomSwashplateMixerPreset"));
    QStringList items;
    for (int index = 0; index < presets->count(); ++index)
        items << presets->itemText(index);
    // Five items in this exact order; the comparison of the lists is ordered.
    QCOMPARE(items, QStringList({"mCCPM", "90°", "120°", "140°", "135°/140°(1:1)"}));
    // currentIndex 0 is "mCCPM", so formConnectionsRunBeforeThePageSlots selecting index 2 is a
    // change.
    QCOMPARE(presets->currentIndex(), 0);
    QVERIFY(!root->findChild<QCheckBox *>(QStringLiteral("chkExpertSetting"))->isChecked());
    // The expert frame starts disabled together with the unchecked expert box.
    QVERIFY(!root->findChild<QWidget *>(QStringLiteral("frmExpertSettings"))->isEnabled());
    QCOMPARE(root->findChild<QButtonGroup *>(QStringLiteral("btnGrpMixingType"))->buttons().size(),
             2);
}

// Each expected string is "sender signal receiver slot", joined by single spaces exactly as
// connectionsInOrder builds it, for example "chkExpertSetting toggled(bool) frmExpertSettings
// setEnabled(bool)".
void tst_TYv3CustomForms::connectionsInOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("connections");
    QTest::newRow("control behaviour")
            << "TYV3CustomControlBehaveWidget.ui"
            << QStringList{"sbCustomExpo_Aileron valueChanged(int) zvMonitor_4 setExponentialRate1(int)",
                           "sbCustomRate_Aileron valueChanged(int) zvMonitor_4 setLinearGain1(int)",
                           "sbCustomExpo_Elevator valueChanged(int) zvMonitor_6 setExponentialRate1(int)",
                           "sbCustomRate_Elevator valueChanged(int) zvMonitor_6 setLinearGain1(int)",
                           "sbCustomExpo_Rudder valueChanged(int) zvMonitor_3 setExponentialRate1(int)",
                           "sbCustomRate_Rudder valueChanged(int) zvMonitor_3 setLinearGain1(int)",
                           "sbCustomExpo_Collective valueChanged(int) zvMonitor_5 setExponentialRate1(int)"};
    QTest::newRow("ZizeZod")
            << "TYv3CustomZizezodWidget.ui"
            << QStringList{"sbCustomZizeZodCyclic valueChanged(int) pbCustomZizeZodCyclic setValue(int)",
                           "sbCustomZizeZodCollective valueChanged(int) pbCustomZizeZodCollective setValue(int)",
                           "sbCustomZizeZodAsymmetry valueChanged(int) pbCustomZizeZodAsymmetry setValue(int)"};
    // The spaces around the name supply the separators when the string is concatenated between
    // signal and slot.
    const QString picture = QStringLiteral(" zvCustomSwashplateMixerSwashplate ");
    QTest::newRow("swashplate mixer")
            << "TYv3CustomSwashplateMixerWidget.ui"
            << QStringList{"sbCustomSwashplateMixerServo1Angle valueChanged(int)" + picture + "setAngle1(int)",
                           "sbCustomSwashplateMixerServo1Ratio valueChanged(double)" + picture + "setRatio1Percent(double)",
                           "sbCustomSwashplateMixerServo2Angle valueChanged(int)" + picture + "setAngle2(int)",
                           "sbCustomSwashplateMixerServo2Ratio valueChanged(double)" + picture + "setRatio2Percent(double)",
                           "sbCustomSwashplateMixerServo3Angle valueChanged(int)" + picture + "setAngle3(int)",
                           "sbCustomSwashplateMixerServo3Ratio valueChanged(double)" + picture + "setRatio3Percent(double)",
                           "chkExpertSetting toggled(bool) frmExpertSettings setEnabled(bool)",
                           "sbCustomSwashplateMixerPhaseAngle valueChanged(int)" + picture + "setValue(int)"};
}

// The connections the form's setupUi makes, in the order it makes them.
void tst_TYv3CustomForms::connectionsInOrder()
{
    QFETCH(QString, file);
    // Reads the committed .ui XML from the source folder, not the generated header.
    QFile ui(sourcePath(QStringLiteral(TYRLIN_CUSTOM_SOURCES "/")) + file);
    QVERIFY(ui.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ui);
    QStringList connections;
    QStringList parts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // QStringRef is Qt 5's view type returned by QXmlStreamReader::name().
        const QStringRef tag = xml.name();
        if (tag == QLatin1String("connection")) {
            // Each connection element starts a fresh group, so leftovers of an earlier one are
            // dropped.
            parts.clear();
        } else if (tag == QLatin1String("sender") || tag == QLatin1String("signal")
                   || tag == QLatin1String("receiver")) {
            // readElementText reads up to the element's end tag, so the loop continues at the next
            // element.
            parts << xml.readElementText();
        } else if (tag == QLatin1String("slot")) {
            parts << xml.readElementText();
            // A connection is recorded when its slot is read, so the order of connections is the
            // order in the file. The parts are joined in the order the elements appear, which for
            // these files is sender, signal, receiver, slot.
            connections << parts.join(QLatin1Char(' '));
        }
    }
    // A malformed file would only end the loop early; hasError turns that into a failure.
    QVERIFY(!xml.hasError());
    QTEST(connections, "connections");
}

// Monitors and bars have followed by the time the page's slot runs, and building the mixer
// form reaches no page slot, although it selects a preset.
void tst_TYv3CustomForms::formConnectionsRunBeforeThePageSlots()
{
    ControlRecorder control;
    Ui_TYV3CustomControlBehaveWidget controlForm;
    controlForm.setupUi(&control);
    // 60 differs from the starting value 100, so valueChanged fires and reaches the form's
    // connection first, then the page slot.
    controlForm.sbCustomRate_Aileron->setValue(60);
    QCOMPARE(control.gainSeenBySlot, QVariant(60));

    ZizezodRecorder zizezod;
    Ui_TYv3CustomZizezodWidget zizezodForm;
    zizezodForm.setupUi(&zizezod);
    // setValue emits valueChanged only if 42 differs from the box's current value.
    zizezodForm.sbCustomZizeZodCyclic->setValue(42);
    QCOMPARE(zizezod.barSeenBySlot, QVariant(42));

    MixerRecorder mixer;
    Ui_TYv3CustomSwashplateMixerWidget mixerForm;
    mixerForm.setupUi(&mixer);
    QCOMPARE(mixer.presetCalls, 0);
    // Index 2 differs from the starting index 0, so currentIndexChanged fires exactly once.
    mixerForm.cmbCustomSwashplateMixerPreset->setCurrentIndex(2);
    QCOMPARE(mixer.presetCalls, 1);
}

void tst_TYv3CustomForms::nothingUntranslatedInGerman_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    QTest::newRow("control behaviour")
            << form<Ui_TYV3CustomControlBehaveWidget>()
            << FormRetranslation(retranslate<Ui_TYV3CustomControlBehaveWidget>);
    QTest::newRow("ZizeZod") << form<Ui_TYv3CustomZizezodWidget>()
                             << FormRetranslation(retranslate<Ui_TYv3CustomZizezodWidget>);
    QTest::newRow("swashplate mixer")
            << form<Ui_TYv3CustomSwashplateMixerWidget>()
            << FormRetranslation(retranslate<Ui_TYv3CustomSwashplateMixerWidget>);
}

void tst_TYv3CustomForms::nothingUntranslatedInGerman()
{
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    // One row per form: every translatable text of the form is checked against the German
    // catalogue.
    checkFormFullyTranslated(create, retranslation, catalogue());
}

// Builds the application object and runs every private slot, without the home folder and resource
// setup of the other page test.
QTEST_MAIN(tst_TYv3CustomForms)
#include "tst_tyv3customforms.moc"
