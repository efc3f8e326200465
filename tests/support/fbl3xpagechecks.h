#ifndef FBL3XPAGECHECKS_H
#define FBL3XPAGECHECKS_H

// What the page tests of the families whose FBL 3.x setup page runs on the shared EEPROM-address
// row table share: a unit whose setup page reports records as the data set does, the table of
// what reported values show and tint, and the checks of a record, a definition and a missing
// parameter. Link rotavis_setupunitsupport.

#include <setupunit.h>
#include <zvdataentry.h>

#include <QAbstractButton>
#include <QSpinBox>
#include <QStringList>
#include <QTest>

// A simulated unit with its device, window and setup page (sub-view 0).
struct Fbl3xPageUnit : SetupUnit
{
    using SetupUnit::SetupUnit;

    // A record reported by the data set: its definition, or its current and stored value.
    bool report(quint16 id, int current, int stored) const
    {
        const ZVDataEntry entry(id, id, -100, 2000, 0, current, stored);
        return QMetaObject::invokeMethod(page(), "entryChanged", Qt::DirectConnection,
                                         Q_ARG(ZVDataEntry, entry));
    }
    bool define(quint16 id, int min, int max, int def) const
    {
        const ZVDataEntry entry(id, id, min, max, def, def, def);
        return QMetaObject::invokeMethod(page(), "entryDefinitionChanged", Qt::DirectConnection,
                                         Q_ARG(ZVDataEntry, entry));
    }
    // A change as the page makes it, pending until stored.
    bool change(quint16 id, int value) const
    {
        return QMetaObject::invokeMethod(page(), "setValue", Qt::DirectConnection,
                                         Q_ARG(quint16, id), Q_ARG(int, value));
    }
};

// A value reported for a row of the FBL 3.x menus: the option checked, the cell tinted (with
// which sheet) and the cells left clear.
struct ReportedValue
{
    const char *row;
    quint16 id;
    int current;
    int stored;
    QString checkedButton;
    QString tinted;
    QString tint;
    QStringList clear;
};

inline QList<ReportedValue> fbl3xReportedValues()
{
    const QStringList swashCells{"frmSetupOverviewB0", "frmSetupOverviewB2", "frmSetupOverviewB3",
                                 "frmSetupOverviewB4", "frmSetupOverviewB5"};
    return {
            {"65 Hz stored and current", 0x1000, 2, 2, "rbSetupSwashFrequ2", QString(), QString(),
             swashCells + QStringList{"frmSetupOverviewB1"}},
            {"custom pending over 50 Hz", 0x1000, 0, 1, "rbSetupSwashFrequ0",
             "frmSetupOverviewB1", CellTint, swashCells},
            {"mixer stored as custom tints the link cell whole", 0x1040, 3, 0,
             "rbSetupSwashMixer3", "frmSetupOverviewH0", Tint, {"frmSetupOverviewH3"}},
            {"control behaviour stored as custom", 0x1128, 2, 0, "rbParameterControlBehavior2",
             "frmParameterOverviewB0", Tint, {"frmParameterOverviewB2"}},
            {"precompensation stored as 2: frame only", 0x1170, 0, 2, "rbParameterTailZizeZod0",
             "frmParameterOverviewF2", CellTint, {"frmParameterOverviewF0"}},
            {"tail sensor reversed pending", 0x1088, 1, -1, "rbSetupTailSensorNor",
             "frmSetupOverviewFRev", CellTint, {"frmSetupOverviewFNor"}},
            {"a stored value no option carries tints nothing", 0x1000, 4, 9, "rbSetupSwashFrequ4",
             QString(), QString(), swashCells + QStringList{"frmSetupOverviewB1"}},
            // The set-up units hold 3 (120 Hz).
            {"a current value no option carries leaves the check", 0x1000, 9, 9,
             "rbSetupSwashFrequ3", QString(), QString(),
             swashCells + QStringList{"frmSetupOverviewB1"}},
            {"custom value pending", 0x1004, 300, 200, QString(), "sbSetupSwashFrequCustomVal",
             Tint, {}},
            {"one trim address pending", 0x1019, 5, 3, QString(), "lblPArameterOverviewA", Tint,
             {}},
            {"cyclic limit pending", 0x10ac, 5, 3, QString(), "lblSetupOverviewL", Tint, {}},
    };
}

// Rule of an option row: the current value's option is checked, the stored one's cell tinted
// while they differ; custom values and instructions are tinted whole. Once stored every mark of
// the row goes; nothing is written.
inline void checkReportedValue(const Fbl3xPageUnit &unit, const ReportedValue &value)
{
    QVERIFY(unit.report(value.id, value.current, value.stored));
    if (!value.checkedButton.isEmpty())
        QVERIFY(unit.checked(value.checkedButton.toLatin1().constData()));
    if (!value.tinted.isEmpty())
        QCOMPARE(unit.sheet(value.tinted.toLatin1().constData()), value.tint);
    for (const QString &cell : value.clear)
        QCOMPARE(unit.sheet(cell.toLatin1().constData()), QString());
    QVERIFY(unit.report(value.id, value.current, value.current));
    if (!value.tinted.isEmpty())
        QCOMPARE(unit.sheet(value.tinted.toLatin1().constData()), QString());
    QCOMPARE(unit.writes(), 0);
}

// A custom value's definition gives its spin box range, value and tool tip; one whose maximum
// lies below its minimum is clamped; a definition of an option row changes nothing.
inline void checkDefinition(const Fbl3xPageUnit &unit, quint16 id, const QString &spinBox)
{
    auto *box = unit.child<QSpinBox>(spinBox.toLatin1().constData());
    QVERIFY(unit.define(id, 10, 500, 70));
    QCOMPARE(box->minimum(), 10);
    QCOMPARE(box->maximum(), 500);
    QCOMPARE(box->value(), 70);
    QCOMPARE(box->toolTip(), QStringLiteral("Value: 10 - 500 (default: 70)"));
    QVERIFY(unit.define(id, 40, 20, 30));
    QCOMPARE(box->maximum(), 20);
    QVERIFY(box->minimum() <= box->maximum());
    const QString checked = unit.child<QAbstractButton>("rbSetupSwashFrequ3")->objectName();
    QVERIFY(unit.define(0x1000, 0, 5, 1));
    QVERIFY(unit.checked(checked.toLatin1().constData()));
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

// A unit without the swash frequency's custom value: the page's write shows the error panel
// and nothing is sent.
inline void checkMissingCustomValue(Fbl3xPageUnit &unit)
{
    QVERIFY(unit.start());
    unit.child<QSpinBox>("sbSetupSwashFrequCustomVal")->setValue(120);
    QVERIFY(unit.panelTexts().join(QLatin1Char('\n')).contains(
            QLatin1String("Problem while writing data")));
    QCOMPARE(unit.data->pendingEntryCount(), 0);
    QCOMPARE(unit.writes(), 0);
}

#endif // FBL3XPAGECHECKS_H
