/*
 * Tests two pure conversions with data tables. The first maps a cyclic-direction option index to
 * aileron and elevator signs and back, and returns -1 for sign pairs that no option encodes. The
 * second, FBLv50ScaledSpinBox::unitValue, turns a shown decimal into the unit's integer value at a
 * scale of 10. Each test fetches its row's columns and checks both directions where it can.
 */
#include <fblv50rowvalues.h>
#include <fblv50scaledspinbox.h>

#include <QtTest>

// How the FBL 5.0 setting rows encode the cyclic directions option, and how a spin box
// showing tenths turns its number into the unit's value.
class tst_TYPlusFBLv50RowValues : public QObject
{
    Q_OBJECT

private slots:
    void cyclicDirections_data();
    void cyclicDirections();
    void cyclicDirectionsOfNoOption_data();
    void cyclicDirectionsOfNoOption();
    void tenths_data();
    void tenths();
    void shownTenths_data();
    void shownTenths();
};

void tst_TYPlusFBLv50RowValues::cyclicDirections_data()
{
    // The options as the form names them (aileron first): "nor" is -1, "inv" is 1.
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("aileron");
    QTest::addColumn<int>("elevator");
    // Read together, these rows make bit 0 of the option the aileron (set means 1) and bit 1 the
    // elevator, so option 2 gives aileron -1 and elevator 1.
    QTest::newRow("nor | nor") << 0 << -1 << -1;
    QTest::newRow("inv | nor") << 1 << 1 << -1;
    QTest::newRow("nor | inv") << 2 << -1 << 1;
    QTest::newRow("inv | inv") << 3 << 1 << 1;
}

void tst_TYPlusFBLv50RowValues::cyclicDirections()
{
    QFETCH(int, option);
    QFETCH(int, aileron);
    QFETCH(int, elevator);
    const FBLv50RowValues::CyclicDirections written = FBLv50RowValues::cyclicDirections(option);
    QCOMPARE(written.aileron, aileron);
    QCOMPARE(written.elevator, elevator);
    // The reverse call must return the same index, so both functions have to agree on this table.
    QCOMPARE(FBLv50RowValues::cyclicDirectionsOption(aileron, elevator), option);
}

void tst_TYPlusFBLv50RowValues::cyclicDirectionsOfNoOption_data()
{
    QTest::addColumn<int>("aileron");
    QTest::addColumn<int>("elevator");
    // Only -1 and 1 are directions. A 0, a 3 or a -2 on either axis must give no option, even when
    // the other axis is valid.
    QTest::newRow("aileron 0") << 0 << -1;
    QTest::newRow("elevator 0") << 1 << 0;
    QTest::newRow("aileron 3") << 3 << 1;
    QTest::newRow("elevator -2") << -1 << -2;
}

void tst_TYPlusFBLv50RowValues::cyclicDirectionsOfNoOption()
{
    QFETCH(int, aileron);
    QFETCH(int, elevator);
    QCOMPARE(FBLv50RowValues::cyclicDirectionsOption(aileron, elevator), -1);
}

void tst_TYPlusFBLv50RowValues::tenths_data()
{
    QTest::addColumn<double>("shown");
    QTest::addColumn<int>("value");
    // Digits past the tenths are cut toward zero: 0.75 gives 7, -0.75 gives -7 and 99.99 gives
    // 999. Values with no exact binary form, such as 33.3 and 0.1, must still reach 333 and 1.
    QTest::newRow("33.3 %") << 33.3 << 333;
    QTest::newRow("-0.75 degrees") << -0.75 << -7;
    QTest::newRow("0.75 degrees") << 0.75 << 7;
    QTest::newRow("10.5") << 10.5 << 105;
    QTest::newRow("0.1") << 0.1 << 1;
    QTest::newRow("-0.1") << -0.1 << -1;
    QTest::newRow("99.99") << 99.99 << 999;
    QTest::newRow("zero") << 0.0 << 0;
}

void tst_TYPlusFBLv50RowValues::tenths()
{
    QFETCH(double, shown);
    QTEST(FBLv50ScaledSpinBox::unitValue(shown, 10), "value");
}

void tst_TYPlusFBLv50RowValues::shownTenths_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("shown");
    QTest::newRow("105") << 105 << 10.5;
    QTest::newRow("333") << 333 << 33.3;
    QTest::newRow("-7") << -7 << -0.7;
}

void tst_TYPlusFBLv50RowValues::shownTenths()
{
    QFETCH(int, value);
    QFETCH(double, shown);
    // A double QCOMPARE is fuzzy, so -7 / 10.0 matches the written -0.7.
    QCOMPARE(value / 10.0, shown);
    // What a spin box shows writes the value it came from.
    QCOMPARE(FBLv50ScaledSpinBox::unitValue(shown, 10), value);
}

// Every function here is pure, so no application object is created.
QTEST_APPLESS_MAIN(tst_TYPlusFBLv50RowValues)
#include "tst_typlusfblv50rowvalues.moc"
