// The governor's main gear ratio: its encoding in the mode parameter, its text, the typed
// custom ratio, and the row of mode buttons, preset lists and line edit on plain widgets.
#include "typing.h"

#include <gearratio.h>
#include <gearratiorow.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QtTest>

namespace {

using Changes = QList<QPair<quint16, qint32>>;

// Passed both to GearRatio::text and to the row. With these formats, text() pads the integer part
// to two digits, so 905 becomes "09.05".
const GearRatio::Formats Formats{"TestSetupView", "%1.%2", "%1.0%2"};
// This is the tint from pendingModeTintsTheStoredPart. The custom cell gets it as a bare sheet;
// the preset cell and both labels get it inside a selector for their own object name.
const QString Tint = QStringLiteral("background-color: rgb(225, 235, 255);");

// Answers the row's reads from two maps and records its writes. An id never set reads as 0, the
// default of QMap::value.
class Values : public SetupRows::Parameters
{
public:
    void writeValues(const Changes &values) override { written.append(values); }
    void readValue(quint16 id, qint32 &value, qint32 &storedValue) const override
    {
        value = current.value(id);
        storedValue = stored.value(id);
    }
    // Stores both values in the maps and returns an entry for the id with range 0 to 2000, default
    // 950, and the given stored and current values.
    ZVDataEntry entry(quint16 id, qint32 storedValue, qint32 currentValue)
    {
        stored[id] = storedValue;
        current[id] = currentValue;
        ZVDataEntry record(id, id, 0, 2000, 950, storedValue);
        record.setValue(currentValue, ZVDataEntry::CurrentValue);
        return record;
    }

    QMap<quint16, qint32> current;
    QMap<quint16, qint32> stored;
    // Holds one element per writeValues call, so a single write of several parameters shows up as
    // one Changes list.
    QList<Changes> written;
};

// The governor tab's points F to H as the forms name them.
struct Page
{
    // The row is given parameter 249 for the mode and the preset, and 270 for the typed custom
    // ratio. bind looks the widgets up by object name, so it must run after all of them exist, and
    // the names here must match its list.
    Page()
        : row(&widget, &values, 249, 270,
              {Formats, "Default: %1.%2", "Value: %1.%2 - %3.%4 (default: %5.%6)"})
    {
        auto *group = new QButtonGroup(&widget);
        group->setObjectName(QStringLiteral("btnGrpGovernorOverviewF"));
        custom = cellButton("frmGovernorOverviewF0", "rbGearRatioCustom", 0, group);
        preset = cellButton("frmGovernorOverviewF1", "rbGearRatioPreset", 1, group);
        ratio = new QLineEdit(&widget);
        ratio->setObjectName(QStringLiteral("lineEditCustomGearRatio"));
        ratio->setInputMask(QStringLiteral("00.00"));
        ratio->setText(QStringLiteral("9.50"));
        // The integer list runs "08" to "14" (index 1 is "09", index 4 is "12"). The hundredths
        // list runs "00" to "95" in steps of 5 with 20 items (index 1 is "05", 10 is "50", 19 is
        // "95").
        integer = list("cmbGovernorF", 8, 14, 1, 1);
        hundredths = list("cmbGovernorGH", 0, 95, 5, 2);
        for (const char *name : {"label_83", "label_123"})
            (new QLabel(&widget))->setObjectName(QLatin1String(name));
        row.bind({QStringLiteral("btnGrpGovernorOverviewF"),
                  QStringLiteral("frmGovernorOverviewF0"),
                  QStringLiteral("frmGovernorOverviewF1"),
                  QStringLiteral("cmbGovernorF"),
                  QStringLiteral("cmbGovernorGH"),
                  QStringLiteral("lineEditCustomGearRatio"),
                  {QStringLiteral("label_83"), QStringLiteral("label_123")}});
    }
    // A shown window closes while the row lives: the line edit loses its focus then.
    ~Page() { widget.close(); }
    // Puts the radio button inside a named frame, the cell whose style sheet gets the tint. The
    // ZVValue property carries the mode number, 0 for custom and 1 for preset.
    QRadioButton *cellButton(const char *cell, const char *name, int mode, QButtonGroup *group)
    {
        auto *frame = new QFrame(&widget);
        frame->setObjectName(QLatin1String(cell));
        auto *button = new QRadioButton(frame);
        button->setObjectName(QLatin1String(name));
        button->setProperty("ZVValue", mode);
        group->addButton(button);
        return button;
    }
    // Fills the list from first to last in steps of step, each item zero-padded to digits places.
    QComboBox *list(const char *name, int first, int last, int step, int digits)
    {
        auto *combo = new QComboBox(&widget);
        combo->setObjectName(QLatin1String(name));
        for (int item = first; item <= last; item += step)
            combo->addItem(QStringLiteral("%1").arg(item, digits, 10, QLatin1Char('0')));
        return combo;
    }
    QString sheet(const char *name) const
    {
        return widget.findChild<QWidget *>(QLatin1String(name))->styleSheet();
    }

    // Declaration order matters. widget and values are built before row, which takes their
    // addresses in the initializer, and they are destroyed after it. The widget owns the five
    // pointers below.
    QWidget widget;
    Values values;
    GearRatioRow row;
    QRadioButton *custom;
    QRadioButton *preset;
    QLineEdit *ratio;
    QComboBox *integer;
    QComboBox *hundredths;
};

} // namespace

// The class holds no state; each slot builds its own Page.
class tst_TYPlusFBLv4xGearRatio : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void text_data();
    void text();
    void position_data();
    void position();
    void modeButtonsWrite();
    void listsWriteThePreset();
    void listsWriteNothingWithoutAnItem();
    void reportShowsModeAndLists_data();
    void reportShowsModeAndLists();
    void pendingModeTintsTheStoredPart_data();
    void pendingModeTintsTheStoredPart();
    void typedRatio_data();
    void typedRatio();
    void unitsRatioIsNotWrittenWhenTheFieldIsLeft_data();
    void unitsRatioIsNotWrittenWhenTheFieldIsLeft();
    void definitions();
    void languageChangeShowsTheUnitsRatio();
};

// Shows how texts parse. One decimal counts as tenths, so "9.5" becomes 950. Results are limited
// to 100–1999: "0.50" and ".75" give 100, "25.00" gives 1999. A text without exactly one point, or
// with non-digits, fails. The invalid rows expect 0, the value parse() starts from.
void tst_TYPlusFBLv4xGearRatio::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("hundredths");
    QTest::newRow("one decimal is tenths") << "9.5" << true << 950;
    QTest::newRow("leading zero") << "9.05" << true << 905;
    QTest::newRow("two decimals") << "9.50" << true << 950;
    QTest::newRow("below the lowest") << "0.50" << true << 100;
    QTest::newRow("above the highest") << "25.00" << true << 1999;
    QTest::newRow("no decimals") << "12." << true << 1200;
    QTest::newRow("no integer part") << ".75" << true << 100;
    QTest::newRow("mask's empty field") << "." << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("no point") << "12" << false << 0;
    QTest::newRow("two points") << "1.2.3" << false << 0;
    QTest::newRow("not digits") << "a.b" << false << 0;
}

void tst_TYPlusFBLv4xGearRatio::parse()
{
    QFETCH(QString, text);
    int hundredths = 0;
    QTEST(GearRatio::parse(text, &hundredths), "valid");
    QTEST(hundredths, "hundredths");
}

void tst_TYPlusFBLv4xGearRatio::text_data()
{
    QTest::addColumn<int>("hundredths");
    QTest::addColumn<QString>("text");
    QTest::newRow("9.05") << 905 << "09.05";
    QTest::newRow("19.99") << 1999 << "19.99";
    QTest::newRow("9.50") << 950 << "09.50";
    QTest::newRow("12.00") << 1200 << "12.00";
    QTest::newRow("1.00") << 100 << "01.00";
}

// The text fills the field's mask "00.00" whole and reads back as the same ratio.
void tst_TYPlusFBLv4xGearRatio::text()
{
    QFETCH(int, hundredths);
    QFETCH(QString, text);
    QCOMPARE(GearRatio::text(hundredths, Formats), text);
    Page page;
    // Setting the text through the mask must leave it whole, and parse() must give back the same
    // hundredths.
    page.ratio->setText(GearRatio::text(hundredths, Formats));
    QCOMPARE(page.ratio->displayText(), text);
    int readBack = 0;
    QVERIFY(GearRatio::parse(page.ratio->text(), &readBack));
    QCOMPARE(readBack, hundredths);
}

// Shows how a value maps to a mode and list positions. Custom values from 700 show only their
// hundredths (750 is index 10; 703, off the step of 5, is -1). Presets run from 800 to 1495, so
// 1205 is integer index 4 ("12") and hundredths index 1 ("05"). Anything outside both ranges (699,
// 1500) is Unknown with no positions.
void tst_TYPlusFBLv4xGearRatio::position_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("integerIndex");
    QTest::addColumn<int>("hundredthsIndex");
    const int unknown = int(GearRatio::Mode::Unknown);
    const int custom = int(GearRatio::Mode::Custom);
    const int preset = int(GearRatio::Mode::Preset);
    QTest::newRow("custom, .50") << 750 << custom << -1 << 10;
    QTest::newRow("custom, first") << 700 << custom << -1 << 0;
    QTest::newRow("custom off the step") << 703 << custom << -1 << -1;
    QTest::newRow("preset 9.50") << 950 << preset << 1 << 10;
    QTest::newRow("preset 12.05") << 1205 << preset << 4 << 1;
    QTest::newRow("first preset") << 800 << preset << 0 << 0;
    QTest::newRow("last preset") << 1495 << preset << 6 << 19;
    QTest::newRow("preset off the step") << 1203 << preset << -1 << -1;
    QTest::newRow("above the presets") << 1500 << unknown << -1 << -1;
    QTest::newRow("below custom") << 699 << unknown << -1 << -1;
}

void tst_TYPlusFBLv4xGearRatio::position()
{
    QFETCH(int, value);
    const GearRatio::Position shown = GearRatio::position(value);
    QTEST(int(shown.mode), "mode");
    QTEST(shown.integerIndex, "integerIndex");
    QTEST(shown.hundredthsIndex, "hundredthsIndex");
}

// With the lists at "9" and "50", Custom writes 700 + 50 = 750 and Preset writes 9.50 as 950. Each
// click is a separate single-parameter write to 249.
void tst_TYPlusFBLv4xGearRatio::modeButtonsWrite()
{
    Page page;
    page.integer->setCurrentIndex(1);     // "9"
    page.hundredths->setCurrentIndex(10); // "50"
    page.values.written.clear();
    page.custom->click();
    page.preset->click();
    QCOMPARE(page.values.written, (QList<Changes>{{{249, 750}}, {{249, 950}}}));
}

// Each list change is one write that keeps the other list's part. "12" with the kept "50" gives
// 1250; then "05" gives 1205.
void tst_TYPlusFBLv4xGearRatio::listsWriteThePreset()
{
    Page page;
    page.integer->setCurrentIndex(1);
    page.hundredths->setCurrentIndex(10);
    page.values.written.clear();
    page.integer->setCurrentIndex(4);    // "12"
    page.hundredths->setCurrentIndex(1); // "05"
    QCOMPARE(page.values.written, (QList<Changes>{{{249, 1250}}, {{249, 1205}}}));
}

// After showing 1500, both lists are empty. Picking only an integer item, with the hundredths
// still empty, leaves the mode buttons writing nothing.
void tst_TYPlusFBLv4xGearRatio::listsWriteNothingWithoutAnItem()
{
    Page page;
    page.row.showEntry(page.values.entry(249, 1500, 1500));
    QCOMPARE(page.integer->currentIndex(), -1);
    page.integer->setCurrentIndex(2);
    page.preset->click();
    page.custom->click();
    QVERIFY(page.values.written.isEmpty());
}

void tst_TYPlusFBLv4xGearRatio::reportShowsModeAndLists_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("listsEnabled");
    QTest::addColumn<int>("integerIndex");
    QTest::addColumn<int>("hundredthsIndex");
    // The integer list starts at "10" (index 2).
    QTest::newRow("custom keeps the integer") << 750 << "custom" << false << 2 << 10;
    QTest::newRow("preset") << 1205 << "preset" << true << 4 << 1;
    QTest::newRow("preset off the step") << 1203 << "preset" << true << -1 << -1;
    QTest::newRow("no mode") << 1500 << "" << true << -1 << -1;
}

void tst_TYPlusFBLv4xGearRatio::reportShowsModeAndLists()
{
    QFETCH(int, value);
    Page page;
    // Custom and integer index 2 are set first, so each row shows which of them showEntry
    // overrides.
    page.custom->setChecked(true);
    page.integer->setCurrentIndex(2);
    page.values.written.clear();
    QVERIFY(page.row.showEntry(page.values.entry(249, value, value)));
    const QString checked = page.custom->isChecked() ? QStringLiteral("custom")
            : page.preset->isChecked()               ? QStringLiteral("preset")
                                                     : QString();
    QTEST(checked, "checked");
    QTEST(page.integer->isEnabled(), "listsEnabled");
    QTEST(page.hundredths->isEnabled(), "listsEnabled");
    QTEST(page.integer->currentIndex(), "integerIndex");
    QTEST(page.hundredths->currentIndex(), "hundredthsIndex");
    // Showing a value never writes it back, nor turns it into a preset.
    QVERIFY(page.values.written.isEmpty());
}

// The tint goes on the cells of the stored mode, not the current one. Stored 750 against current
// 950 tints F0. Stored 950 against current 750 tints F1 and both labels. Equal values tint
// nothing.
void tst_TYPlusFBLv4xGearRatio::pendingModeTintsTheStoredPart_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("sheets"); // F0, F1, label_83, label_123
    QTest::newRow("custom stored") << 750 << 950 << QStringList{Tint, "", "", ""};
    QTest::newRow("preset stored")
            << 950 << 750
            << QStringList{"", ".QFrame#frmGovernorOverviewF1 { " + Tint + " }",
                           ".QLabel#label_83 { " + Tint + " }",
                           ".QLabel#label_123 { " + Tint + " }"};
    QTest::newRow("not pending") << 950 << 950 << QStringList{"", "", "", ""};
}

void tst_TYPlusFBLv4xGearRatio::pendingModeTintsTheStoredPart()
{
    QFETCH(int, stored);
    QFETCH(int, current);
    Page page;
    page.row.showEntry(page.values.entry(249, stored, current));
    const QStringList sheets{page.sheet("frmGovernorOverviewF0"),
                             page.sheet("frmGovernorOverviewF1"), page.sheet("label_83"),
                             page.sheet("label_123")};
    QTEST(sheets, "sheets");
}

// The field starts at the unit's 825. Typed ratios are written to 270 after the 100–1999 limit,
// and the field shows the written value in padded form. Empty input writes nothing and the field
// returns to "08.25".
void tst_TYPlusFBLv4xGearRatio::typedRatio_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<Changes>>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("9.5") << "9.5" << QList<Changes>{{{270, 950}}} << "09.50";
    QTest::newRow("9.05") << "9.05" << QList<Changes>{{{270, 905}}} << "09.05";
    QTest::newRow("limited below") << "0.50" << QList<Changes>{{{270, 100}}} << "01.00";
    QTest::newRow("limited above") << "25.00" << QList<Changes>{{{270, 1999}}} << "19.99";
    QTest::newRow("no decimals") << "12." << QList<Changes>{{{270, 1200}}} << "12.00";
    // Nothing typed writes nothing; the unit's ratio returns.
    QTest::newRow("empty") << "" << QList<Changes>{} << "08.25";
}

void tst_TYPlusFBLv4xGearRatio::typedRatio()
{
    QFETCH(QString, typed);
    Page page;
    page.row.showEntry(page.values.entry(270, 825, 825));
    typeInto(page.ratio, typed);
    QTEST(page.values.written, "written");
    QTEST(page.ratio->text(), "shown");
    // Typing a ratio does not choose the custom mode.
    QVERIFY(!page.custom->isChecked());
}

void tst_TYPlusFBLv4xGearRatio::unitsRatioIsNotWrittenWhenTheFieldIsLeft_data()
{
    QTest::addColumn<int>("unitsRatio");
    QTest::addColumn<bool>("byReturn"); // or by the focus passing on
    QTest::addColumn<QString>("shown");
    QTest::newRow("above the highest, focus passes") << 2500 << false << "25.00";
    QTest::newRow("above the highest, Return") << 2500 << true << "25.00";
    QTest::newRow("below the lowest, focus passes") << 50 << false << "00.50";
    QTest::newRow("in range, Return") << 905 << true << "09.05";
}

// The window must be shown and active for real focus changes. editingFinished fires once either
// way, yet nothing is written, and an out-of-range ratio stays shown as the unit's own "25.00" or
// "00.50" rather than being limited.
void tst_TYPlusFBLv4xGearRatio::unitsRatioIsNotWrittenWhenTheFieldIsLeft()
{
    QFETCH(int, unitsRatio);
    QFETCH(bool, byReturn);
    Page page;
    page.row.showEntry(page.values.entry(270, unitsRatio, unitsRatio));
    page.widget.show();
    QVERIFY(QTest::qWaitForWindowActive(&page.widget));
    page.ratio->setFocus();
    QVERIFY(page.ratio->hasFocus());
    QSignalSpy finished(page.ratio, &QLineEdit::editingFinished);
    if (byReturn)
        QTest::keyClick(page.ratio, Qt::Key_Return);
    else
        page.integer->setFocus();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(page.values.written, QList<Changes>());
    QTEST(page.ratio->text(), "shown");
}

// For 270 the default 950 fills the field as "09.50", and the range 100–1999 goes into a
// pre-styled tooltip. For 249 the default 1005 selects "10" (index 2) and "05" (index 1), and both
// lists get "Default: 10.05".
void tst_TYPlusFBLv4xGearRatio::definitions()
{
    Page page;
    page.row.showDefinition(ZVDataEntry(270, 270, 100, 1999, 950, 950));
    QCOMPARE(page.ratio->text(), QStringLiteral("09.50"));
    QCOMPARE(page.ratio->toolTip(),
             QStringLiteral("<p style='white-space:pre'>Value: 1.00 - 19.99 (default: 9.50)</p>"));
    page.row.showDefinition(ZVDataEntry(249, 249, 700, 1495, 1005, 1005));
    QCOMPARE(page.integer->currentIndex(), 2);
    QCOMPARE(page.hundredths->currentIndex(), 1);
    QCOMPARE(page.integer->toolTip(), QStringLiteral("Default: 10.05"));
    QCOMPARE(page.hundredths->toolTip(), QStringLiteral("Default: 10.05"));
    QVERIFY(page.values.written.isEmpty());
}

void tst_TYPlusFBLv4xGearRatio::languageChangeShowsTheUnitsRatio()
{
    Page page;
    // The definition's default is 950, but the entry sets the current value to 905, so retranslate
    // has to show the entry's value, not the default.
    page.row.showDefinition(ZVDataEntry(270, 270, 100, 1999, 950, 950));
    page.row.showEntry(page.values.entry(270, 905, 905));
    // The form's texts return with the language change.
    page.ratio->setText(QStringLiteral("9.50"));
    page.ratio->setToolTip(QString());
    page.row.retranslate();
    QCOMPARE(page.ratio->text(), QStringLiteral("09.05"));
    QVERIFY(page.ratio->toolTip().contains(QLatin1String("1.00 - 19.99")));
    QVERIFY(page.values.written.isEmpty());
}

QTEST_MAIN(tst_TYPlusFBLv4xGearRatio)
#include "tst_typlusfblv4xgearratio.moc"
