/*
 * Pins down the FBLv50Values helpers with data-driven Qt tests. It checks whole values shown to
 * the user against values stored in tenths, the three attitude feature bits read out of and
 * written back into one integer, and the flip of one bit in a mask of skipped functions. Each
 * check is a _data function that fills named columns and rows, paired with a slot that fetches one
 * row per run and compares a single call against it.
 */
#include <fblv50values.h>

#include <QtTest>

using FBLv50Values::AttitudeFeatures;

class tst_TYPlusFBLv50Values : public QObject
{
    Q_OBJECT

private slots:
    void tenthsShown_data();
    void tenthsShown();
    void tenthsStored_data();
    void tenthsStored();
    void attitudeFeaturesShown_data();
    void attitudeFeaturesShown();
    void attitudeFeaturesWritten_data();
    void attitudeFeaturesWritten();
    void bankSwitchingToggled_data();
    void bankSwitchingToggled();
};

// Stored tenths become shown wholes by dropping the remainder toward zero, as C++ integer division
// by ten does: 109 gives 10, not 11, and -105 gives -10, not -11.
void tst_TYPlusFBLv50Values::tenthsShown_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("whole") << 500 << 50;
    QTest::newRow("between two tenths") << 105 << 10;
    QTest::newRow("just below a whole") << 109 << 10;
    QTest::newRow("negative truncates toward zero") << -105 << -10;
    QTest::newRow("below one") << 9 << 0;
    QTest::newRow("negative below one") << -9 << 0;
    QTest::newRow("zero") << 0 << 0;
}

void tst_TYPlusFBLv50Values::tenthsShown()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QCOMPARE(FBLv50Values::fromTenths(stored), shown);
}

// The reverse direction multiplies by ten, so a typed value survives a round trip: 42 is stored as
// 420, and 420 is shown as 42 again.
void tst_TYPlusFBLv50Values::tenthsStored_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("50 percent") << 50 << 500;
    QTest::newRow("42 typed") << 42 << 420;
    QTest::newRow("negative offset") << -7 << -70;
    QTest::newRow("zero") << 0 << 0;
}

void tst_TYPlusFBLv50Values::tenthsStored()
{
    QFETCH(int, shown);
    QFETCH(int, stored);
    QCOMPARE(FBLv50Values::toTenths(shown), stored);
}

// Only bits 0x04, 0x10 and 0x20 map to the three flags. 0xcb sets none of them, so every flag
// stays false, while -1 sets every bit and turns all three on.
void tst_TYPlusFBLv50Values::attitudeFeaturesShown_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("level");
    QTest::addColumn<bool>("cyclic");
    QTest::addColumn<bool>("collective");
    QTest::newRow("none") << 0 << false << false << false;
    QTest::newRow("level before turnaround") << 0x04 << true << false << false;
    QTest::newRow("cyclic disabled") << 0x10 << false << true << false;
    QTest::newRow("collective lock") << 0x20 << false << false << true;
    QTest::newRow("0x25: level and collective, 0x01 ignored") << 0x25 << true << false << true;
    QTest::newRow("every bit") << -1 << true << true << true;
    QTest::newRow("only other bits") << 0xcb << false << false << false;
}

void tst_TYPlusFBLv50Values::attitudeFeaturesShown()
{
    QFETCH(int, value);
    QFETCH(bool, level);
    QFETCH(bool, cyclic);
    QFETCH(bool, collective);
    const AttitudeFeatures features = AttitudeFeatures::fromValue(value);
    QCOMPARE(features.levelBeforeTurn, level);
    QCOMPARE(features.cyclicDisabled, cyclic);
    QCOMPARE(features.collectiveLock, collective);
}

// Writing builds the value from the three flags alone, so any other bit is lost: 0x25 read back
// with cyclic checked becomes 0x04 | 0x10 | 0x20 = 0x34, and 0x01 is dropped.
void tst_TYPlusFBLv50Values::attitudeFeaturesWritten_data()
{
    QTest::addColumn<bool>("level");
    QTest::addColumn<bool>("cyclic");
    QTest::addColumn<bool>("collective");
    QTest::addColumn<int>("value");
    QTest::newRow("none") << false << false << false << 0;
    QTest::newRow("cyclic alone writes 16") << false << true << false << 16;
    QTest::newRow("level and collective") << true << false << true << 0x24;
    QTest::newRow("0x25 with cyclic checked writes 0x34") << true << true << true << 0x34;
}

void tst_TYPlusFBLv50Values::attitudeFeaturesWritten()
{
    QFETCH(bool, level);
    QFETCH(bool, cyclic);
    QFETCH(bool, collective);
    QFETCH(int, value);
    AttitudeFeatures features;
    features.levelBeforeTurn = level;
    features.cyclicDisabled = cyclic;
    features.collectiveLock = collective;
    QCOMPARE(features.value(), value);
}

// Toggling flips bit 0x04 and leaves the rest as it was: 0x09 gains it to give 0x0d, 0x0d loses it
// again, and 0x0f drops to 0x0b.
void tst_TYPlusFBLv50Values::bankSwitchingToggled_data()
{
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("toggled");
    QTest::newRow("on with attitude and aux skipped") << 0x09 << 0x0d;
    QTest::newRow("off again") << 0x0d << 0x09;
    QTest::newRow("nothing skipped") << 0 << 0x04;
    QTest::newRow("every function skipped") << 0x0f << 0x0b;
}

void tst_TYPlusFBLv50Values::bankSwitchingToggled()
{
    QFETCH(int, skipped);
    QFETCH(int, toggled);
    QCOMPARE(FBLv50Values::bankSwitchingToggled(skipped), toggled);
}

// QTEST_APPLESS_MAIN runs the slots without an application object, which these integer-only checks
// do not need.
QTEST_APPLESS_MAIN(tst_TYPlusFBLv50Values)

#include "tst_typlusfblv50values.moc"
