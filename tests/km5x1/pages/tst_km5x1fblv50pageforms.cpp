/*
 * Checks the five generated KM5x1 FBL 5.0 forms from several sides. Running the pages.py generator
 * into a temporary folder must reproduce the committed .ui files byte for byte. Each form built
 * through a FormFactory must hold its named objects with the expected classes and exact style
 * sheets, and the mixer form must link its phase-angle spin box to the swashplate picture. Other
 * slots compare label pixmaps with the resource pictures. A RecordingTranslator checks that
 * retranslating a form looks each text up under the form's own object name and finds German for
 * it. Data-driven slots carry the factory in a column, so each row builds a fresh form that is
 * deleted when the slot returns.
 */
#include "pageformtesting.h"
#include "testpaths.h"
#include "testtranslators.h"

#include <forms/KM5x1FBLv50ControlStyleWidget.h>
#include <forms/KM5x1FBLv50CustomSwashplateMixerWidget.h>
#include <forms/KM5x1FBLv50MainWidget.h>
#include <forms/KM5x1FBLv50QuickTrimWidget.h>
#include <forms/KM5x1FBLv50ZizezodWidget.h>
#include <km5x1resources.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Expected style sheets are kept as exact strings, newlines included, because styleSheets compares
// them with QTEST; one changed space or line break in a form fails its row.
const QString BlackTitle = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, "
        "0, 255), stop:1 rgba(0, 0, 0, 0));\nborder-radius: 10px;\ncolor: rgb(255, 255, 255);");
// The .QFrame selector matches only objects whose class is exactly QFrame, so the gradient does
// not spread to labels and other QFrame subclasses inside the band; the string ends with a blank
// line as the forms store it.
const QString BlackBand = QStringLiteral(
        ".QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
        "rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0));\nborder-radius: 10px;\n}\n\n");
const QString WhiteText = QStringLiteral("color: rgb(255, 255, 255);");
// Shared by a section of the quick trim form and one of the zizezod form.
const QString GreySection = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(192, "
        "192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;");
// Carries no trailing newline; the zizezod header row appends one, so the two forms' headers
// differ only in that final character.
const QString WhiteHeader = QStringLiteral(
        ".QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
        "rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0));\nborder-radius: 10px;\n}");

} // namespace


// The forms of the KM5x1 FBL 5.0 main view and sub-pages: the generator's output, their
// objects, what they draw apart from the Tyrlin Plus forms and their German.
class tst_KM5x1FBLv50PageForms : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test slot; mainFormShowsThePluginsPictures relies on the KM5x1
    // resource pictures loading and fails on a null QPixmap if they do not.
    void initTestCase() { initKM5x1Resources(); }

    void regeneratedFormsAreTheCommittedOnes();
    void formHasEveryObject_data();
    void formHasEveryObject();
    void styleSheets_data();
    void styleSheets();
    void fourthServoIsAux3();
    void swashplateFollowsThePhaseAngle();
    void mainFormShowsThePluginsPictures_data();
    void mainFormShowsThePluginsPictures();
    void everyTextHasItsGerman_data();
    void everyTextHasItsGerman();
    void otherFamilysTranslationDoesNotApply();
};

// A hand edit to a committed .ui file, or a generator change whose output was not committed, fails
// here and names the form.
void tst_KM5x1FBLv50PageForms::regeneratedFormsAreTheCommittedOnes()
{
    // The folder and every generated file in it are removed when the slot returns, whatever the
    // outcome.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess generator;
    generator.start(
            QStringLiteral(PYTHON3),
            {sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl50/formgen/pages.py")), folder.path()});
    // waitForFinished counts in milliseconds, so the generator gets 20 seconds; a timeout and a
    // failure to start both make it return false.
    QVERIFY(generator.waitForFinished(20000));
    // On a non-zero exit the generator's standard error becomes the failure message.
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
    const QStringList forms = {"KM5x1FBLv50ControlStyleWidget.ui", "KM5x1FBLv50ZizezodWidget.ui",
                               "KM5x1FBLv50CustomSwashplateMixerWidget.ui",
                               "KM5x1FBLv50QuickTrimWidget.ui", "KM5x1FBLv50MainWidget.ui"};
    for (const QString &name : forms) {
        QFile made(folder.filePath(name));
        // The committed path is the sources prefix joined directly with the file name, so the
        // prefix needs its trailing slash, e.g. ".../fbl50/KM5x1FBLv50MainWidget.ui".
        QFile committed(sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl50/")) + name);
        // Both files are opened in one check, so the message names the form but not which of the
        // two could not be opened.
        QVERIFY2(made.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly),
                 qPrintable(name));
        // The comparison is on raw bytes, so line endings and whitespace count as well.
        QVERIFY2(made.readAll() == committed.readAll(),
                 qPrintable(name
                            + QLatin1String(" differs from the generator's output: run "
                                            "pages.py again")));
    }
}

void tst_KM5x1FBLv50PageForms::formHasEveryObject_data()
{
    // The factory travels in the row, so formHasEveryObject can build any of the five forms
    // without knowing its Ui type.
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");

    // One form's inventory: its expected root object name, its factory and its (object name, class
    // name) pairs, which become one test row each below.
    struct Inventory
    {
        const char *form;
        FormFactory create;
        QList<QPair<const char *, const char *>> objects;
    };
    // Class names are exact meta-object names, so the custom classes ZVMonitor and ZVSwashplate
    // must be listed under those names and not under a base class.
    const QList<Inventory> inventories = {
            {"KM5x1FBLv50ControlStyleWidget",
             form<Ui_KM5x1FBLv50ControlStyleWidget>(),
             {{"lblBack", "QLabel"},
              {"frmCustomControlBehaveBox", "QFrame"},
              {"frmCustomControlBehaveHeader", "QFrame"},
              {"label", "QLabel"},
              {"label_81", "QLabel"},
              {"frmCustomControlBehaveContent", "QFrame"},
              {"label_83", "QLabel"},
              {"label_68", "QLabel"},
              {"label_105", "QLabel"},
              {"label_37", "QLabel"},
              {"label_73", "QLabel"},
              {"zVMonitor_3", "ZVMonitor"},
              {"zVMonitor_4", "ZVMonitor"},
              {"zVMonitor_5", "ZVMonitor"},
              {"zVMonitor_6", "ZVMonitor"},
              {"sbCustomExpo_Aileron", "QSpinBox"},
              {"sbCustomRate_Aileron", "QSpinBox"},
              {"sbCustomExpo_Elevator", "QSpinBox"},
              {"sbCustomRate_Elevator", "QSpinBox"},
              {"sbCustomExpo_Rudder", "QSpinBox"},
              {"sbCustomRate_Rudder", "QSpinBox"},
              {"sbCustomExpo_Collective", "QSpinBox"}}},
            {"KM5x1FBLv50ZizezodWidget",
             form<Ui_KM5x1FBLv50ZizezodWidget>(),
             {{"lblBack", "QLabel"},
              {"frmCustomZizeZodHeader", "QFrame"},
              {"label", "QLabel"},
              {"lbl_torquePrecompensation", "QLabel"},
              {"rbCustomZizeZodDirectionNor", "QRadioButton"},
              {"rbCustomZizeZodDirectionRev", "QRadioButton"},
              {"btnGrpZizeZodDirection", "QButtonGroup"},
              {"sbCustomZizeZodCyclic", "QSpinBox"},
              {"sbCustomZizeZodCollective", "QSpinBox"},
              {"sbCustomZizeZodAsymmetry", "QSpinBox"},
              {"pbCustomZizeZodCyclic", "QProgressBar"},
              {"pbCustomZizeZodCollective", "QProgressBar"},
              {"pbCustomZizeZodAsymmetry", "QProgressBar"}}},
            {"KM5x1FBLv50CustomSwashplateMixerWidget",
             form<Ui_KM5x1FBLv50CustomSwashplateMixerWidget>(),
             {{"lblBack", "QLabel"},
              {"frmCustomSwashplateMixerHeader", "QFrame"},
              {"label_72", "QLabel"},
              {"label_73", "QLabel"},
              {"frame_5", "QFrame"},
              {"frame_6", "QFrame"},
              {"frame_4", "QFrame"},
              {"label", "QLabel"},
              {"label_70", "QLabel"},
              {"label_2", "QLabel"},
              {"label_44", "QLabel"},
              {"label_79", "QLabel"},
              {"label_82", "QLabel"},
              {"label_83", "QLabel"},
              {"rb_eCCPMOn", "QRadioButton"},
              {"rb_eCCPMOff", "QRadioButton"},
              {"btnGrpMixingType", "QButtonGroup"},
              {"zvCustomSwashplateMixerSwashplate", "ZVSwashplate"},
              {"sb_swashPhaseAngle", "QSpinBox"},
              {"sbCustomSwashplateMixerServo1Angle", "QSpinBox"},
              {"sbCustomSwashplateMixerServo2Angle", "QSpinBox"},
              {"sbCustomSwashplateMixerServo3Angle", "QSpinBox"},
              {"sbCustomSwashplateMixerServo4Angle", "QSpinBox"},
              {"sbCustomSwashplateMixerServo1Ratio", "QDoubleSpinBox"},
              {"sbCustomSwashplateMixerServo2Ratio", "QDoubleSpinBox"},
              {"sbCustomSwashplateMixerServo3Ratio", "QDoubleSpinBox"},
              {"sbCustomSwashplateMixerServo4Ratio", "QDoubleSpinBox"}}},
            {"KM5x1FBLv50QuickTrimWidget",
             form<Ui_KM5x1FBLv50QuickTrimWidget>(),
             {{"lbl_back", "QLabel"},
              {"frmQuickTrimHeader", "QFrame"},
              {"label_2", "QLabel"},
              {"sb_aileronTrim", "QSpinBox"},
              {"sb_elevatorTrim", "QSpinBox"},
              {"sb_rudderTrim", "QSpinBox"},
              {"sb_collectiveTrim", "QSpinBox"},
              {"dsb_rollTrim", "QDoubleSpinBox"},
              {"dsb_pitchTrim", "QDoubleSpinBox"}}},
            {"KM5x1FBLv50MainWidget",
             form<Ui_KM5x1FBLv50MainWidget>(),
             {{"gridLayout_9", "QGridLayout"},
              {"frmUpdateNoticeBox", "QFrame"},
              {"label_20", "QLabel"},
              {"display", "QScrollArea"},
              {"scrollAreaWidgetContents", "QWidget"},
              {"frmSaveChangesAutomaticallyHeader", "QFrame"},
              {"gridLayout_23", "QGridLayout"},
              {"frame", "QFrame"},
              {"horizontalLayout", "QHBoxLayout"},
              {"lbl_systemStatus", "QLabel"},
              {"lbl_gyroGainText", "QLabel"},
              {"lbl_gyroGain", "QLabel"},
              {"lbl_gyroGainIcn", "QLabel"},
              {"lbl_attitudeGainText", "QLabel"},
              {"lbl_attitudeGain", "QLabel"},
              {"lbl_attitudeGainIcn", "QLabel"},
              {"lbl_unsavedChangesIcn", "QLabel"},
              {"lbl_unsavedChangesText", "QLabel"}}},
    };
    for (const Inventory &inventory : inventories) {
        for (const auto &object : inventory.objects) {
            // Rows are named "<form> <object>", e.g. "KM5x1FBLv50QuickTrimWidget sb_rudderTrim",
            // which keeps names repeated across forms, such as lblBack or label_83, unique.
            QTest::addRow("%s %s", inventory.form, object.first)
                    << inventory.create << inventory.form << object.first << object.second;
        }
    }
}

void tst_KM5x1FBLv50PageForms::formHasEveryObject()
{
    QFETCH(FormFactory, create);
    QFETCH(QString, object);
    // A new root is built for each row and destroyed by the unique_ptr when the slot returns.
    const std::unique_ptr<QWidget> root = create();
    // The root's objectName must equal the form name in the row, since the translation test later
    // uses that name as the lookup context.
    QTEST(root->objectName(), "formName");
    // findChild searches the whole tree and returns the first match; QObject is the type searched
    // so that layouts and button groups, which are not widgets, are found too.
    const QObject *found = root->findChild<QObject *>(object);
    QVERIFY2(found, qPrintable(object));
    // className reports the most-derived class, so a plain QFrame listed as QFrame fails if the
    // form instantiates a subclass instead.
    QTEST(QString::fromLatin1(found->metaObject()->className()), "className");
}

void tst_KM5x1FBLv50PageForms::styleSheets_data()
{
    // Each row names one object inside a form and the exact style sheet it must carry.
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("styleSheet");

    const FormFactory controlStyle = form<Ui_KM5x1FBLv50ControlStyleWidget>();
    // The five section titles of the rates form share the black title gradient.
    for (const char *title : {"label_83", "label_68", "label_105", "label_37", "label_73"})
        QTest::addRow("rates %s", title) << controlStyle << title << BlackTitle;
    QTest::newRow("rates header") << controlStyle << "frmCustomControlBehaveHeader" << BlackBand;
    QTest::newRow("rates title") << controlStyle << "label_81" << WhiteText;

    const FormFactory mixer = form<Ui_KM5x1FBLv50CustomSwashplateMixerWidget>();
    // Three frames and the header of the mixer form share the black band.
    for (const char *band : {"frame_5", "frame_6", "frame_4", "frmCustomSwashplateMixerHeader"})
        QTest::addRow("mixer %s", band) << mixer << band << BlackBand;
    for (const char *title : {"label", "label_70", "label_2", "label_73"})
        QTest::addRow("mixer %s", title) << mixer << title << WhiteText;
    // The badge is the one white box with black text, so its sheet is written inline rather than
    // shared.
    QTest::newRow("mixer badge")
            << mixer << "label_72"
            << "background-color: rgb(255, 255, 255);\ncolor: rgb(0, 0, 0);\nborder-radius: 10px;";

    // Quick trim and torque precompensation keep the Tyrlin Plus colours.
    const FormFactory quickTrim = form<Ui_KM5x1FBLv50QuickTrimWidget>();
    QTest::newRow("quick trim header") << quickTrim << "frmQuickTrimHeader" << WhiteHeader;
    QTest::newRow("quick trim servos") << quickTrim << "label_83" << GreySection;
    const FormFactory zizezod = form<Ui_KM5x1FBLv50ZizezodWidget>();
    QTest::newRow("zizezod section") << zizezod << "label_83" << GreySection;
    // Unlike the quick trim header, this one keeps a trailing newline in its form.
    QTest::newRow("zizezod header")
            << zizezod << "frmCustomZizeZodHeader" << WhiteHeader + QLatin1Char('\n');
}

void tst_KM5x1FBLv50PageForms::styleSheets()
{
    QFETCH(FormFactory, create);
    QFETCH(QString, object);
    const std::unique_ptr<QWidget> root = create();
    // The search is for QWidget because only widgets carry a style sheet; a name that belongs to a
    // layout fails the non-null check.
    const auto *widget = root->findChild<QWidget *>(object);
    QVERIFY2(widget, qPrintable(object));
    QTEST(widget->styleSheet(), "styleSheet");
}

void tst_KM5x1FBLv50PageForms::fourthServoIsAux3()
{
    // The trailing () calls the factory that form<>() returns, so the form is built at once.
    const std::unique_ptr<QWidget> root = form<Ui_KM5x1FBLv50CustomSwashplateMixerWidget>()();
    const QStringList expected = {"Servo CH1", "Servo CH2", "Servo CH3", "Servo AUX3"};
    // The four servo labels are read in servo order, label_44 to label_83, and the fourth is
    // expected to name the AUX3 output.
    QStringList shown;
    for (const char *name : {"label_44", "label_79", "label_82", "label_83"})
        shown << root->findChild<QLabel *>(QLatin1String(name))->text();
    QCOMPARE(shown, expected);
}

// The form's own connections turn the picture with the phase angle and set each servo.
void tst_KM5x1FBLv50PageForms::swashplateFollowsThePhaseAngle()
{
    // The Ui struct is kept here, not only a factory, so the test can reach its members directly;
    // root on the stack owns every widget setupUi creates.
    QWidget root;
    Ui_KM5x1FBLv50CustomSwashplateMixerWidget ui;
    ui.setupUi(&root);
    QCOMPARE(ui.zvCustomSwashplateMixerSwashplate->minimum(), 0);
    QCOMPARE(ui.zvCustomSwashplateMixerSwashplate->maximum(), 359);
    // No event loop runs between setting 45 and reading it back, so the form's own connection must
    // deliver the value synchronously.
    ui.sb_swashPhaseAngle->setValue(45);
    QCOMPARE(ui.zvCustomSwashplateMixerSwashplate->value(), 45);
    // Both suffixes start with a space, so 45 is shown as "45 °".
    QCOMPARE(ui.sb_swashPhaseAngle->suffix(), QStringLiteral(" °"));
    QCOMPARE(ui.sbCustomSwashplateMixerServo4Ratio->suffix(), QStringLiteral(" %"));
}

void tst_KM5x1FBLv50PageForms::mainFormShowsThePluginsPictures_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("picture");
    // The gyro and attitude icons both start from the same black status LED picture.
    QTest::newRow("update") << "label_20"
                            << ":/KM5x1/Resources/png/mid/update.png";
    QTest::newRow("unsaved") << "lbl_unsavedChangesIcn"
                             << ":/KM5x1/Resources/png/mid/warning.png";
    QTest::newRow("gyro") << "lbl_gyroGainIcn"
                          << ":/KM5x1/Resources/png/small/StatusLED_black.png";
    QTest::newRow("attitude") << "lbl_attitudeGainIcn"
                              << ":/KM5x1/Resources/png/small/StatusLED_black.png";
}

void tst_KM5x1FBLv50PageForms::mainFormShowsThePluginsPictures()
{
    QFETCH(QString, object);
    QFETCH(QString, picture);
    const std::unique_ptr<QWidget> root = form<Ui_KM5x1FBLv50MainWidget>()();
    // A null pixmap here means the resource path did not resolve, and the row fails before any
    // comparison.
    const QPixmap expected(picture);
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    // Qt::ReturnByValue selects the QLabel::pixmap overload that returns a copy of the pixmap
    // rather than a pointer.
    const QPixmap shown = root->findChild<QLabel *>(object)->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    // The comparison is on the converted images, so size and pixels must match.
    QCOMPARE(shown.toImage(), expected.toImage());
}

void tst_KM5x1FBLv50PageForms::everyTextHasItsGerman_data()
{
    // Each row pairs a form's factory with the retranslate function of the same Ui type, so
    // retranslateUi runs on the root that factory built.
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    QTest::newRow("rates") << form<Ui_KM5x1FBLv50ControlStyleWidget>()
                           << FormRetranslation(retranslate<Ui_KM5x1FBLv50ControlStyleWidget>);
    QTest::newRow("zizezod") << form<Ui_KM5x1FBLv50ZizezodWidget>()
                             << FormRetranslation(retranslate<Ui_KM5x1FBLv50ZizezodWidget>);
    QTest::newRow("mixer") << form<Ui_KM5x1FBLv50CustomSwashplateMixerWidget>()
                           << FormRetranslation(retranslate<Ui_KM5x1FBLv50CustomSwashplateMixerWidget>);
    QTest::newRow("quick trim") << form<Ui_KM5x1FBLv50QuickTrimWidget>()
                                << FormRetranslation(retranslate<Ui_KM5x1FBLv50QuickTrimWidget>);
    QTest::newRow("main") << form<Ui_KM5x1FBLv50MainWidget>()
                          << FormRetranslation(retranslate<Ui_KM5x1FBLv50MainWidget>);
}

// Every text is looked up in the form's own context, and the catalogue has it.
void tst_KM5x1FBLv50PageForms::everyTextHasItsGerman()
{
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    QTranslator german;
    // The catalogue is taken from the build tree, so it must have been built; load returns false
    // on a missing file.
    QVERIFY(german.load(buildPath(QStringLiteral(KM5X1_PAGES_CATALOGUE))));
    // The recorder wraps the German translator and keeps the lookups it saw and the untranslated
    // ones as pairs, the first being the context.
    RecordingTranslator recording(&german);
    // The form is built before the recorder is installed, so only the texts asked for by the
    // explicit retranslation below are recorded.
    const std::unique_ptr<QWidget> root = create();
    QCoreApplication::installTranslator(&recording);
    retranslation(root.get());
    // The translator is removed before any QCOMPARE can return early, so a failing row leaves none
    // installed for the next.
    QCoreApplication::removeTranslator(&recording);
    QList<QPair<QString, QString>> untranslated;
    int lookups = 0;
    for (const auto &lookup : qAsConst(recording.lookups)) {
        // Lookups in the QGuiApplication context do not come from the form and are skipped in both
        // loops.
        if (lookup.first == QLatin1String("QGuiApplication"))
            continue;
        ++lookups;
        // Each other lookup must use the root's objectName as context, e.g. KM5x1FBLv50MainWidget;
        // a text left under another form's context fails here.
        QCOMPARE(lookup.first, root->objectName());
    }
    // Guards against a retranslation that looks nothing up, which would otherwise pass with an
    // empty untranslated list.
    QVERIFY(lookups > 0);
    for (const auto &lookup : qAsConst(recording.untranslated)) {
        if (lookup.first != QLatin1String("QGuiApplication"))
            untranslated << lookup;
    }
    // Comparing against an empty list prints the leftover pairs when the check fails.
    QCOMPARE(untranslated, (QList<QPair<QString, QString>>{}));
}

// A translation made for the Tyrlin Plus form's context leaves the KM5x1 form in English.
void tst_KM5x1FBLv50PageForms::otherFamilysTranslationDoesNotApply()
{
    // Answers only for the TYPlusFBLv50QuickTrimWidget context by prefixing "X " to the source
    // text; an empty result for any other context means no translation.
    class OtherFamily : public QTranslator
    {
    public:
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (QLatin1String(context) == QLatin1String("TYPlusFBLv50QuickTrimWidget"))
                return QLatin1String("X ") + QLatin1String(source);
            return QString();
        }
        // The translator has no loaded catalogue, so it declares itself non-empty explicitly.
        bool isEmpty() const override { return false; }
    } other;
    // The translator is installed only while the form is built, because setupUi translates the
    // texts during construction; had the form used the other context, the label would read "X
    // Quick trim".
    QCoreApplication::installTranslator(&other);
    const std::unique_ptr<QWidget> root = form<Ui_KM5x1FBLv50QuickTrimWidget>()();
    QCoreApplication::removeTranslator(&other);
    QCOMPARE(root->findChild<QLabel *>(QStringLiteral("lbl_torquePrecompensation"))->text(),
             QStringLiteral("Quick trim"));
}

// QTEST_MAIN supplies main with an application object, which the widget tests need.
QTEST_MAIN(tst_KM5x1FBLv50PageForms)
#include "tst_km5x1fblv50pageforms.moc"
