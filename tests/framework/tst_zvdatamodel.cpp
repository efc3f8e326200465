/*
 * Tests ZVDataModel, the table model a ZVData exposes, against a simulated unit that reports three
 * parameters. Before each test, init starts a fresh simulated device and builds and loads a ZVData
 * over it with autostore off, so edits stay pending; cleanup drops the device again. The tests
 * check the row and column shape, header texts, displayed and edit-role values, which cells accept
 * edits and within which limits, and the background and foreground colours for pending,
 * non-default and out-of-range values. Column order, as the headers show: 0 name, 1 current, 2
 * stored, 3 minimum, 4 maximum, 5 default, 6 long description.
 */
#include "serialtestmain.h"
#include "simulateddevice.h"

#include <simulatedunitfixture.h>

#include <hexbytes.h>
#include <zvdata.h>
#include <zvdatamodel.h>

#include <QColor>
#include <QtTest>

namespace {

using SimProfiles::parameter;

// Background the model is expected to give to cells of a row with a pending change.
const QColor LightBlue(225, 235, 255);

// Names for two of the three ids the unit reports.
class TestDescriptor : public ZVDataEntryDescriptor
{
public:
    TestDescriptor() { init(); }

protected:
    void init() override
    {
        addDescriptor(110, {QStringLiteral("Gain"), QStringLiteral("Loop gain")});
        addDescriptor(12821, {QStringLiteral("Boost"), QString()});
    }
};

// Row 0: id 110 at its default; row 1: id 111 below its minimum; row 2: id 12821 away from
// its default.
SimProfile threeParameterUnit()
{
    // As the displayed rows show, the third to sixth arguments of parameter become minimum,
    // maximum, default and current value, e.g. id 111 has limits -10 to 10, default 0 and current
    // -20.
    return SimProfiles::application(5,
                                    {parameter(110, 110, 0, 100, 50, 50),
                                     parameter(111, 111, -10, 10, 0, -20),
                                     parameter(12821, 12821, 0, 200, 100, 150)});
}

} // namespace

class tst_ZVDataModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shape();
    void horizontalHeaders();
    void verticalHeadersShowTheIds_data();
    void verticalHeadersShowTheIds();
    void displayedValues_data();
    void displayedValues();
    void withoutNameTableNamesAreEmpty();
    void onlyTheCurrentValueIsEditable();
    void editWithinTheLimits_data();
    void editWithinTheLimits();
    void editIsRefusedWhileNotLoaded();
    void untouchedEntryHasNoBackground();
    void pendingChangeColoursTheRow_data();
    void pendingChangeColoursTheRow();
    void valueOutsideTheLimitsIsRed();

private:
    // Shorthand for an index into the model of the current data set; valid only after init has
    // created m_data.
    QModelIndex index(int row, int column) const { return m_data->model()->index(row, column); }

    // A member of the test object, so it outlives every ZVData that init hands a pointer to.
    TestDescriptor m_descriptor;
    std::unique_ptr<SimulatedDevice> m_fixture;
    ZVData *m_data = nullptr;
};

void tst_ZVDataModel::init()
{
    // A new unit per test keeps faults and edits of one test from reaching the next.
    m_fixture = std::make_unique<SimulatedDevice>(threeParameterUnit(), 0);
    QVERIFY(m_fixture->start());
    m_data = new ZVData(m_fixture->device, ZVData::CommandV5, &m_descriptor);
    // With autostore off, setValue and setData leave the change pending, which the pending count
    // and colour checks rely on.
    m_data->setAutostore(false);
    // The id range 110 to 12821 spans all three ids the unit reports, giving three rows.
    m_data->reload(110, 12821, 16, false);
    QVERIFY(m_data->isLoaded());
}

void tst_ZVDataModel::cleanup()
{
    m_fixture.reset();
}

void tst_ZVDataModel::shape()
{
    QCOMPARE(m_data->model()->rowCount(), 3);
    QCOMPARE(m_data->model()->columnCount(), 7);
    // The model is flat: a valid index has no child rows.
    QCOMPARE(m_data->model()->rowCount(index(0, 0)), 0);
}

void tst_ZVDataModel::horizontalHeaders()
{
    QStringList headers;
    for (int column = 0; column < 7; ++column)
        headers << m_data->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers,
             QStringList({"EEPROM Value Name", "Current Value", "Stored Value", "Minimum",
                          "Maximum", "Default", "Long description"}));
    // Past the last column there is no header, and only the display role carries header text.
    QVERIFY(!m_data->model()->headerData(7, Qt::Horizontal).isValid());
    QVERIFY(!m_data->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void tst_ZVDataModel::verticalHeadersShowTheIds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("header");
    // Ids show as four-digit zero-padded lowercase hex followed by decimal, e.g. 12821 = 3*4096 +
    // 2*256 + 1*16 + 5 = 0x3215.
    QTest::newRow("110") << 0 << "0x006e (110)";
    QTest::newRow("111") << 1 << "0x006f (111)";
    QTest::newRow("12821") << 2 << "0x3215 (12821)";
}

void tst_ZVDataModel::verticalHeadersShowTheIds()
{
    QFETCH(int, row);
    QFETCH(QString, header);
    QCOMPARE(m_data->model()->headerData(row, Qt::Vertical).toString(), header);
    // Vertical headers answer only the display role.
    QVERIFY(!m_data->model()->headerData(row, Qt::Vertical, Qt::EditRole).isValid());
}

void tst_ZVDataModel::displayedValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariantList>("columns");
    // Row 1 is unnamed because the descriptor has no row for id 111; row 2 has a name but an empty
    // description.
    QTest::newRow("named") << 0 << QVariantList{"Gain", 50, 50, 0, 100, 50, "Loop gain"};
    QTest::newRow("unnamed, negative") << 1 << QVariantList{"", -20, -20, -10, 10, 0, ""};
    QTest::newRow("named, no description") << 2 << QVariantList{"Boost", 150, 150, 0, 200, 100, ""};
}

void tst_ZVDataModel::displayedValues()
{
    QFETCH(int, row);
    QFETCH(QVariantList, columns);
    for (int column = 0; column < columns.size(); ++column)
        QCOMPARE(index(row, column).data().toString(), columns.at(column).toString());
    // The edit role of the current value gives the number itself, while the stored value has no
    // edit role at all.
    QCOMPARE(index(row, ZVDataModel::CurrentValueColumn).data(Qt::EditRole), columns.at(1));
    QVERIFY(!index(row, ZVDataModel::StoredValueColumn).data(Qt::EditRole).isValid());
    QVERIFY(!index(row, ZVDataModel::NameColumn).data(Qt::ToolTipRole).isValid());
}

void tst_ZVDataModel::withoutNameTableNamesAreEmpty()
{
    // Without a descriptor the rows are still built from the unit; only names and descriptions are
    // empty.
    ZVData unnamed(m_fixture->device, ZVData::CommandV5, nullptr);
    unnamed.reload(110, 12821, 16, false);
    QCOMPARE(unnamed.model()->rowCount(), 3);
    QCOMPARE(unnamed.model()->index(0, ZVDataModel::NameColumn).data().toString(), QString());
    QCOMPARE(unnamed.model()->index(0, ZVDataModel::DescriptionColumn).data().toString(),
             QString());
}

void tst_ZVDataModel::onlyTheCurrentValueIsEditable()
{
    for (int column = 0; column < 7; ++column) {
        const Qt::ItemFlags flags = index(0, column).flags();
        QVERIFY(flags.testFlag(Qt::ItemIsEnabled));
        // Every cell is enabled, but only column 1 is editable.
        QCOMPARE(flags.testFlag(Qt::ItemIsEditable), column == ZVDataModel::CurrentValueColumn);
    }
}

void tst_ZVDataModel::editWithinTheLimits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");
    // Id 110 lies in 0 to 100.
    QTest::newRow("maximum") << 1 << QVariant(100) << int(Qt::EditRole) << true;
    QTest::newRow("above the maximum") << 1 << QVariant(101) << int(Qt::EditRole) << false;
    QTest::newRow("minimum") << 1 << QVariant(0) << int(Qt::EditRole) << true;
    QTest::newRow("below the minimum") << 1 << QVariant(-1) << int(Qt::EditRole) << false;
    // Text that parses as a number is accepted, text that does not is refused; the display role
    // and columns other than 1 are refused too.
    QTest::newRow("number as text") << 1 << QVariant("42") << int(Qt::EditRole) << true;
    QTest::newRow("not a number") << 1 << QVariant("x") << int(Qt::EditRole) << false;
    QTest::newRow("display role") << 1 << QVariant(42) << int(Qt::DisplayRole) << false;
    QTest::newRow("stored value") << 2 << QVariant(42) << int(Qt::EditRole) << false;
    QTest::newRow("default") << 5 << QVariant(42) << int(Qt::EditRole) << false;
}

void tst_ZVDataModel::editWithinTheLimits()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, accepted);
    QSignalSpy pendingCount(m_data, &ZVData::pendingEntryCountChanged);

    // setData reports acceptance; an accepted edit changes the value, makes one entry pending and
    // emits the count signal once, while the original value stays 50 in every row.
    QCOMPARE(m_data->model()->setData(index(0, column), value, role), accepted);

    // For the text row, toInt turns "42" into 42.
    QCOMPARE(m_data->entryById(110).value(), accepted ? value.toInt() : 50);
    QCOMPARE(m_data->pendingEntryCount(), accepted ? 1 : 0);
    QCOMPARE(pendingCount.count(), accepted ? 1 : 0);
    QCOMPARE(m_data->entryById(110).value(ZVDataEntry::OriginalValue), 50);
}

void tst_ZVDataModel::editIsRefusedWhileNotLoaded()
{
    // A read that fails leaves the data set not loaded, with the entries of the read before.
    m_fixture->unit.addFault(SimFault::replyData(QByteArray()).onCommand(2));
    m_data->reload(110, 12821, 16, false);
    QVERIFY(!m_data->isLoaded());
    QCOMPARE(m_data->model()->rowCount(), 3);

    // Without a role argument setData uses the edit role, so this is refused only because the data
    // set is not loaded.
    QVERIFY(!m_data->model()->setData(index(0, 1), 60));
    QCOMPARE(m_data->entryById(110).value(), 50);
}

void tst_ZVDataModel::untouchedEntryHasNoBackground()
{
    for (int column = 0; column < 7; ++column) {
        // Row 0 is at its default and not pending, so no cell has either colour.
        QVERIFY(!index(0, column).data(Qt::BackgroundRole).isValid());
        QVERIFY(!index(0, column).data(Qt::ForegroundRole).isValid());
    }
}

void tst_ZVDataModel::pendingChangeColoursTheRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::addColumn<QVariant>("currentValueBackground");
    QTest::addColumn<QVariant>("otherBackground");
    // Traced: row 0 set to 60 becomes pending and non-default, so its current cell is green and
    // the rest light blue; row 2 set to 150, its present value, is not pending, so only its
    // current cell is green; row 2 set to 100, its default, is pending, so all cells are light
    // blue.
    QTest::newRow("not pending, default") << 0 << 50 << QVariant() << QVariant();
    QTest::newRow("pending, not default")
            << 0 << 60 << QVariant(QColor(Qt::green)) << QVariant(LightBlue);
    QTest::newRow("not pending, not default")
            << 2 << 150 << QVariant(QColor(Qt::green)) << QVariant();
    QTest::newRow("pending back to default")
            << 2 << 100 << QVariant(LightBlue) << QVariant(LightBlue);
}

void tst_ZVDataModel::pendingChangeColoursTheRow()
{
    QFETCH(int, row);
    QFETCH(int, value);
    QFETCH(QVariant, currentValueBackground);
    QFETCH(QVariant, otherBackground);
    // Row 1 is not used here; rows 0 and 2 map to their ids.
    const quint16 id = row == 0 ? 110 : 12821;

    // setValue reports success even when the value equals the current one, as in the 50 and 150
    // rows.
    QVERIFY(m_data->setValue(id, value));

    for (int column = 0; column < 7; ++column) {
        const QVariant expected = column == ZVDataModel::CurrentValueColumn ? currentValueBackground
                                                                            : otherBackground;
        QCOMPARE(index(row, column).data(Qt::BackgroundRole), expected);
    }
}

void tst_ZVDataModel::valueOutsideTheLimitsIsRed()
{
    // Only the current cell of row 1 is red, since -20 lies below the minimum -10.
    QCOMPARE(index(1, ZVDataModel::CurrentValueColumn).data(Qt::ForegroundRole),
             QVariant(QColor(Qt::red)));
    for (int column : {0, 2, 3, 4, 5, 6})
        QVERIFY(!index(1, column).data(Qt::ForegroundRole).isValid());
    QVERIFY(!index(2, ZVDataModel::CurrentValueColumn).data(Qt::ForegroundRole).isValid());
    // Within the limits again once changed; the stored value outside them is not red.
    QVERIFY(m_data->setValue(111, 10));
    QVERIFY(!index(1, ZVDataModel::CurrentValueColumn).data(Qt::ForegroundRole).isValid());
}

SERIAL_TEST_MAIN(tst_ZVDataModel)
#include "tst_zvdatamodel.moc"
