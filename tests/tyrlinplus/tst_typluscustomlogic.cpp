// The custom pages' rules as values: angle reduction, the swash-plate presets laid out
// around a phase angle, recognising a unit's layout, ratios in percent, and the status of a
// custom selection.
#include <customstatus.h>
#include <swashplatemixer.h>

#include <QtTest>

#include <climits>

using namespace SwashplateMixer;

// Angles and Ratios are the same type.
Q_DECLARE_METATYPE(SwashplateMixer::Angles)

class tst_TYPlusCustomLogic : public QObject
{
    Q_OBJECT

private slots:
    void correctAngle_data();
    void correctAngle();
    void presetLayout_data();
    void presetLayout();
    void indexOutsideThePresetsIsNone_data();
    void indexOutsideThePresetsIsNone();
    void anglesAtAPhase_data();
    void anglesAtAPhase();
    void identify_data();
    void identify();
    void ratioInPercent_data();
    void ratioInPercent();
    void status_data();
    void status();
};

// The rows bring any int into 0-359, and negative angles wrap upward. For example, -361 + 720 =
// 359, and -360 lands exactly on 0. The last two rows check the reduction at both ends of int.
void tst_TYPlusCustomLogic::correctAngle_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("reduced");
    QTest::newRow("-1") << -1 << 359;
    QTest::newRow("-360") << -360 << 0;
    QTest::newRow("-361") << -361 << 359;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("359") << 359 << 359;
    QTest::newRow("360") << 360 << 0;
    QTest::newRow("370") << 370 << 10;
    QTest::newRow("725") << 725 << 5;
    // 2147483648 = 5965232 * 360 + 128.
    QTest::newRow("lowest int") << INT_MIN << 232;
    // INT_MAX is 5965232 * 360 + 127 = 2147483520 + 127, so it reduces to 127. INT_MIN, one
    // further from zero, has a remainder of 128 and so reduces to 360 - 128 = 232.
    QTest::newRow("highest int") << INT_MAX << 127;
}

void tst_TYPlusCustomLogic::correctAngle()
{
    QFETCH(int, angle);
    QTEST(SwashplateMixer::correctAngle(angle), "reduced");
}

// Index is the preset's place in the list and phase is servo 1's angle. Servos 2 and 3 sit at the
// preset's offsets from the phase, reduced to 0-359. For "140 at 300", 300 + 140 = 440 reduces to
// 80 and 300 + 220 = 520 reduces to 160. Ratios are in tenths of a percent, so 1000 is 100 %.
// Mixing type 4 goes with mCCPM and 7 with every other preset.
void tst_TYPlusCustomLogic::presetLayout_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("mixingType");
    QTest::addColumn<Angles>("angles");
    QTest::addColumn<Ratios>("ratios");
    // For mCCPM, servo 2 sits 90 past the phase (350 + 90 = 440 reduces to 80), and servo 3 takes
    // the phase itself with a ratio of 0.
    QTest::newRow("mCCPM at 350") << 0 << 350 << 4 << Angles{350, 80, 350} << Ratios{1000, 1000, 0};
    QTest::newRow("90 at 350") << 1 << 350 << 7 << Angles{350, 80, 260} << Ratios{1000, 1000, 1000};
    QTest::newRow("120 at 350") << 2 << 350 << 7 << Angles{350, 110, 230}
                                << Ratios{1000, 1000, 1000};
    QTest::newRow("140 at 350") << 3 << 350 << 7 << Angles{350, 130, 210}
                                << Ratios{1000, 1000, 1000};
    // This preset keeps the 135/225 offsets (350 + 135 = 485 reduces to 125) and raises servos 2
    // and 3 to 1414, which is 141.4 %.
    QTest::newRow("135/140 at 350")
            << 4 << 350 << 7 << Angles{350, 125, 215} << Ratios{1000, 1414, 1414};
    QTest::newRow("120 at 30") << 2 << 30 << 7 << Angles{30, 150, 270} << Ratios{1000, 1000, 1000};
    QTest::newRow("140 at 300") << 3 << 300 << 7 << Angles{300, 80, 160}
                                << Ratios{1000, 1000, 1000};
    QTest::newRow("mCCPM at 0") << 0 << 0 << 4 << Angles{0, 90, 0} << Ratios{1000, 1000, 0};
}

void tst_TYPlusCustomLogic::presetLayout()
{
    QFETCH(int, index);
    QFETCH(int, phase);
    const Preset *chosen = preset(index);
    // The check fails the row before a null preset could be dereferenced on the next line.
    QVERIFY(chosen);
    const Layout layout = SwashplateMixer::presetLayout(*chosen, phase);
    QTEST(layout.mixingType, "mixingType");
    QTEST(layout.angles, "angles");
    QTEST(layout.ratios, "ratios");
}

// An index of -1 is what a combo box reports with no current item. An index of 5 is one past the
// last preset that presetLayout_data uses (index 4).
void tst_TYPlusCustomLogic::indexOutsideThePresetsIsNone_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("cleared list") << -1;
    QTest::newRow("after the last") << 5;
}

void tst_TYPlusCustomLogic::indexOutsideThePresetsIsNone()
{
    QFETCH(int, index);
    QVERIFY(!preset(index));
}

// The phase is added to the offsets of servos 2 and 3 and the sums are reduced. At 359, 359 + 120
// = 479 reduces to 119 and 359 + 240 = 599 reduces to 239.
void tst_TYPlusCustomLogic::anglesAtAPhase_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("servo2");
    QTest::addColumn<int>("servo3");
    QTest::addColumn<Angles>("angles");
    QTest::newRow("140 turned to 10") << 10 << 140 << 220 << Angles{10, 150, 230};
    QTest::newRow("90 turned to 45") << 45 << 90 << 270 << Angles{45, 135, 315};
    QTest::newRow("120 turned to 359") << 359 << 120 << 240 << Angles{359, 119, 239};
}

void tst_TYPlusCustomLogic::anglesAtAPhase()
{
    QFETCH(int, phase);
    QFETCH(int, servo2);
    QFETCH(int, servo3);
    QTEST(anglesAt(phase, servo2, servo3), "angles");
}

// These rows run the layout backwards. The phase is servo 1's reduced angle, and each relative
// angle is the reduced difference from the phase. For "mCCPM at 350", 80 - 350 = -270 gives 90,
// and 350 - 350 gives 0. A preset is found only when the mixing type, the relative angles and the
// ratios all match.
void tst_TYPlusCustomLogic::identify_data()
{
    QTest::addColumn<int>("mixingType");
    QTest::addColumn<Angles>("angles");
    QTest::addColumn<Ratios>("ratios");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("servo2");
    QTest::addColumn<int>("servo3");
    QTest::addColumn<int>("preset");
    QTest::newRow("120 at 30") << 7 << Angles{30, 150, 270} << Ratios{1000, 1000, 1000} << 30 << 120
                               << 240 << 2;
    QTest::newRow("mCCPM at 10") << 4 << Angles{10, 100, 10} << Ratios{1000, 1000, 0} << 10 << 90
                                 << 0 << 0;
    QTest::newRow("mCCPM at 350") << 4 << Angles{350, 80, 350} << Ratios{1000, 1000, 0} << 350 << 90
                                  << 0 << 0;
    // Servo 3's ratio counts for the mechanical preset only.
    QTest::newRow("120, servo 3 at 90 %")
            << 7 << Angles{0, 120, 240} << Ratios{1000, 1000, 900} << 0 << 120 << 240 << 2;
    // The angles and type match mCCPM, but that preset needs servo 3 at ratio 0, so 100 leaves it
    // unmatched.
    QTest::newRow("mCCPM, servo 3 at 10 %")
            << 4 << Angles{0, 90, 0} << Ratios{1000, 1000, 100} << 0 << 90 << 0 << int(NoPreset);
    // The relative angles are still reported when no preset matches. The row after gives the same
    // angles with 1414 ratios and matches index 4.
    QTest::newRow("135 needs servo 2 at 141.4 %")
            << 7 << Angles{0, 135, 225} << Ratios{1000, 1000, 1000} << 0 << 135 << 225
            << int(NoPreset);
    QTest::newRow("135/140") << 7 << Angles{0, 135, 225} << Ratios{1000, 1414, 1414} << 0 << 135
                             << 225 << 4;
    QTest::newRow("90") << 7 << Angles{100, 190, 10} << Ratios{1000, 1000, 1000} << 100 << 90 << 270
                        << 1;
    QTest::newRow("140") << 7 << Angles{300, 80, 160} << Ratios{1000, 1000, 1000} << 300 << 140
                         << 220 << 3;
    // The 120 layout with mixing type 4 matches nothing, so the mixing type is part of every
    // match.
    QTest::newRow("120 with a mechanical mix")
            << 4 << Angles{0, 120, 240} << Ratios{1000, 1000, 1000} << 0 << 120 << 240
            << int(NoPreset);
    // The angles are reduced before they are compared. 390 becomes 30, -210 becomes 150 and 630
    // becomes 270, which gives offsets of 120 and 240.
    QTest::newRow("angles beyond a turn")
            << 7 << Angles{390, -210, 630} << Ratios{1000, 1000, 1000} << 30 << 120 << 240 << 2;
    QTest::newRow("nothing read yet")
            << 0 << Angles{0, 0, 0} << Ratios{0, 0, 0} << 0 << 0 << 0 << int(NoPreset);
}

// A Layout is built from the row and each field of the Identification is checked against its
// column.
void tst_TYPlusCustomLogic::identify()
{
    QFETCH(int, mixingType);
    QFETCH(Angles, angles);
    QFETCH(Ratios, ratios);
    Layout layout;
    layout.mixingType = mixingType;
    layout.angles = angles;
    layout.ratios = ratios;
    const Identification found = SwashplateMixer::identify(layout);
    QTEST(found.phaseAngle, "phase");
    QTEST(found.servo2RelativeAngle, "servo2");
    QTEST(found.servo3RelativeAngle, "servo3");
    QTEST(found.presetIndex, "preset");
}

// The unit counts tenths of a percent, so a ratio is the percent times ten. 141.4 % becomes 1414
// and 0.1 % becomes 1.
void tst_TYPlusCustomLogic::ratioInPercent_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("ratio");
    QTest::newRow("141.4 %") << 141.4 << 1414;
    QTest::newRow("100.0 %") << 100.0 << 1000;
    QTest::newRow("150.0 %") << 150.0 << 1500;
    QTest::newRow("1.0 %") << 1.0 << 10;
    QTest::newRow("0.1 %") << 0.1 << 1;
    QTest::newRow("0.0 %") << 0.0 << 0;
}

// Every value of one decimal is the unit's tenths and back.
void tst_TYPlusCustomLogic::ratioInPercent()
{
    QFETCH(double, percent);
    QFETCH(int, ratio);
    QCOMPARE(ratioFromPercent(percent), ratio);
    QCOMPARE(percentFromRatio(ratio), percent);
}

// From the rows: a stored 0 (custom) is Active whatever is chosen. Otherwise a chosen 0 is Pending
// until it is stored. Any other pair is Inactive, even when the two presets differ.
void tst_TYPlusCustomLogic::status_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("status");
    QTest::newRow("preset stored and chosen") << 3 << 3 << int(CustomStatus::Inactive);
    QTest::newRow("custom chosen, not stored") << 3 << 0 << int(CustomStatus::Pending);
    QTest::newRow("custom stored") << 0 << 0 << int(CustomStatus::Active);
    QTest::newRow("custom stored, preset chosen") << 0 << 2 << int(CustomStatus::Active);
    QTest::newRow("another preset chosen") << 3 << 5 << int(CustomStatus::Inactive);
}

void tst_TYPlusCustomLogic::status()
{
    QFETCH(int, stored);
    QFETCH(int, current);
    // The enum is cast to int because the "status" column was declared as int.
    QTEST(int(CustomStatus::fromValues(stored, current)), "status");
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no widgets are involved.
QTEST_GUILESS_MAIN(tst_TYPlusCustomLogic)
#include "tst_typluscustomlogic.moc"
