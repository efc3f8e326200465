// The FBL 4.1 dial parameter list: 22 named parameters behind a first row "-", read-only.
#include <typluspotiparameters.h>

#include <QtTest>

// Test class for the 4.1 dial parameter model: each slot builds a fresh model and checks its fixed
// size, the text and id of chosen rows, the header text, and that it rejects every role, index and
// edit it does not serve.
class tst_TYPlusFBLv4xPotiParameters : public QObject
{
    Q_OBJECT

private slots:
    void size_data();
    void size();
    void rows_data();
    void rows();
    void otherRolesAndIndexesAreInvalid();
    void headers_data();
    void headers();
};

void tst_TYPlusFBLv4xPotiParameters::size_data()
{
    // Each row of data gives a parent for size(): -1 means the root index, any other number means
    // that row's index.
    QTest::addColumn<int>("parentRow");
    QTest::newRow("root") << -1;
    QTest::newRow("a row as parent") << 3;
}

void tst_TYPlusFBLv4xPotiParameters::size()
{
    QFETCH(int, parentRow);
    TYPlusPotiParameters model;
    // The size must not depend on the parent: under row 3 the model still reports the whole table,
    // so it is checked as a flat list.
    const QModelIndex parent = parentRow < 0 ? QModelIndex() : model.index(parentRow, 0);
    // 23 rows is the "-" row plus the 22 parameters; the two columns are the text and the id.
    QCOMPARE(model.rowCount(parent), 23);
    QCOMPARE(model.columnCount(parent), 2);
}

void tst_TYPlusFBLv4xPotiParameters::rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id");
    // Row 0 is the empty choice: text "-" and id 0.
    QTest::newRow("none") << 0 << "-" << 0;
    QTest::newRow("first") << 1 << "SwashGain_ (274)" << 274;
    QTest::newRow("pitch boost before cyclic response")
            << 13 << "PitchStick_SpeedCustomVal (246)" << 246;
    QTest::newRow("14") << 14 << "SwashStick_SpeedCustomVal (244)" << 244;
    QTest::newRow("governor gain") << 18 << "Gov_PGain (255)" << 255;
    QTest::newRow("cyclic feed forward before low throttle") << 20 << "Gov_FFCyclic (264)" << 264;
    QTest::newRow("21") << 21 << "Gov_LowThrottleLimit (263)" << 263;
    QTest::newRow("last") << 22 << "AttitudeControl_StickAngle (273)" << 273;
}

void tst_TYPlusFBLv4xPotiParameters::rows()
{
    QFETCH(int, row);
    TYPlusPotiParameters model;
    // Column 0 shows the name followed by the id in parentheses, and column 1 shows the same id as
    // a plain int, so both columns of a row must agree.
    QTEST(model.index(row, 0).data().toString(), "text");
    QTEST(model.index(row, 1).data().toInt(), "id");
}

void tst_TYPlusFBLv4xPotiParameters::otherRolesAndIndexesAreInvalid()
{
    TYPlusPotiParameters model;
    // Only the display role carries data: edit and tooltip roles, the root index and row 23 (one
    // past the last row) all give an invalid QVariant, and setData refuses any change.
    QVERIFY(!model.data(model.index(1, 0), Qt::EditRole).isValid());
    QVERIFY(!model.data(model.index(1, 0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    QVERIFY(!model.data(model.index(23, 0)).isValid());
    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("x")));
}

void tst_TYPlusFBLv4xPotiParameters::headers_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("text");
    // Header text is "H_" or "V_" followed by the section number, with the letter set by the
    // orientation.
    QTest::newRow("horizontal 1") << 1 << int(Qt::Horizontal) << "H_1";
    QTest::newRow("vertical 22") << 22 << int(Qt::Vertical) << "V_22";
}

void tst_TYPlusFBLv4xPotiParameters::headers()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    TYPlusPotiParameters model;
    QTEST(model.headerData(section, Qt::Orientation(orientation)).toString(), "text");
}

QTEST_MAIN(tst_TYPlusFBLv4xPotiParameters)
#include "tst_typlusfblv4xpotiparameters.moc"
