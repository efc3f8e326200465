/*
 * Checks KM5x0GearRatio's two conversions with data-driven rows. shown() takes a ratio held in
 * hundredths (950 for 9.50) and gives the indexes of the whole-number and hundredths items.
 * value() turns the two chosen item texts back into that integer.
 */
#include <km5x0gearratio.h>

#include <QtTest>

// The FBL 4.0 gear ratio: the two lists' items for a unit's value, and the value of the items
// a user chooses.
class tst_KM5x0GearRatio : public QObject
{
    Q_OBJECT

private slots:
    void shownItems_data();
    void shownItems();
    void chosenItems_data();
    void chosenItems();
};

void tst_KM5x0GearRatio::shownItems_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("wholeIndex");
    QTest::addColumn<int>("hundredthsIndex");
    // Items: "6" to "12"; "00" to "95" in steps of 5.
    QTest::newRow("9.50") << 950 << 3 << 10;
    // 9.95 takes the last hundredths item: 95 / 5 = 19.
    QTest::newRow("9.95") << 995 << 3 << 19;
    QTest::newRow("12.95, the highest") << 1295 << 6 << 19;
    QTest::newRow("6.00, the lowest") << 600 << 0 << 0;
    // 53 hundredths is not a multiple of 5. The expected index is 10 ("50"), the step below, even
    // though "55" is nearer.
    QTest::newRow("8.53 off the step: the item below") << 853 << 2 << 10;
    // Out-of-range values are not clamped to an end of the list. Both 13.00 and 5.99 expect whole
    // index 2, the item "8". The hundredths index still follows the last two digits: 00 gives 0,
    // and 99 falls to 95, giving 19.
    QTest::newRow("13.00 above the list: 8") << 1300 << 2 << 0;
    QTest::newRow("5.99 below the list: 8") << 599 << 2 << 19;
    QTest::newRow("8.50") << 850 << 2 << 10;
}

void tst_KM5x0GearRatio::shownItems()
{
    QFETCH(int, value);
    QFETCH(int, wholeIndex);
    QFETCH(int, hundredthsIndex);
    const KM5x0GearRatio::Shown shown = KM5x0GearRatio::shown(value);
    QCOMPARE(shown.wholeIndex, wholeIndex);
    QCOMPARE(shown.hundredthsIndex, hundredthsIndex);
}

void tst_KM5x0GearRatio::chosenItems_data()
{
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("hundredths");
    QTest::addColumn<int>("value");
    QTest::newRow("9 with 50") << "9" << "50" << 950;
    QTest::newRow("9 with 95") << "9" << "95" << 995;
    QTest::newRow("12 with 95") << "12" << "95" << 1295;
    QTest::newRow("6 with 00") << "6" << "00" << 600;
    QTest::newRow("9 with 05") << "9" << "05" << 905;
    // A whole part that does not parse adds nothing, so "x" with "50" gives 0 * 100 + 50 = 50.
    QTest::newRow("no whole number counts as 0") << "x" << "50" << 50;
    // An empty hundredths text adds 0: 9 * 100 + 0 = 900.
    QTest::newRow("empty decimals count as 0") << "9" << "" << 900;
}

void tst_KM5x0GearRatio::chosenItems()
{
    QFETCH(QString, whole);
    QFETCH(QString, hundredths);
    QFETCH(int, value);
    QCOMPARE(KM5x0GearRatio::value(whole, hundredths), value);
}

// No QApplication is created, because these rows only call plain conversion functions.
QTEST_APPLESS_MAIN(tst_KM5x0GearRatio)
#include "tst_km5x0gearratio.moc"
