// The forms of the KM5x0 custom pages as built: the generator's output, each named object
// with its class and its text in English and German, the properties the pages rely on, the
// order of the retranslated texts and the form's own connections.
#include "pageformtesting.h"
#include "testpaths.h"
#include "testtranslators.h"

#include <forms/KM5x0FBLCustomControlBehaveWidget.h>
#include <forms/KM5x0FBLCustomSwashMixWidget.h>
#include <forms/KM5x0FBLCustomZizezodWidget.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QProcess>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

using namespace PageLooks;

// One expected object of a form. A null english means only the name and class are checked; a null
// german means the German text must equal the English. An empty but non-null english, as for the
// picture labels, is still compared, so that object must show no text.
struct Row
{
    // Searched for through the whole form tree, and it must match exactly one object.
    const char *name;
    // Compared with the object's own meta-object class name, so a custom widget must be named as
    // itself, not as a base class.
    const char *className;
    QString english; // null: the object shows no text of its own
    QString german;  // null: the text is set once and not translated
};

// A default QString is null, unlike "" which is empty but not null. The rows use none to skip a
// check and "" to demand an empty text.
const QString none;
// The link target stays mainView in both languages; only the link text is translated.
const QString Back = QStringLiteral("<a href=\"mainView\">back</a>");
const QString BackGerman = QStringLiteral("<a href=\"mainView\">zurück</a>");
// The mixer's help label text in English, also expected among that form's retranslated texts.
const QString Help = QStringLiteral(
        "<html><div>Choosing a preset and using the phase angle adjuster will automatically fill "
        "out the custom swash mix setup below by one mouse click. Please note the system will "
        "not be able to detect the selected preset from the actual values if you come back here "
        "later!</div></html>");

// Each entry becomes its own data row in objects(), so the order here does not matter to that
// test. The badge "B" has no German entry, so German must show it unchanged.
const QList<Row> controlRows = {
        {"gridLayout", "QGridLayout", none, none},
        {"frmCustomControlBehave", "QFrame", none, none},
        {"gridLayout_29", "QGridLayout", none, none},
        {"lblBack", "QLabel", Back, BackGerman},
        {"frmCustomControlBehaveBox", "QFrame", none, none},
        {"gridLayout_4", "QGridLayout", none, none},
        {"frmCustomControlBehaveHeader", "QFrame", none, none},
        {"gridLayout_8", "QGridLayout", none, none},
        {"label_80", "QLabel", "B", none},
        {"label_81", "QLabel", "Parameter: Control Behavior", "Parameter: Steuerverhalten"},
        {"btnCustomControlBehaveActivate", "QPushButton", "Activate", "Aktivieren"},
        {"lblCustomControlBehaveStatus", "QLabel", "Status", "Zustand"},
        {"verticalLayout_6", "QVBoxLayout", none, none},
        {"label_62", "QLabel", "", none},
        {"frmCustomControlBehaveContent", "QFrame", none, none},
        {"gridLayout_10", "QGridLayout", none, none},
        {"label_83", "QLabel", "Control Behavior Settings", "Einstellungen des Steuerverhaltens"},
        {"frame_20", "QFrame", none, none},
        {"gridLayout_2", "QGridLayout", none, none},
        {"frame_26", "QFrame", none, none},
        {"gridLayout_3", "QGridLayout", none, none},
        {"label_68", "QLabel", "Aileron", "Roll"},
        {"zVMonitor_4", "ZVMonitor", none, none},
        {"frame_33", "QFrame", none, none},
        {"gridLayout_32", "QGridLayout", none, none},
        {"label_66", "QLabel", "Expo", "Exponential"},
        {"sbCustomExpo_Aileron", "QSpinBox", none, none},
        {"label_67", "QLabel", "Rate", "Drehrate"},
        {"sbCustomRate_Aileron", "QSpinBox", none, none},
        {"frame_36", "QFrame", none, none},
        {"gridLayout_5", "QGridLayout", none, none},
        {"label_105", "QLabel", "Elevator", "Nick"},
        {"zVMonitor_6", "ZVMonitor", none, none},
        {"frame_37", "QFrame", none, none},
        {"gridLayout_40", "QGridLayout", none, none},
        {"label_72", "QLabel", "Expo", "Exponential"},
        {"sbCustomExpo_Elevator", "QSpinBox", none, none},
        {"label_75", "QLabel", "Rate", "Drehrate"},
        {"sbCustomRate_Elevator", "QSpinBox", none, none},
        {"frame_25", "QFrame", none, none},
        {"gridLayout_6", "QGridLayout", none, none},
        {"label_37", "QLabel", "Rudder", "Heck"},
        {"zVMonitor_3", "ZVMonitor", none, none},
        {"frame_30", "QFrame", none, none},
        {"gridLayout_31", "QGridLayout", none, none},
        {"label_38", "QLabel", "Expo", "Exponential"},
        {"sbCustomExpo_Rudder", "QSpinBox", none, none},
        {"label_64", "QLabel", "Rate", "Drehrate"},
        {"sbCustomRate_Rudder", "QSpinBox", none, none},
        {"frame_29", "QFrame", none, none},
        {"gridLayout_7", "QGridLayout", none, none},
        {"label_73", "QLabel", "Collective", "Pitch"},
        {"zVMonitor_5", "ZVMonitor", none, none},
        {"frame_35", "QFrame", none, none},
        {"gridLayout_35", "QGridLayout", none, none},
        {"label_71", "QLabel", "Expo", "Exponential"},
        {"sbCustomExpo_Collective", "QSpinBox", none, none},
};

// Listing "normal" as its own German gives the same expected value in objects() as none would.
const QList<Row> zizezodRows = {
        {"gridLayout", "QGridLayout", none, none},
        {"frmCustomZizeZod", "QFrame", none, none},
        {"gridLayout_29", "QGridLayout", none, none},
        {"lblBack", "QLabel", Back, BackGerman},
        {"frmCustomZizeZodBox", "QFrame", none, none},
        {"gridLayout_4", "QGridLayout", none, none},
        {"frmCustomZizeZodHeader", "QFrame", none, none},
        {"gridLayout_5", "QGridLayout", none, none},
        {"label_80", "QLabel", "F", none},
        {"label_81", "QLabel", "Parameter: Custom Tail - Torque Precompensation (ZizeZOD)",
         "Parameter: Eigene Heck-Drehmomentvorsteuerung (ZizeZOD)"},
        {"btnCustomZizeZodActivate", "QPushButton", "Activate", "Aktivieren"},
        {"lblCustomZizeZodStatus", "QLabel", "Status", "Zustand"},
        {"verticalLayout_6", "QVBoxLayout", none, none},
        {"label_62", "QLabel", "", none},
        {"frmCustomZizeZodContent", "QFrame", none, none},
        {"gridLayout_10", "QGridLayout", none, none},
        {"label_83", "QLabel", "ZizeZod Settings", "ZizeZod-Einstellungen"},
        {"frame_20", "QFrame", none, none},
        {"gridLayout_54", "QGridLayout", none, none},
        {"label_112", "QLabel", "Direction", "Drehrichtung"},
        {"frmCustomZizeZodDirectionNor", "QFrame", none, none},
        {"gridLayout_2", "QGridLayout", none, none},
        {"rbCustomZizeZodDirectionNor", "QRadioButton", "normal", "normal"},
        {"frmCustomZizeZodDirectionRev", "QFrame", none, none},
        {"gridLayout_3", "QGridLayout", none, none},
        {"rbCustomZizeZodDirectionRev", "QRadioButton", "reverse", "umgekehrt"},
        {"btnGrpZizeZodDirection", "QButtonGroup", none, none},
        {"label_138", "QLabel", "Reaction to cyclic input", "Reaktion auf Zyklikeingaben"},
        {"sbCustomZizeZodCyclic", "QSpinBox", none, none},
        {"pbCustomZizeZodCyclic", "QProgressBar", none, none},
        {"label_139", "QLabel", "Reaction to collective input", "Reaktion auf Pitcheingaben"},
        {"sbCustomZizeZodCollective", "QSpinBox", none, none},
        {"pbCustomZizeZodCollective", "QProgressBar", none, none},
        {"label_140", "QLabel", "Asymmetry", "Asymmetrie"},
        {"sbCustomZizeZodAsymmetry", "QSpinBox", none, none},
        {"pbCustomZizeZodAsymmetry", "QProgressBar", none, none},
};

// "eCCPM" uses none, so German must show it unchanged; "mCCPM" lists the same word explicitly.
const QList<Row> swashMixRows = {
        {"gridLayout", "QGridLayout", none, none},
        {"frmCustomSwashplateMixer", "QFrame", none, none},
        {"gridLayout_26", "QGridLayout", none, none},
        {"lblBack", "QLabel", Back, BackGerman},
        {"frmCustomSwashplateMixerBox", "QFrame", none, none},
        {"gridLayout_50", "QGridLayout", none, none},
        {"frmCustomSwashplateMixerHeader", "QFrame", none, none},
        {"gridLayout_7", "QGridLayout", none, none},
        {"label_72", "QLabel", "H", none},
        {"label_73", "QLabel", "Setup: Custom Swashplate Mixer",
         "Setup: Eigener Taumelscheibenmischer"},
        {"btnCustomSwashplateMixerActivate", "QPushButton", "Activate", "Aktivieren"},
        {"lblCustomSwashplateMixerStatus", "QLabel", "Status", "Zustand"},
        {"verticalLayout_5", "QVBoxLayout", none, none},
        {"label_74", "QLabel", "", none},
        {"frmCustomSwashplateMixerContent", "QFrame", none, none},
        {"gridLayout_53", "QGridLayout", none, none},
        {"label_75", "QLabel", "Basic Settings", "Grundeinstellungen"},
        {"label", "QLabel", Help,
         QStringLiteral("<html><div>Eine Voreinstellung und der Phasenwinkel füllen die eigene "
                        "Taumelscheibenmischung unten mit einem Mausklick aus. Bitte beachten: "
                        "Kommen Sie später hierher zurück, kann das System die gewählte "
                        "Voreinstellung nicht aus den aktuellen Werten erkennen!</div></html>")},
        {"frame_21", "QFrame", none, none},
        {"gridLayout_4", "QGridLayout", none, none},
        {"frame_2", "QFrame", none, none},
        {"gridLayout_3", "QGridLayout", none, none},
        {"label_18", "QLabel", "Preset", "Voreinstellung"},
        {"cmbCustomSwashplateMixerPreset", "QComboBox", none, none},
        {"label_70", "QLabel", "Phase angle", "Phasenwinkel"},
        {"sbCustomSwashplateMixerPhaseAngle", "QSpinBox", none, none},
        {"zvCustomSwashplateMixerSwashplate", "ZVSwashplate", none, none},
        {"frame", "QFrame", none, none},
        {"gridLayout_2", "QGridLayout", none, none},
        {"chkExpertSetting", "QCheckBox", "Expert Settings", "Experteneinstellungen"},
        {"frmExpertSettings", "QFrame", none, none},
        {"gridLayout_52", "QGridLayout", none, none},
        {"label_15", "QLabel", "Mixing Type", "Mischart"},
        {"frmCustomSwashplateMixerMixingtypeECCPM", "QFrame", none, none},
        {"gridLayout_5", "QGridLayout", none, none},
        {"rbCustomSwashplateMixerMixingtypeECCPM", "QRadioButton", "eCCPM", none},
        {"frmCustomSwashplateMixerMixingtypeMechanic", "QFrame", none, none},
        {"gridLayout_6", "QGridLayout", none, none},
        {"rbCustomSwashplateMixerMixingtypeMechanic", "QRadioButton", "mCCPM", "mCCPM"},
        {"btnGrpMixingType", "QButtonGroup", none, none},
        {"label_56", "QLabel", "Angle", "Winkel"},
        {"label_61", "QLabel", "Ratio", "Verhältnis"},
        {"label_44", "QLabel", "Servo 1", "Servo 1"},
        {"sbCustomSwashplateMixerServo1Angle", "QSpinBox", none, none},
        {"sbCustomSwashplateMixerServo1Ratio", "QDoubleSpinBox", none, none},
        {"label_79", "QLabel", "Servo 2", "Servo 2"},
        {"sbCustomSwashplateMixerServo2Angle", "QSpinBox", none, none},
        {"sbCustomSwashplateMixerServo2Ratio", "QDoubleSpinBox", none, none},
        {"label_82", "QLabel", "Servo 3", "Servo 3"},
        {"sbCustomSwashplateMixerServo3Angle", "QSpinBox", none, none},
        {"sbCustomSwashplateMixerServo3Ratio", "QDoubleSpinBox", none, none},
};

// findChild searches only descendants, so the root is matched first. This lets rows such as
// "KM5x0FBLCustomSwashMixWidget" reach the form's top widget for its size. Returns null when
// nothing matches.
QObject *named(QWidget *root, const QString &name)
{
    return root->objectName() == name ? root : root->findChild<QObject *>(name);
}

} // namespace

// Each _data slot fills a table, and the slot of the same name then runs once per row with a
// freshly created form.
class tst_KM5x0FBLCustomForms : public QObject
{
    Q_OBJECT

private slots:
    // Runs the form generator into a temporary folder and requires its three .ui files to match
    // the committed ones byte for byte.
    void regeneratedFormsAreTheCommittedOnes();
    void objects_data();
    void objects();
    void properties_data();
    void properties();
    void retranslationOrder_data();
    void retranslationOrder();
    void presetsAndStartingState();
    void formConnections();
    void nothingUntranslatedInGerman_data();
    void nothingUntranslatedInGerman();

private:
    // Adds one data row per Row, named "<form> <object>". Each row carries the form's factory and
    // retranslation, so objects() can build and translate any of the three forms.
    static void addRows(const char *formName, const FormFactory &create,
                        const FormRetranslation &retranslation, const QList<Row> &rows);
};

void tst_KM5x0FBLCustomForms::regeneratedFormsAreTheCommittedOnes()
{
    // Removed with its contents when the test ends.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess generator;
    // PYTHON3 and KM5X0_SOURCES are build-time macros; KM5X0_SOURCES is joined to the literal path
    // at compile time, so it must expand to a string literal.
    generator.start(
            QStringLiteral(PYTHON3),
            {sourcePath(QStringLiteral(KM5X0_SOURCES "/custom/formgen/custom.py")), folder.path()});
    // Fails both when the generator does not finish within 20000 ms and when it could not be
    // started.
    QVERIFY(generator.waitForFinished(20000));
    // The generator's error output becomes the failure message.
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
    for (const char *name : {"KM5x0FBLCustomControlBehaveWidget.ui",
                             "KM5x0FBLCustomZizezodWidget.ui", "KM5x0FBLCustomSwashMixWidget.ui"}) {
        QFile made(folder.filePath(QLatin1String(name)));
        // The concatenation relies on the trailing slash after custom to form a valid path.
        QFile committed(sourcePath(QStringLiteral(KM5X0_SOURCES "/custom/")) + QLatin1String(name));
        // If either file cannot be opened, the file's name is reported.
        QVERIFY2(made.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly), name);
        // Compares raw bytes, so any change in whitespace or line endings fails.
        QVERIFY2(made.readAll() == committed.readAll(), name);
    }
}

void tst_KM5x0FBLCustomForms::addRows(const char *formName, const FormFactory &create,
                                      const FormRetranslation &retranslation,
                                      const QList<Row> &rows)
{
    for (const Row &row : rows) {
        // The values are streamed in the order objects_data declares its columns; a mismatch in
        // count or type aborts the data table.
        QTest::addRow("%s %s", formName, row.name) << create << retranslation << row.name
                                                   << row.className << row.english << row.german;
    }
}

void tst_KM5x0FBLCustomForms::objects_data()
{
    // The column order here must match the order addRows streams values in.
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // form<Ui>() yields a factory that builds a new widget from the generated Ui class;
    // retranslate<Ui> reruns that class's text setup on such a widget.
    addRows("control behaviour", form<Ui_KM5x0FBLCustomControlBehaveWidget>(),
            retranslate<Ui_KM5x0FBLCustomControlBehaveWidget>, controlRows);
    addRows("ZizeZod", form<Ui_KM5x0FBLCustomZizezodWidget>(),
            retranslate<Ui_KM5x0FBLCustomZizezodWidget>, zizezodRows);
    addRows("swashplate mixer", form<Ui_KM5x0FBLCustomSwashMixWidget>(),
            retranslate<Ui_KM5x0FBLCustomSwashMixWidget>, swashMixRows);
}

void tst_KM5x0FBLCustomForms::objects()
{
    // Each QFETCH name must match a column declared in objects_data.
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, english);
    QFETCH(QString, german);

    // Every row builds its own form, which the unique_ptr deletes when the row ends.
    const std::unique_ptr<QWidget> root = create();
    // Exactly one: a duplicate name and a missing object both fail here, so the findChild on the
    // next line cannot return null.
    QCOMPARE(root->findChildren<QObject *>(name).size(), 1);
    QObject *object = root->findChild<QObject *>(name);
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    // Objects that show no text of their own end the check after their class.
    if (english.isNull())
        return;
    // The text as shown before any catalogue is loaded, which must be the English source text.
    QCOMPARE(shownText(root.get(), object), english);

    // Loads the built catalogue, retranslates the form and reads the text again. For example,
    // label_80 has no German entry, so "B" is expected in both languages.
    QCOMPARE(shownTextIn(buildPath(QStringLiteral(KM5X0_CATALOGUE)), root.get(), object,
                         retranslation),
             german.isNull() ? english : german);
}

void tst_KM5x0FBLCustomForms::properties_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    const FormFactory control = form<Ui_KM5x0FBLCustomControlBehaveWidget>();
    const FormFactory zizezod = form<Ui_KM5x0FBLCustomZizezodWidget>();
    const FormFactory mixer = form<Ui_KM5x0FBLCustomSwashMixWidget>();
    // Stored as an int because properties() turns the frameShape it reads back into an int before
    // comparing.
    const QVariant noFrame = int(QFrame::NoFrame);
    // The same letter-badge style is expected on label_80 of the control and ZizeZod forms and on
    // label_72 of the mixer.
    const QString badge = QStringLiteral(
            "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);\nborder-radius: 10px;");

    // The row names the form's top widget, which named() returns as the root itself.
    QTest::newRow("control size") << control << "KM5x0FBLCustomControlBehaveWidget" << "size"
                                  << QVariant(QSize(1116, 453));
    QTest::newRow("control badge") << control << "label_80" << "styleSheet" << QVariant(badge);
    // fontPointSizeIncrement is a dynamic property; if the form did not set it, property() returns
    // an invalid QVariant and the compare fails.
    QTest::newRow("control badge size")
            << control << "label_80" << "fontPointSizeIncrement" << QVariant(2);
    QTest::newRow("control header") << control << "frmCustomControlBehaveHeader" << "styleSheet"
                                    << QVariant(headerStyle());
    QTest::newRow("control title") << control << "label_81" << "styleSheet"
                                   << QVariant(whiteText());
    QTest::newRow("control section") << control << "label_83" << "styleSheet"
                                     << QVariant(sectionStyle());
    QTest::newRow("control status size")
            << control << "lblCustomControlBehaveStatus" << "fontPointSizeIncrement" << QVariant(4);
    // The minimum agrees with the lower bound 10 given in the tooltip below.
    QTest::newRow("aileron rate range")
            << control << "sbCustomRate_Aileron" << "minimum" << QVariant(10);
    QTest::newRow("aileron rate start") << control << "sbCustomRate_Aileron" << "value"
                                        << QVariant(100);
    // The tooltip is compared as an exact string, so its wording, spacing and default must stay
    // unchanged.
    QTest::newRow("aileron rate tip") << control << "sbCustomRate_Aileron" << "toolTip"
                                      << QVariant(QStringLiteral("Value: 10 - 125 (default: 75)"));
    QTest::newRow("rudder expo tip") << control << "sbCustomExpo_Rudder" << "toolTip"
                                     << QVariant(QStringLiteral("Value: 0 - 125 (default: 45)"));
    // The negative minimum agrees with the -50 to 50 range in the tooltip that follows.
    QTest::newRow("collective expo minimum")
            << control << "sbCustomExpo_Collective" << "minimum" << QVariant(-50);
    QTest::newRow("collective expo tip")
            << control << "sbCustomExpo_Collective" << "toolTip"
            << QVariant(QStringLiteral("Value: -50 - 50 (default: 5)"));
    // Alpha 255 makes the collective curve opaque black.
    QTest::newRow("collective curve black")
            << control << "zVMonitor_5" << "color1" << QVariant(QColor(0, 0, 0, 255));
    // Alpha 0 makes the second curve fully transparent.
    QTest::newRow("second curve hidden")
            << control << "zVMonitor_4" << "color2" << QVariant(QColor(0, 0, 0, 0));
    QTest::newRow("aileron monitor fixed")
            << control << "zVMonitor_4" << "maximumSize" << QVariant(QSize(110, 110));

    QTest::newRow("ZizeZod size") << zizezod << "KM5x0FBLCustomZizezodWidget" << "size"
                                  << QVariant(QSize(806, 652));
    QTest::newRow("ZizeZod box frame") << zizezod << "frmCustomZizeZodBox" << "frameShape"
                                       << noFrame;
    QTest::newRow("ZizeZod content frame")
            << zizezod << "frmCustomZizeZodContent" << "frameShape" << noFrame;
    QTest::newRow("ZizeZod header") << zizezod << "frmCustomZizeZodHeader" << "styleSheet"
                                    << QVariant(headerStyle());
    QTest::newRow("ZizeZod badge") << zizezod << "label_80" << "styleSheet" << QVariant(badge);
    // The radio buttons carry their value as a custom property: 1 for normal and -1 for reverse.
    QTest::newRow("normal value") << zizezod << "rbCustomZizeZodDirectionNor" << "value"
                                  << QVariant(1);
    QTest::newRow("reverse value") << zizezod << "rbCustomZizeZodDirectionRev" << "value"
                                   << QVariant(-1);
    QTest::newRow("cyclic bar text")
            << zizezod << "pbCustomZizeZodCyclic" << "textVisible" << QVariant(false);

    QTest::newRow("mixer size") << mixer << "KM5x0FBLCustomSwashMixWidget" << "size"
                                << QVariant(QSize(824, 649));
    QTest::newRow("mixer box frame") << mixer << "frmCustomSwashplateMixerBox" << "frameShape"
                                     << noFrame;
    QTest::newRow("mixer header frame")
            << mixer << "frmCustomSwashplateMixerHeader" << "frameShape" << noFrame;
    QTest::newRow("mixer badge") << mixer << "label_72" << "styleSheet" << QVariant(badge);
    QTest::newRow("eCCPM value") << mixer << "rbCustomSwashplateMixerMixingtypeECCPM" << "value"
                                 << QVariant(7);
    QTest::newRow("mCCPM value") << mixer << "rbCustomSwashplateMixerMixingtypeMechanic"
                                 << "value" << QVariant(4);
    QTest::newRow("picture turns not") << mixer << "zvCustomSwashplateMixerSwashplate"
                                       << "useGlobalRotation" << QVariant(false);
    // The picture and the phase box below both stop at 359, with the phase box shown in degrees.
    QTest::newRow("picture range") << mixer << "zvCustomSwashplateMixerSwashplate" << "maximum"
                                   << QVariant(359);
    QTest::newRow("phase suffix") << mixer << "sbCustomSwashplateMixerPhaseAngle" << "suffix"
                                  << QVariant(QStringLiteral(" °"));
    QTest::newRow("phase range") << mixer << "sbCustomSwashplateMixerPhaseAngle" << "maximum"
                                 << QVariant(359);
    // Servo 1 has a different minimum ratio than servo 3 in the next row. Both are written as
    // doubles to match the QDoubleSpinBox properties.
    QTest::newRow("servo 1 ratio minimum")
            << mixer << "sbCustomSwashplateMixerServo1Ratio" << "minimum" << QVariant(1.0);
    QTest::newRow("servo 3 ratio minimum")
            << mixer << "sbCustomSwashplateMixerServo3Ratio" << "minimum" << QVariant(0.0);
    QTest::newRow("servo 2 ratio maximum")
            << mixer << "sbCustomSwashplateMixerServo2Ratio" << "maximum" << QVariant(150.0);
    QTest::newRow("ratio suffix") << mixer << "sbCustomSwashplateMixerServo2Ratio" << "suffix"
                                  << QVariant(QStringLiteral(" %"));
    QTest::newRow("expert text") << mixer << "chkExpertSetting" << "fontPointSizeIncrement"
                                 << QVariant(3);
}

void tst_KM5x0FBLCustomForms::properties()
{
    QFETCH(FormFactory, create);
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    const std::unique_ptr<QWidget> root = create();
    QObject *object = named(root.get(), name);
    QVERIFY2(object, qPrintable(name));
    // The property name is passed as Latin-1; an unknown name gives an invalid QVariant, which
    // fails the compare.
    QVariant actual = object->property(property.toLatin1().constData());
    // frameShape comes back as an enum-typed QVariant, so it is converted to int to match noFrame.
    if (property == QLatin1String("frameShape"))
        actual = actual.toInt();
    QCOMPARE(actual, value);
}

// The order is exact, so reordering the text setup in the generated retranslation breaks these
// rows. For example, ZizeZod sets the back link first, while the mixer sets it last.
void tst_KM5x0FBLCustomForms::retranslationOrder_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("ZizeZod") << form<Ui_KM5x0FBLCustomZizezodWidget>()
                             << FormRetranslation(retranslate<Ui_KM5x0FBLCustomZizezodWidget>)
                             << QStringList{Back,
                                            "Parameter: Custom Tail - Torque Precompensation "
                                            "(ZizeZOD)",
                                            "Activate",
                                            "Status",
                                            "Direction",
                                            "Reaction to cyclic input",
                                            "Reaction to collective input",
                                            "Asymmetry",
                                            "normal",
                                            "reverse",
                                            "ZizeZod Settings"};
    QTest::newRow("swashplate mixer")
            << form<Ui_KM5x0FBLCustomSwashMixWidget>()
            << FormRetranslation(retranslate<Ui_KM5x0FBLCustomSwashMixWidget>)
            << QStringList{"Basic Settings", "Expert Settings", "Servo 2", "Angle", "Servo 1",
                           "Ratio", "Mixing Type", "Servo 3", "mCCPM", "Preset", "Phase angle",
                           Help, "Setup: Custom Swashplate Mixer", "Activate", "Status", Back};
}

// The texts in the order the form sets them, in its own context; the empty picture labels
// need no lookup.
void tst_KM5x0FBLCustomForms::retranslationOrder()
{
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    const std::unique_ptr<QWidget> root = create();
    // Records each lookup as a pair of context and source text while it is installed.
    RecordingTranslator recording;
    // Installed only around the retranslation call, so that only the form's own lookups are
    // recorded.
    QCoreApplication::installTranslator(&recording);
    retranslation(root.get());
    // Removed before the local translator is destroyed, so the application keeps no pointer to it.
    QCoreApplication::removeTranslator(&recording);
    QStringList texts;
    for (const auto &lookup : recording.lookups) {
        // Keeps only lookups in the form's own context, which is its top widget's object name, and
        // drops empty source texts such as the picture labels' "".
        if (lookup.first == root->objectName() && !lookup.second.isEmpty())
            texts << lookup.second;
    }
    // QTEST compares the collected list with the row's "texts" column.
    QTEST(texts, "texts");
}

void tst_KM5x0FBLCustomForms::presetsAndStartingState()
{
    // The first call gets the factory and the second builds the form from it.
    const std::unique_ptr<QWidget> root = form<Ui_KM5x0FBLCustomSwashMixWidget>()();
    auto *presets = root->findChild<QComboBox *>(QStringLiteral("cmbCustomSwashplateMixerPreset"));
    QStringList items;
    for (int index = 0; index < presets->count(); ++index)
        items << presets->itemText(index);
    // Item texts in order; the first one, mCCPM, is also the starting selection checked next.
    QCOMPARE(items, QStringList({"mCCPM", "90°", "120°", "140°", "135/140°(1:1)"}));
    QCOMPARE(presets->currentIndex(), 0);
    QVERIFY(!root->findChild<QCheckBox *>(QStringLiteral("chkExpertSetting"))->isChecked());
    // The expert frame starts disabled to match its unchecked box, while the phase angle box stays
    // usable.
    QVERIFY(!root->findChild<QWidget *>(QStringLiteral("frmExpertSettings"))->isEnabled());
    QVERIFY(root->findChild<QWidget *>(QStringLiteral("sbCustomSwashplateMixerPhaseAngle"))
                    ->isEnabled());
    auto *group = root->findChild<QButtonGroup *>(QStringLiteral("btnGrpMixingType"));
    // The group holds exactly two buttons, one for each mixing type radio button.
    QCOMPARE(group->buttons().size(), 2);
}

// What the forms wire themselves: monitors, bars, picture and the expert frame follow their
// boxes.
void tst_KM5x0FBLCustomForms::formConnections()
{
    // setValue emits the change signal, and the form's connections run at once on the same thread,
    // so each property is updated before it is compared.
    const std::unique_ptr<QWidget> control = form<Ui_KM5x0FBLCustomControlBehaveWidget>()();
    control->findChild<QSpinBox *>(QStringLiteral("sbCustomRate_Rudder"))->setValue(60);
    control->findChild<QSpinBox *>(QStringLiteral("sbCustomExpo_Elevator"))->setValue(25);
    // The rudder rate box drives zVMonitor_3, the rudder's monitor in controlRows.
    QCOMPARE(control->findChild<QObject *>(QStringLiteral("zVMonitor_3"))->property("linearGain1"),
             QVariant(60));
    // The elevator expo box drives zVMonitor_6, the elevator's monitor.
    QCOMPARE(control->findChild<QObject *>(QStringLiteral("zVMonitor_6"))
                     ->property("exponentialRate1"),
             QVariant(25));

    const std::unique_ptr<QWidget> zizezod = form<Ui_KM5x0FBLCustomZizezodWidget>()();
    // Setting the asymmetry box to 42 must move its progress bar to the same value.
    zizezod->findChild<QSpinBox *>(QStringLiteral("sbCustomZizeZodAsymmetry"))->setValue(42);
    QCOMPARE(zizezod->findChild<QProgressBar *>(QStringLiteral("pbCustomZizeZodAsymmetry"))
                     ->value(),
             42);

    const std::unique_ptr<QWidget> mixer = form<Ui_KM5x0FBLCustomSwashMixWidget>()();
    QObject *picture = mixer->findChild<QObject *>(QStringLiteral("zvCustomSwashplateMixerSwashplate"));
    // Servo 2's angle box drives the picture's angle2, so 130 must appear there.
    mixer->findChild<QSpinBox *>(QStringLiteral("sbCustomSwashplateMixerServo2Angle"))->setValue(130);
    QCOMPARE(picture->property("angle2"), QVariant(130));
    // The phase angle box drives the picture's value, so 45 must appear there.
    mixer->findChild<QSpinBox *>(QStringLiteral("sbCustomSwashplateMixerPhaseAngle"))->setValue(45);
    QCOMPARE(picture->property("value"), QVariant(45));
    auto *expert = mixer->findChild<QCheckBox *>(QStringLiteral("chkExpertSetting"));
    // Both directions are checked, so a connection that only enables the frame would fail when the
    // box is unchecked.
    expert->setChecked(true);
    QVERIFY(mixer->findChild<QWidget *>(QStringLiteral("frmExpertSettings"))->isEnabled());
    expert->setChecked(false);
    QVERIFY(!mixer->findChild<QWidget *>(QStringLiteral("frmExpertSettings"))->isEnabled());
}

// Needs no catalogue column: the catalogue path is the same for all three forms.
void tst_KM5x0FBLCustomForms::nothingUntranslatedInGerman_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    QTest::newRow("control behaviour")
            << form<Ui_KM5x0FBLCustomControlBehaveWidget>()
            << FormRetranslation(retranslate<Ui_KM5x0FBLCustomControlBehaveWidget>);
    QTest::newRow("ZizeZod") << form<Ui_KM5x0FBLCustomZizezodWidget>()
                             << FormRetranslation(retranslate<Ui_KM5x0FBLCustomZizezodWidget>);
    QTest::newRow("swashplate mixer")
            << form<Ui_KM5x0FBLCustomSwashMixWidget>()
            << FormRetranslation(retranslate<Ui_KM5x0FBLCustomSwashMixWidget>);
}

// Every text the form looks up is in its own context and has its German.
void tst_KM5x0FBLCustomForms::nothingUntranslatedInGerman()
{
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    // Uses the same built catalogue as objects() to check every text the retranslation looks up.
    checkFormFullyTranslated(create, retranslation, buildPath(QStringLiteral(KM5X0_CATALOGUE)));
}

// Creates the application and runs the slots in the order they are declared.
QTEST_MAIN(tst_KM5x0FBLCustomForms)
#include "tst_km5x0fblcustomforms.moc"
