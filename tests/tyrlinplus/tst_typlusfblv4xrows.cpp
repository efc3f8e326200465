// The setup pages' row engine on a small page of plain widgets: option rows of one and of
// several parameters, custom values with their scale, instruction labels and bits, written
// through and shown from a stand-in for the data set.
#include "messagecapture.h"

#include <setuprows.h>
#include <setuptable.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

using Changes = QList<QPair<quint16, qint32>>;

// Tint is the sheet set straight on a widget whose current value differs from its stored one;
// CellTint limits the same colour to the .QFrame selector, so it tints an option cell's frame but
// not the button inside it.
const QString Tint = QStringLiteral("background-color: rgb(225, 235, 255);");
const QString CellTint = QStringLiteral(".QFrame { background-color: rgb(225, 235, 255); }");

// The data set as the rows see it: values by id, and every change set written.
class Values : public SetupRows::Parameters
{
public:
    // Records each change set as one entry of written, then applies it to current, so a later
    // readValue or entry() sees the new values.
    void writeValues(const Changes &values) override
    {
        written.append(values);
        for (const auto &change : values)
            current[change.first] = change.second;
    }
    // Ids that were never set read as 0, because QMap::value returns a default-constructed value
    // for a missing key.
    void readValue(quint16 id, qint32 &value, qint32 &storedValue) const override
    {
        value = current.value(id);
        storedValue = stored.value(id);
    }
    // A record of the id as the data set reports it.
    ZVDataEntry entry(quint16 id) const
    {
        // Builds a record whose range is -1000 to 1000 with default 0, passing the stored value as
        // the sixth argument and then setting the current value on its own, so stored and current
        // can differ.
        ZVDataEntry record(id, id, -1000, 1000, 0, stored.value(id));
        record.setValue(current.value(id), ZVDataEntry::CurrentValue);
        return record;
    }
    // Sets the stored and current values without writing anything, so written only records what
    // the rows send.
    void set(quint16 id, qint32 storedValue, qint32 currentValue)
    {
        stored[id] = storedValue;
        current[id] = currentValue;
    }

    QMap<quint16, qint32> current;
    QMap<quint16, qint32> stored;
    QList<Changes> written;
};

// A page with one option row per kind, named as a form names them.
struct Page
{
    // Every widget is created and named before bind() runs at the end, because bind looks widgets
    // up by name and warns about any it cannot find.
    Page()
        : rows(&widget, &values, "TestSetupView", "Value: %1 - %2 (default: %3)")
    {
        // Buttons 0 to 3 carry the values 0 to 3; in the table below only this row's first cell
        // tints its contents.
        addRow("btnGrpB", "frmB", {{"value", {0}}, {"value", {1}}, {"value", {2}}, {"value", {3}}});
        // This row reads the ZVValue property instead of value.
        addRow("btnGrpA", "frmA", {{"ZVValue", {0}}, {"ZVValue", {1}}, {"ZVValue", {2}}});
        // A button without the row's property.
        addRow("btnGrpX", "frmX", {{"value", {1}}, {"other", {2}}});
        // A row over three ids: each button carries one value per id, and addRow spreads them over
        // value0, value1 and value2.
        addRow("btnGrpI", "frmI",
               {{"value", {1, -1, -1}},
                {"value", {1, 1, -1}},
                {"value", {1, -1, 1}},
                {"value", {1, 1, 1}}});
        addRow("btnGrpE", "frmE", {{"value", {0}}, {"value", {1}}, {"value", {2}}});
        // The ±1000 range keeps values from being clamped to QSpinBox's default 0 to 99 before a
        // definition sets the real range.
        for (const char *name : {"sbCustom", "sbTilt", "sbDeadband", "sbGain"})
            spinBox(name);
        (new QProgressBar(&widget))->setObjectName(QStringLiteral("pbGain"));
        for (const char *name : {"lblInstruction"})
            (new QLabel(&widget))->setObjectName(QLatin1String(name));
        for (const char *name : {"cbSoftstart", "cbMorePitch", "cbNoStick", "cbPitchLock"})
            (new QCheckBox(&widget))->setObjectName(QLatin1String(name));

        // Each option entry lists ids, button property names, group, cells and following ids; the
        // last row's 163 is written with the same value as 161 in one change set.
        SetupRows::Table table;
        table.options = {
                {{110}, {"value"}, QStringLiteral("btnGrpB"), cells("frmB", 4, true), {}},
                {{186}, {"ZVValue"}, QStringLiteral("btnGrpA"), cells("frmA", 3), {}},
                {{189}, {"value"}, QStringLiteral("btnGrpX"), cells("frmX", 2), {}},
                {{114, 115, 116},
                 {"value0", "value1", "value2"},
                 QStringLiteral("btnGrpI"),
                 {{QStringLiteral("frmI0"), {1, -1, -1}},
                  {QStringLiteral("frmI1"), {1, 1, -1}},
                  {QStringLiteral("frmI2"), {1, -1, 1}},
                  {QStringLiteral("frmI3"), {1, 1, 1}}},
                 {}},
                {{161}, {"value"}, QStringLiteral("btnGrpE"), cells("frmE", 3), {163}},
        };
        // Value entries give id, box, then optionally a divisor (273 is shown in tenths),
        // following ids (164 follows 162) and a bar that takes the box's range (pbGain).
        table.values = {{111, QStringLiteral("sbCustom")},
                        {273, QStringLiteral("sbTilt"), 10},
                        {162, QStringLiteral("sbDeadband"), 1, {164}},
                        {255, QStringLiteral("sbGain"), 1, {}, QStringLiteral("pbGain")}};
        // The label is tinted while either 153 or 154 has a current value that differs from its
        // stored one.
        table.instructions = {{{153, 154}, QStringLiteral("lblInstruction")}};
        // With the flag true a click keeps all other bits (193: 3 becomes 7); with false, bits
        // outside the row's masks are dropped (272: 0x45 & 0x34 = 0x04, plus 0x20 gives 0x24).
        table.flags = {{193, {{QStringLiteral("cbSoftstart"), 0x04}}, true},
                       {272,
                        {{QStringLiteral("cbMorePitch"), 0x04},
                         {QStringLiteral("cbNoStick"), 0x10},
                         {QStringLiteral("cbPitchLock"), 0x20}},
                        false}};
        rows.bind(table);
    }

    // Only the first cell's tintsContents flag is set here, from firstHasLink; the other cells
    // keep what SetupTable::numbered gave them.
    static QVector<SetupRows::Cell> cells(const char *prefix, int count, bool firstHasLink = false)
    {
        QVector<SetupRows::Cell> numbered = SetupTable::numbered(prefix, count);
        numbered[0].tintsContents = firstHasLink;
        return numbered;
    }

    // Cell k holds button k; a property of the button carries all of its values, the
    // three-parameter row's as value0 to value2.
    void addRow(const char *group, const char *cellPrefix,
                const QList<QPair<const char *, QVector<int>>> &buttons)
    {
        // Cell k is the frame cellPrefix+k and holds button group_k, the names that button() and
        // tints() look up later.
        auto *buttonGroup = new QButtonGroup(&widget);
        buttonGroup->setObjectName(QLatin1String(group));
        for (int k = 0; k < buttons.size(); ++k) {
            auto *cell = new QFrame(&widget);
            cell->setObjectName(QLatin1String(cellPrefix) + QString::number(k));
            auto *button = new QRadioButton(cell);
            button->setObjectName(QLatin1String(group) + QStringLiteral("_") + QString::number(k));
            const QVector<int> &valuesOfButton = buttons.at(k).second;
            // A single value goes on the property named by the caller; a tuple ignores that name
            // and uses value0, value1 and so on.
            if (valuesOfButton.size() == 1) {
                button->setProperty(buttons.at(k).first, valuesOfButton.first());
            } else {
                for (int i = 0; i < valuesOfButton.size(); ++i)
                    button->setProperty(QByteArray("value") + QByteArray::number(i),
                                        valuesOfButton.at(i));
            }
            buttonGroup->addButton(button);
        }
    }
    void spinBox(const char *name)
    {
        auto *box = new QSpinBox(&widget);
        box->setObjectName(QLatin1String(name));
        box->setRange(-1000, 1000);
    }

    template<class T>
    T *child(const QString &name) const
    {
        return widget.findChild<T *>(name);
    }
    // Finds the k-th button of a group by the group_k name that addRow gave it.
    QAbstractButton *button(const char *group, int k) const
    {
        return child<QAbstractButton>(QLatin1String(group) + QStringLiteral("_")
                                      + QString::number(k));
    }
    // The check marks of a row, one letter per button.
    QString checks(const char *group) const
    {
        // One letter per button in the group's buttons() order, "x" if checked and "." if not; for
        // example "..x." means only button 2 is checked.
        QString marks;
        for (QAbstractButton *b : child<QButtonGroup>(QLatin1String(group))->buttons())
            marks += b->isChecked() ? QLatin1Char('x') : QLatin1Char('.');
        return marks;
    }
    // Reads the style sheet of each cell frame prefix0 to prefix(count-1), so an empty string
    // means that cell is not tinted.
    QStringList tints(const char *prefix, int count) const
    {
        QStringList sheets;
        for (int k = 0; k < count; ++k)
            sheets << child<QFrame>(QLatin1String(prefix) + QString::number(k))->styleSheet();
        return sheets;
    }
    // Shows the record of id as entry() builds it from the current and stored maps.
    void show(quint16 id) { rows.showEntry(values.entry(id)); }

    // Declared in this order so that widget and values exist before the initializer list hands
    // their addresses to rows, and rows is destroyed first.
    QWidget widget;
    Values values;
    SetupRows rows;
};

} // namespace

// Test class for the row engine: each slot builds a fresh Page and checks the change sets written,
// the checks and tints shown, or the warnings.
class tst_TYPlusFBLv4xRows : public QObject
{
    Q_OBJECT

private slots:
    void clickWritesTheButtonsValue_data();
    void clickWritesTheButtonsValue();
    void severalParametersAreSeparateChanges();
    void optionRowShowsTheRecord_data();
    void optionRowShowsTheRecord();
    void severalParametersShowTheirTuple_data();
    void severalParametersShowTheirTuple();
    void valueBoxTakesTheDefinition_data();
    void valueBoxTakesTheDefinition();
    void valueBoxShowsAndWrites();
    void instructionIsTintedWhileOneIdIsPending_data();
    void instructionIsTintedWhileOneIdIsPending();
    void bits_data();
    void bits();
    void bitsAreShownWithoutTint();
    void otherIdsAreNotRows();
    void rangeToolTipReturnsInTheCurrentLanguage();
    void missingWidgetIsReported();
};

void tst_TYPlusFBLv4xRows::clickWritesTheButtonsValue_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<Changes>>("written");
    // Button 0 is written like any other (110, 0); a button without the row's property writes
    // nothing; a following id goes into the same change set as its leader.
    QTest::newRow("value") << "btnGrpB" << 3 << QList<Changes>{{{110, 3}}};
    QTest::newRow("custom option") << "btnGrpB" << 0 << QList<Changes>{{{110, 0}}};
    QTest::newRow("ZVValue") << "btnGrpA" << 2 << QList<Changes>{{{186, 2}}};
    QTest::newRow("without the property") << "btnGrpX" << 1 << QList<Changes>{};
    QTest::newRow("follower in the same change set")
            << "btnGrpE" << 2 << QList<Changes>{{{161, 2}, {163, 2}}};
}

void tst_TYPlusFBLv4xRows::clickWritesTheButtonsValue()
{
    QFETCH(QString, group);
    QFETCH(int, button);
    Page page;
    page.button(group.toLatin1().constData(), button)->click();
    QTEST(page.values.written, "written");
}

void tst_TYPlusFBLv4xRows::severalParametersAreSeparateChanges()
{
    Page page;
    // Button 1's tuple {1, 1, -1} is written as three change sets of one id each, not as a single
    // set.
    page.button("btnGrpI", 1)->click(); // "nor | nor | inv*"
    QCOMPARE(page.values.written, (QList<Changes>{{{114, 1}}, {{115, 1}}, {{116, -1}}}));
}

void tst_TYPlusFBLv4xRows::optionRowShowsTheRecord_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("tints");
    // The first show (2, 2) checks button 2; then "pending" checks current 3 and tints stored 1's
    // cell, the link cell uses the plain Tint, and a value that matches no button (7 or 9) leaves
    // the earlier check as it was.
    QTest::newRow("stored") << 2 << 2 << "..x." << QStringList{"", "", "", ""};
    QTest::newRow("pending: the stored option's cell")
            << 1 << 3 << "...x" << QStringList{"", CellTint, "", ""};
    QTest::newRow("pending from the link cell: its contents too")
            << 0 << 2 << "..x." << QStringList{Tint, "", "", ""};
    QTest::newRow("no option: checks stay") << 7 << 7 << "..x." << QStringList{"", "", "", ""};
    QTest::newRow("pending to no option") << 3 << 9 << "..x." << QStringList{"", "", "", CellTint};
}

void tst_TYPlusFBLv4xRows::optionRowShowsTheRecord()
{
    QFETCH(int, stored);
    QFETCH(int, current);
    Page page;
    // The first show checks button 2, so the cases where no option matches have a check that can
    // stay.
    page.values.set(110, 2, 2);
    page.show(110);
    page.values.set(110, stored, current);
    page.show(110);
    QTEST(page.checks("btnGrpB"), "checks");
    QTEST(page.tints("frmB", 4), "tints");
    QVERIFY(page.values.written.isEmpty());
}

void tst_TYPlusFBLv4xRows::severalParametersShowTheirTuple_data()
{
    QTest::addColumn<QVector<int>>("stored");
    QTest::addColumn<QVector<int>>("current");
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QStringList>("tints");
    // Current {1,-1,-1} is button 0 and stored {1,-1,1} is button 2, which gets tinted; a stored
    // tuple that matches no button tints no cell, even when the current tuple differs.
    QTest::newRow("one of three pending") << QVector<int>{1, -1, 1} << QVector<int>{1, -1, -1}
                                          << "x..." << QStringList{"", "", CellTint, ""};
    QTest::newRow("stored tuple of no option") << QVector<int>{-1, 1, 1} << QVector<int>{1, 1, 1}
                                               << "...x" << QStringList{"", "", "", ""};
    QTest::newRow("none pending") << QVector<int>{1, 1, -1} << QVector<int>{1, 1, -1} << ".x.."
                                  << QStringList{"", "", "", ""};
}

void tst_TYPlusFBLv4xRows::severalParametersShowTheirTuple()
{
    QFETCH(QVector<int>, stored);
    QFETCH(QVector<int>, current);
    Page page;
    for (int i = 0; i < 3; ++i)
        page.values.set(quint16(114 + i), stored.at(i), current.at(i));
    // Showing any one of the three ids updates the whole row, because the row reads all three
    // values through readValue.
    page.show(116);
    QTEST(page.checks("btnGrpI"), "checks");
    QTEST(page.tints("frmI", 4), "tints");
}

void tst_TYPlusFBLv4xRows::valueBoxTakesTheDefinition_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<quint16>("id");
    QTest::addColumn<QVector<int>>("definition"); // minimum, maximum, default
    QTest::addColumn<QVector<int>>("shown");      // minimum, maximum, value
    QTest::addColumn<QString>("toolTip");
    // Minimum, maximum and default go into the box's range, value and tooltip; with the divisor 10
    // they are divided and truncated toward zero, so -15 becomes -1 and 905 becomes 90.
    QTest::newRow("plain") << "sbCustom" << quint16(111) << QVector<int>{50, 400, 200}
                           << QVector<int>{50, 400, 200} << "Value: 50 - 400 (default: 200)";
    QTest::newRow("tenths") << "sbTilt" << quint16(273) << QVector<int>{0, 900, 450}
                            << QVector<int>{0, 90, 45} << "Value: 0 - 90 (default: 45)";
    QTest::newRow("tenths truncate toward zero")
            << "sbTilt" << quint16(273) << QVector<int>{-15, 905, 455} << QVector<int>{-1, 90, 45}
            << "Value: -1 - 90 (default: 45)";
}

void tst_TYPlusFBLv4xRows::valueBoxTakesTheDefinition()
{
    QFETCH(QString, box);
    QFETCH(quint16, id);
    QFETCH(QVector<int>, definition);
    QFETCH(QVector<int>, shown);
    Page page;
    QVERIFY(page.rows.showDefinition(
            ZVDataEntry(id, id, definition.at(0), definition.at(1), definition.at(2), 0)));
    auto *spinBox = page.child<QSpinBox>(box);
    QCOMPARE((QVector<int>{spinBox->minimum(), spinBox->maximum(), spinBox->value()}), shown);
    QTEST(spinBox->toolTip(), "toolTip");
}

void tst_TYPlusFBLv4xRows::valueBoxShowsAndWrites()
{
    Page page;
    auto *tilt = page.child<QSpinBox>(QStringLiteral("sbTilt"));
    // Stored 455 is shown as 45; setting the box to 46 writes 460 (46 × 10), which now differs
    // from the stored 455 and so tints the box.
    page.values.set(273, 455, 455);
    page.show(273);
    QCOMPARE(tilt->value(), 45);
    QCOMPARE(tilt->styleSheet(), QString());
    // Clearing here leaves only the change made by setValue to compare.
    page.values.written.clear();
    tilt->setValue(46);
    QCOMPARE(page.values.written, (QList<Changes>{{{273, 460}}}));

    page.values.set(273, 455, 460);
    page.show(273);
    QCOMPARE(tilt->styleSheet(), Tint);

    // The bar takes the box's range; the follower gets the same value in one change set.
    page.rows.showDefinition(ZVDataEntry(255, 255, 5, 80, 40, 40));
    auto *bar = page.child<QProgressBar>(QStringLiteral("pbGain"));
    QCOMPARE((QVector<int>{bar->minimum(), bar->maximum()}), (QVector<int>{5, 80}));
    page.values.written.clear();
    page.child<QSpinBox>(QStringLiteral("sbDeadband"))->setValue(12);
    QCOMPARE(page.values.written, (QList<Changes>{{{162, 12}, {164, 12}}}));
}

void tst_TYPlusFBLv4xRows::instructionIsTintedWhileOneIdIsPending_data()
{
    QTest::addColumn<int>("pending153");
    QTest::addColumn<int>("pending154");
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("none") << 0 << 0 << QString();
    QTest::newRow("the other id") << 0 << 1 << Tint;
    QTest::newRow("the reported id") << 1 << 0 << Tint;
}

void tst_TYPlusFBLv4xRows::instructionIsTintedWhileOneIdIsPending()
{
    QFETCH(int, pending153);
    QFETCH(int, pending154);
    Page page;
    // Only 153 is shown, yet a pending 154 alone also tints the label, since the label covers both
    // ids.
    page.values.set(153, 10, 10 + pending153);
    page.values.set(154, 90, 90 + pending154);
    page.show(153);
    QTEST(page.child<QLabel>(QStringLiteral("lblInstruction"))->styleSheet(), "styleSheet");
}

void tst_TYPlusFBLv4xRows::bits_data()
{
    QTest::addColumn<quint16>("id");
    QTest::addColumn<qint32>("current");
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<qint32>("written");
    QTest::newRow("set keeping the other flags") << quint16(193) << 3 << "cbSoftstart" << 7;
    QTest::newRow("clear keeping the other flags") << quint16(193) << 7 << "cbSoftstart" << 3;
    QTest::newRow("the set of three, other bits dropped")
            << quint16(272) << 0x45 << "cbPitchLock" << 0x24;
    QTest::newRow("clear one of three") << quint16(272) << 0x34 << "cbNoStick" << 0x24;
}

void tst_TYPlusFBLv4xRows::bits()
{
    QFETCH(quint16, id);
    QFETCH(qint32, current);
    QFETCH(QString, checkBox);
    Page page;
    // Stored and current are set equal, so the box starts from the current bits with no pending
    // state before the click.
    page.values.set(id, current, current);
    page.show(id);
    page.child<QCheckBox>(checkBox)->click();
    QFETCH(qint32, written);
    QCOMPARE(page.values.written, (QList<Changes>{{{id, written}}}));
}

void tst_TYPlusFBLv4xRows::bitsAreShownWithoutTint()
{
    Page page;
    // Stored 0x04 and current 0x30 differ, yet the check boxes follow only the current bits and
    // get no tint; showing writes nothing.
    page.values.set(272, 0x04, 0x30);
    page.show(272);
    QCOMPARE(page.child<QCheckBox>(QStringLiteral("cbMorePitch"))->isChecked(), false);
    QCOMPARE(page.child<QCheckBox>(QStringLiteral("cbNoStick"))->isChecked(), true);
    QCOMPARE(page.child<QCheckBox>(QStringLiteral("cbPitchLock"))->isChecked(), true);
    QCOMPARE(page.child<QCheckBox>(QStringLiteral("cbPitchLock"))->styleSheet(), QString());
    QVERIFY(page.values.written.isEmpty());
}

void tst_TYPlusFBLv4xRows::otherIdsAreNotRows()
{
    Page page;
    // 163 appears only as a following id, so both show calls return false and btnGrpE is left all
    // unchecked.
    page.values.set(163, 1, 4);
    QVERIFY(!page.rows.showEntry(page.values.entry(163)));
    QVERIFY(!page.rows.showDefinition(page.values.entry(163)));
    QCOMPARE(page.checks("btnGrpE"), QStringLiteral("..."));
}

void tst_TYPlusFBLv4xRows::rangeToolTipReturnsInTheCurrentLanguage()
{
    Page page;
    auto *box = page.child<QSpinBox>(QStringLiteral("sbCustom"));
    // retranslate() rebuilds the tooltip from the last definition shown, replacing text the form
    // set on the box.
    page.rows.showDefinition(ZVDataEntry(111, 111, 50, 400, 200, 0));
    box->setToolTip(QStringLiteral("the form's text"));
    page.rows.retranslate();
    QCOMPARE(box->toolTip(), QStringLiteral("Value: 50 - 400 (default: 200)"));
}

void tst_TYPlusFBLv4xRows::missingWidgetIsReported()
{
    QWidget widget;
    Values values;
    SetupRows rows(&widget, &values, "TestSetupView", "%1 %2 %3");
    // Captures the warnings emitted while bind() runs.
    MessageCapture messages;
    // The braces fill options, values, instructions and flags in that order; only one value row is
    // given, and its box does not exist.
    rows.bind({{}, {{111, QStringLiteral("sbMissing")}}, {}, {}});
    QCOMPARE(messages.warnings().size(), 1);
    QVERIFY(messages.warnings().first().contains(QLatin1String("sbMissing")));
    // The bound row has no widget, so showing its id returns false.
    QVERIFY(!rows.showEntry(ZVDataEntry(111, 111, 0, 10, 0, 1)));
}

QTEST_MAIN(tst_TYPlusFBLv4xRows)
#include "tst_typlusfblv4xrows.moc"
