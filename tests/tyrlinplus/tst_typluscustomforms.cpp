// The custom swash-plate mixer and ZizeZod forms: every named object with its class, the
// properties the forms set, the form's own connections running before the page's slots, no
// page code while the form is built, and a German text for every text.
#include "formfixture.h"
#include "testpaths.h"

#include <typlussetupforms.h>
#include <zvswashplate.h>

#include <QtTest>

#include <memory>

using Inventory = QMap<QString, QString>;

namespace {

// These names serve both as the object name each built page must carry and as the translation
// context used to filter untranslated lookups per form.
const char ZizezodForm[] = "TYPlusFBLCustomZizezodWidget";
const char SwashMixForm[] = "TYPlusFBLCustomSwashMixWidget";

// Records what the form's own connections had done when a slot connected by name ran.
class RecordingPage : public QWidget
{
public:
    // calls collects preset indexes and seen collects what a slot read from the form; both must
    // still be empty right after building.
    QStringList calls;
    QList<QVariant> seen;
};

// Its slot follows the on_<object>_<signal> pattern, so the connectSlotsByName call made by uic's
// setupUi wires it to the form's spin box.
class ZizezodRecorder : public RecordingPage
{
    Q_OBJECT

private slots:
    void on_sbCustomZizeZodCollective_valueChanged(int)
    {
        // This reads the collective bar when the spin box reports a change; if the form's own
        // spin-box-to-bar connection already ran, the bar holds the new value, for example 42
        // after entering 42.
        seen << findChild<QProgressBar *>(QStringLiteral("pbCustomZizeZodCollective"))->value();
    }
};

class SwashMixRecorder : public RecordingPage
{
    Q_OBJECT

private slots:
    void on_cmbCustomSwashplateMixerPreset_currentIndexChanged(int index)
    {
        // Only the index is logged; the building test expects no entry, so setting up the combo
        // box must not reach this slot.
        calls << QStringLiteral("preset %1").arg(index);
    }
    // angle(1) and ratio(2) count the picture's servos from zero, so they belong to servo 2 and
    // servo 3.
    void on_sbCustomSwashplateMixerServo2Angle_valueChanged(int) { seen << picture()->angle(1); }
    // The row for this box enters 141.4 and expects 1414, so once the form's connection has run,
    // the picture reports the ratio times ten.
    void on_sbCustomSwashplateMixerServo3Ratio_valueChanged(double) { seen << picture()->ratio(2); }
    void on_sbCustomSwashplateMixerPhaseAngle_valueChanged(int) { seen << picture()->value(); }

private:
    // findChild without a name returns the first ZVSwashplate it finds; the swash form's inventory
    // has only one, so the result is unambiguous.
    ZVSwashplate *picture() const { return findChild<ZVSwashplate *>(); }
};

// Any name other than the ZizeZod form builds the swash-plate mixer. The Ui object is a temporary:
// setupUi parents every widget to the page, so only the page, owned by the unique_ptr, keeps them
// alive.
std::unique_ptr<RecordingPage> build(const QString &form)
{
    if (form == QLatin1String(ZizezodForm)) {
        auto page = std::make_unique<ZizezodRecorder>();
        Ui_TYPlusFBLCustomZizezodWidget().setupUi(page.get());
        return page;
    }
    auto page = std::make_unique<SwashMixRecorder>();
    Ui_TYPlusFBLCustomSwashMixWidget().setupUi(page.get());
    return page;
}

// findChildren searches recursively and also returns layouts and button groups, and className
// gives the most derived class, such as ZVSwashplate rather than QWidget. The page is not among
// its own children, so its name is checked separately. Unnamed objects are left out, and two
// objects sharing one name collapse into a single map entry.
Inventory inventoryOf(QWidget *form)
{
    Inventory found;
    for (QObject *child : form->findChildren<QObject *>()) {
        // The widgets' own inner parts.
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
            found.insert(child->objectName(), QLatin1String(child->metaObject()->className()));
    }
    return found;
}

// This builds one entry per name, all with the same class; when maps are merged with insert, a
// name given twice keeps the class from the later insert.
Inventory named(const QString &className, const QStringList &names)
{
    Inventory inventory;
    for (const QString &name : names)
        inventory.insert(name, className);
    return inventory;
}

// The map must match exactly, so an added, missing, renamed or retyped object fails the
// comparison; this list holds 36 entries.
Inventory zizezodInventory()
{
    Inventory all{{"btnCustomZizeZodActivate", "QPushButton"},
                  {"verticalLayout_6", "QVBoxLayout"},
                  {"btnGrpZizeZodDirection", "QButtonGroup"}};
    all.insert(named("QFrame",
                     {"frmCustomZizeZod", "frmCustomZizeZodBox", "frmCustomZizeZodHeader",
                      "frmCustomZizeZodContent", "frame_20", "frmCustomZizeZodDirectionNor",
                      "frmCustomZizeZodDirectionRev"}));
    all.insert(named("QGridLayout",
                     {"gridLayout", "gridLayout_29", "gridLayout_4", "gridLayout_5",
                      "gridLayout_10", "gridLayout_54", "gridLayout_2", "gridLayout_3"}));
    all.insert(named("QLabel",
                     {"lblBack", "label_80", "label_81", "lblCustomZizeZodStatus", "label_62",
                      "label_83", "label_112", "label_138", "label_139", "label_140"}));
    all.insert(
            named("QRadioButton", {"rbCustomZizeZodDirectionNor", "rbCustomZizeZodDirectionRev"}));
    all.insert(named(
            "QSpinBox",
            {"sbCustomZizeZodCyclic", "sbCustomZizeZodCollective", "sbCustomZizeZodAsymmetry"}));
    all.insert(named(
            "QProgressBar",
            {"pbCustomZizeZodCyclic", "pbCustomZizeZodCollective", "pbCustomZizeZodAsymmetry"}));
    return all;
}

// This list has 51 entries, including the single combo box and the single swash-plate picture that
// the tests below find without a name.
Inventory swashMixInventory()
{
    Inventory all{{"btnCustomSwashplateMixerActivate", "QPushButton"},
                  {"verticalLayout_5", "QVBoxLayout"},
                  {"btnGrpMixingType", "QButtonGroup"},
                  {"cmbCustomSwashplateMixerPreset", "QComboBox"},
                  {"chkExpertSetting", "QCheckBox"},
                  {"zvCustomSwashplateMixerSwashplate", "ZVSwashplate"}};
    all.insert(named("QFrame",
                     {"frmCustomSwashplateMixer", "frmCustomSwashplateMixerBox",
                      "frmCustomSwashplateMixerHeader", "frmCustomSwashplateMixerContent",
                      "frame_21", "frame_2", "frame", "frmExpertSettings",
                      "frmCustomSwashplateMixerMixingtypeECCPM",
                      "frmCustomSwashplateMixerMixingtypeMechanic"}));
    all.insert(named("QGridLayout",
                     {"gridLayout", "gridLayout_26", "gridLayout_50", "gridLayout_7",
                      "gridLayout_53", "gridLayout_4", "gridLayout_3", "gridLayout_2",
                      "gridLayout_52", "gridLayout_5", "gridLayout_6"}));
    all.insert(named("QLabel",
                     {"lblBack", "label_72", "label_73", "lblCustomSwashplateMixerStatus",
                      "label_74", "label_75", "label", "label_18", "label_70", "label_15",
                      "label_56", "label_61", "label_44", "label_79", "label_82"}));
    all.insert(named("QRadioButton",
                     {"rbCustomSwashplateMixerMixingtypeECCPM",
                      "rbCustomSwashplateMixerMixingtypeMechanic"}));
    all.insert(named("QSpinBox",
                     {"sbCustomSwashplateMixerPhaseAngle", "sbCustomSwashplateMixerServo1Angle",
                      "sbCustomSwashplateMixerServo2Angle", "sbCustomSwashplateMixerServo3Angle"}));
    all.insert(named("QDoubleSpinBox",
                     {"sbCustomSwashplateMixerServo1Ratio", "sbCustomSwashplateMixerServo2Ratio",
                      "sbCustomSwashplateMixerServo3Ratio"}));
    return all;
}

// These style sheets are shared by both forms and compared as whole strings, so even a changed
// newline or space in a form makes the row fail.
const QString HeaderSheet = QStringLiteral(
        ".QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
        "rgba(255, 255, 255, 255), stop:1 rgba(255, 255, 255, 0));\nborder-radius: 10px;\n}\n");
const QString LetterSheet = QStringLiteral(
        "background-color: rgb(255, 170, 0);\ncolor: rgb(255, 255, 255);\nborder-radius: 10px;");
const QString SectionSheet = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(192, "
        "192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;");

} // namespace

class tst_TYPlusCustomForms : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedObject_data();
    void everyNamedObject();
    void properties_data();
    void properties();
    void presetItemsStayUntranslated();
    void buildingRunsNoPageCode_data();
    void buildingRunsNoPageCode();
    void formConnectionsRunFirst_data();
    void formConnectionsRunFirst();
    void expertCheckBoxEnablesTheExpertFrame();
    void germanCatalogueTranslatesEveryText_data();
    void germanCatalogueTranslatesEveryText();
    void germanCatalogueHasThePagesTexts_data();
    void germanCatalogueHasThePagesTexts();
};

void tst_TYPlusCustomForms::everyNamedObject_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<Inventory>("inventory");
    QTest::newRow("ZizeZod") << ZizezodForm << zizezodInventory();
    QTest::newRow("swash-plate mixer") << SwashMixForm << swashMixInventory();
}

void tst_TYPlusCustomForms::everyNamedObject()
{
    QFETCH(QString, form);
    QFETCH(Inventory, inventory);
    const std::unique_ptr<RecordingPage> page = build(form);
    QCOMPARE(page->objectName(), form);
    QCOMPARE(inventoryOf(page.get()), inventory);
}

void tst_TYPlusCustomForms::properties_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    // Each row is named after its object and property; passing the form's own name as the object
    // selects the page itself in properties(). Text literals become string variants.
    const auto row = [](const char *form, const char *object, const char *property,
                        const QVariant &value) {
        QTest::addRow("%s %s", object, property) << form << object << property << value;
    };
    const char *z = ZizezodForm;
    row(z, z, "size", QSize(806, 652));
    row(z, "frmCustomZizeZod", "styleSheet",
        "#frmCustomZizeZod\n{\n\tbackground-color: rgb(255, 255, 255);\n}");
    row(z, "frmCustomZizeZodBox", "styleSheet",
        "#frmCustomZizeZodBox\n{\nbackground-color: rgb(192, 192, 192);\nborder-radius: 10px;\n}");
    row(z, "frmCustomZizeZodHeader", "styleSheet", HeaderSheet);
    row(z, "frmCustomZizeZodContent", "styleSheet",
        "#frmCustomZizeZodContent\n{\nbackground-color: rgb(255, 255, 255);\nborder-radius: "
        "10px;\n}\n");
    row(z, "lblBack", "text", "<a href=\"mainView\">back</a>");
    row(z, "label_80", "text", "F");
    row(z, "label_80", "styleSheet", LetterSheet);
    // Names such as fontPointSizeIncrement here and value on the radio buttons are not Qt's own
    // widget properties, so they are found only if the form sets them as dynamic properties.
    row(z, "label_80", "fontPointSizeIncrement", 2);
    row(z, "label_80", "minimumSize", QSize(25, 0));
    row(z, "label_81", "text", "Parameter: Custom Tail - Torque Precompensation (ZizeZOD)");
    row(z, "label_81", "fontPointSizeIncrement", 4);
    row(z, "label_81", "indent", 5);
    row(z, "btnCustomZizeZodActivate", "minimumSize", QSize(200, 0));
    row(z, "lblCustomZizeZodStatus", "text", "Status");
    row(z, "lblCustomZizeZodStatus", "fontPointSizeIncrement", 4);
    row(z, "label_62", "text", QString());
    // 16777215 is Qt's QWIDGETSIZE_MAX, so only the width is limited.
    row(z, "label_62", "maximumSize", QSize(100, 16777215));
    row(z, "label_83", "text", "ZizeZod Settings");
    row(z, "label_83", "styleSheet", SectionSheet);
    row(z, "label_83", "fontPointSizeIncrement", 3);
    row(z, "label_112", "margin", 5);
    row(z, "rbCustomZizeZodDirectionNor", "value", 1);
    row(z, "rbCustomZizeZodDirectionNor", "text", "normal");
    row(z, "rbCustomZizeZodDirectionNor", "minimumSize", QSize(100, 0));
    row(z, "rbCustomZizeZodDirectionRev", "value", -1);
    row(z, "rbCustomZizeZodDirectionRev", "text", "reverse");
    row(z, "pbCustomZizeZodCyclic", "textVisible", false);
    row(z, "btnGrpZizeZodDirection", "exclusive", true);

    const char *s = SwashMixForm;
    row(s, s, "size", QSize(824, 649));
    row(s, "frmCustomSwashplateMixer", "styleSheet",
        "#frmCustomSwashplateMixer\n{\n\tbackground-color: rgb(255, 255, 255);\n}");
    row(s, "frmCustomSwashplateMixerHeader", "styleSheet", HeaderSheet);
    row(s, "label_72", "text", "H");
    row(s, "label_72", "styleSheet", LetterSheet);
    row(s, "label_72", "fontPointSizeIncrement", 2);
    row(s, "label_73", "text", "Setup: Custom Swashplate Mixer");
    row(s, "lblCustomSwashplateMixerStatus", "text", "Status");
    row(s, "label_74", "minimumSize", QSize(100, 0));
    row(s, "label_75", "text", "Basic Settings");
    row(s, "label_75", "styleSheet", SectionSheet);
    row(s, "label", "wordWrap", true);
    row(s, "label", "indent", 14);
    row(s, "cmbCustomSwashplateMixerPreset", "currentIndex", 0);
    row(s, "cmbCustomSwashplateMixerPreset", "minimumSize", QSize(150, 0));
    row(s, "sbCustomSwashplateMixerPhaseAngle", "maximum", 359);
    row(s, "sbCustomSwashplateMixerPhaseAngle", "suffix", " °");
    row(s, "zvCustomSwashplateMixerSwashplate", "minimumSize", QSize(200, 200));
    row(s, "zvCustomSwashplateMixerSwashplate", "maximum", 359);
    row(s, "zvCustomSwashplateMixerSwashplate", "useGlobalRotation", false);
    row(s, "frame", "styleSheet",
        ".QFrame{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
        "rgba(192, 192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;\n}");
    row(s, "chkExpertSetting", "text", "Expert Settings");
    row(s, "chkExpertSetting", "checked", false);
    row(s, "chkExpertSetting", "fontPointSizeIncrement", 3);
    // The expert frame starts disabled; expertCheckBoxEnablesTheExpertFrame checks that the check
    // box toggles it.
    row(s, "frmExpertSettings", "enabled", false);
    row(s, "rbCustomSwashplateMixerMixingtypeECCPM", "value", 7);
    row(s, "rbCustomSwashplateMixerMixingtypeECCPM", "text", "eCCPM");
    row(s, "rbCustomSwashplateMixerMixingtypeMechanic", "value", 4);
    row(s, "rbCustomSwashplateMixerMixingtypeMechanic", "text", "mCCPM");
    row(s, "label_44", "styleSheet", "color: rgb(255, 0, 0);");
    row(s, "label_79", "styleSheet", "color: rgb(0, 170, 0);");
    row(s, "label_82", "styleSheet", "color: rgb(0, 0, 170);");
    row(s, "sbCustomSwashplateMixerServo1Angle", "minimumSize", QSize(50, 0));
    row(s, "sbCustomSwashplateMixerServo3Angle", "maximum", 359);
    row(s, "sbCustomSwashplateMixerServo3Angle", "suffix", " °");
    row(s, "sbCustomSwashplateMixerServo1Ratio", "minimum", 1.0);
    row(s, "sbCustomSwashplateMixerServo2Ratio", "minimum", 0.0);
    row(s, "sbCustomSwashplateMixerServo2Ratio", "maximum", 150.0);
    row(s, "sbCustomSwashplateMixerServo2Ratio", "value", 100.0);
    row(s, "sbCustomSwashplateMixerServo2Ratio", "decimals", 1);
    row(s, "sbCustomSwashplateMixerServo2Ratio", "suffix", " %");
    row(s, "btnGrpMixingType", "exclusive", true);
}

void tst_TYPlusCustomForms::properties()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QVariant, value);
    QFETCH(QString, property);
    const std::unique_ptr<RecordingPage> page = build(form);
    // findChild searches the whole tree by object name; a null result fails at once.
    QObject *found = object == form ? page.get() : page->findChild<QObject *>(object);
    QVERIFY(found);
    // property() takes a Latin-1 name and also reads dynamic properties; an invalid result means
    // neither kind exists, and the failure reports the property name.
    const QVariant actual = found->property(property.toLatin1().constData());
    QVERIFY2(actual.isValid(), qPrintable(property));
    // String rows compare text only, so the actual value needs only to convert to that string;
    // other rows compare the variants directly, so both type and value count.
    if (value.type() == QVariant::String)
        QCOMPARE(actual.toString(), value.toString());
    else
        QCOMPARE(actual, value);
}

void tst_TYPlusCustomForms::presetItemsStayUntranslated()
{
    // The marking translator is installed only while the form is built, since uic sets the texts
    // during setupUi; afterwards translated texts carry its mark and untranslated ones do not.
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    const std::unique_ptr<RecordingPage> page = build(QLatin1String(SwashMixForm));
    QCoreApplication::removeTranslator(&marker);
    // The form has one combo box, so the unnamed lookup finds the preset list.
    auto *presets = page->findChild<QComboBox *>();
    QStringList items;
    for (int i = 0; i < presets->count(); ++i)
        items << presets->itemText(i);
    // The preset items must come back unmarked, so they are not passed through the translator,
    // while label_73 comes back marked, which shows the translator was in use; the letter H stays
    // plain as well.
    QCOMPARE(items, QStringList({"mCCPM", "90°", "120°", "140°", "135°/140°(1:1)"}));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_72"))->text(), QStringLiteral("H"));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_73"))->text(),
             MarkingTranslator::marked(QStringLiteral("Setup: Custom Swashplate Mixer")));
}

void tst_TYPlusCustomForms::buildingRunsNoPageCode_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("ZizeZod") << ZizezodForm;
    QTest::newRow("swash-plate mixer") << SwashMixForm;
}

// Any slot reached during setupUi would leave an entry in calls or seen, so both being empty means
// building ran none of the page's slots.
void tst_TYPlusCustomForms::buildingRunsNoPageCode()
{
    QFETCH(QString, form);
    const std::unique_ptr<RecordingPage> page = build(form);
    QVERIFY(page->calls.isEmpty());
    QVERIFY(page->seen.isEmpty());
}

void tst_TYPlusCustomForms::formConnectionsRunFirst_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QVariant>("value");
    // seen is what the recorder read when its slot ran; it equals the entered value only if the
    // form's own connection had updated the bar or picture first, for example 30 for the phase
    // angle.
    QTest::addColumn<QVariant>("seen");
    QTest::newRow("ZizeZod bar") << ZizezodForm << "sbCustomZizeZodCollective" << QVariant(42)
                                 << QVariant(42);
    QTest::newRow("servo 2 angle") << SwashMixForm << "sbCustomSwashplateMixerServo2Angle"
                                   << QVariant(200) << QVariant(200);
    QTest::newRow("servo 3 ratio") << SwashMixForm << "sbCustomSwashplateMixerServo3Ratio"
                                   << QVariant(141.4) << QVariant(1414);
    QTest::newRow("phase") << SwashMixForm << "sbCustomSwashplateMixerPhaseAngle" << QVariant(30)
                           << QVariant(30);
}

void tst_TYPlusCustomForms::formConnectionsRunFirst()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QVariant, value);
    const std::unique_ptr<RecordingPage> page = build(form);
    QWidget *spinBox = page->findChild<QWidget *>(object);
    // The two spin box types do not derive from each other, so the casts pick the right setValue;
    // a name matching neither leaves seen empty and fails the size check.
    if (auto *ratio = qobject_cast<QDoubleSpinBox *>(spinBox))
        ratio->setValue(value.toDouble());
    else if (auto *number = qobject_cast<QSpinBox *>(spinBox))
        number->setValue(value.toInt());
    // Exactly one entry means the slot ran once, which also needs the new value to differ from the
    // box's starting value, because setValue emits nothing for an unchanged value.
    QCOMPARE(page->seen.size(), 1);
    QTEST(page->seen.first(), "seen");
}

void tst_TYPlusCustomForms::expertCheckBoxEnablesTheExpertFrame()
{
    const std::unique_ptr<RecordingPage> page = build(QLatin1String(SwashMixForm));
    auto *expert = page->findChild<QCheckBox *>(QStringLiteral("chkExpertSetting"));
    auto *frame = page->findChild<QWidget *>(QStringLiteral("frmExpertSettings"));
    // Both directions are checked, so the connection must follow the check state rather than only
    // ever enabling the frame.
    expert->setChecked(true);
    QVERIFY(frame->isEnabled());
    expert->setChecked(false);
    QVERIFY(!frame->isEnabled());
}

void tst_TYPlusCustomForms::germanCatalogueTranslatesEveryText_data()
{
    // This reuses the form column, one row per form.
    buildingRunsNoPageCode_data();
}

void tst_TYPlusCustomForms::germanCatalogueTranslatesEveryText()
{
    QFETCH(QString, form);
    QTranslator german;
    // The catalogue is loaded from the build tree, and a failed load ends the test before any
    // lookup.
    QVERIFY(german.load(buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de.qm"))));
    // The recorder wraps the German translator and logs each lookup; its untranslated pairs hold
    // the context and the source text.
    RecordingTranslator recorder(&german);
    QCoreApplication::installTranslator(&recorder);
    // The built page is destroyed at once; only the lookups made during setupUi matter.
    build(form);
    QCoreApplication::removeTranslator(&recorder);
    // A non-empty log shows the form asked the translator at all, so an empty untranslated list
    // means something.
    QVERIFY(!recorder.lookups.isEmpty());
    QStringList untranslated;
    for (const auto &lookup : recorder.untranslated) {
        // Only lookups in this form's own context count; texts requested under other contexts are
        // ignored.
        if (lookup.first == form)
            untranslated << lookup.second;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
}

void tst_TYPlusCustomForms::germanCatalogueHasThePagesTexts_data()
{
    // Seven rows: the three status words for each of the two view contexts, plus the range format
    // string of the ZizeZod view. These contexts differ from the form names, so they are checked
    // directly against the catalogue.
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("text");
    for (const char *context :
         {"TYPlusFBLCustomZizezodView", "TYPlusFBLCustomSwashplateMixerView"}) {
        for (const char *text : {"Inactive", "Pending", "Active"})
            QTest::addRow("%s %s", context, text) << context << text;
    }
    QTest::newRow("range") << "TYPlusFBLCustomZizezodView"
                           << "Value: %1 - %2 (default: %3)";
}

void tst_TYPlusCustomForms::germanCatalogueHasThePagesTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, text);
    QTranslator german;
    QVERIFY(german.load(buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de.qm"))));
    // QTranslator::translate returns an empty string when the catalogue has no entry for the pair,
    // so a missing or empty translation fails here.
    QVERIFY(!german.translate(context.toLatin1().constData(), text.toUtf8().constData()).isEmpty());
}

QTEST_MAIN(tst_TYPlusCustomForms)
#include "tst_typluscustomforms.moc"
