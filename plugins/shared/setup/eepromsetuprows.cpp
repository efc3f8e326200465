/*
 * Builds the setup-row table shared by the EEPROM-addressed units. It has option rows that map
 * button groups to stored values, spin boxes for the custom values, and instruction labels tied to
 * groups of addresses. table() is the only entry point and assembles all three lists afresh on
 * each call.
 */
#include "eepromsetuprows.h"

#include "setuptable.h"

namespace EepromSetupRows {

using namespace SetupTable;

namespace {

// Two frames per direction group: the Nor frame stores 1 and the Rev frame -1. For example, prefix
// frmSetupOverviewF gives frmSetupOverviewFNor for 1.
Cells directionCells(const char *prefix)
{
    return {{QLatin1String(prefix) + QLatin1String("Nor"), {1}},
            {QLatin1String(prefix) + QLatin1String("Rev"), {-1}}};
}

QVector<SetupRows::OptionRow> optionRows()
{
    // Single-parameter rows come from SetupTable::row. The servo row sets three parameters at once
    // from each frame's value0 to value2 properties. Each of the sensor row's four frames stores
    // one sign pair; frmSetupOverviewM2, for example, writes 1 to SensorDirectionFirst and -1 to
    // SensorDirectionSecond.
    return {
            row(Mounting, ValueProperty, "btnGrpSetupOverviewA", numbered("frmSetupOverviewA", 2)),
            row(SwashFrequency, ValueProperty, "btnGrpSetupOverviewB",
                numbered("frmSetupOverviewB", 6)),
            row(TailPulse, ValueProperty, "btnGrpSetupOverviewC", numbered("frmSetupOverviewC", 4)),
            row(TailFrequency, ValueProperty, "btnGrpSetupOverviewD",
                numbered("frmSetupOverviewD", 6)),
            row(TailSensorDirection, ValueProperty, "btnGrpSetupOverviewF",
                directionCells("frmSetupOverviewF")),
            row(SwashMixer, ValueProperty, "btnGrpSetupOverviewH",
                withLinkCell("frmSetupOverviewH", 6)),
            {{ServoDirection1, ServoDirection2, ServoDirection3},
             {"value0", "value1", "value2"},
             QStringLiteral("btnGrpSetupOverviewI"),
             servoDirections("frmSetupOverviewI"),
             {}},
            // The first named sensor is stored behind the second.
            {{SensorDirectionFirst, SensorDirectionSecond},
             {"value0", "value1"},
             QStringLiteral("btnGrpSetupOverviewM"),
             {{QStringLiteral("frmSetupOverviewM0"), {-1, -1}},
              {QStringLiteral("frmSetupOverviewM1"), {-1, 1}},
              {QStringLiteral("frmSetupOverviewM2"), {1, -1}},
              {QStringLiteral("frmSetupOverviewM3"), {1, 1}}},
             {}},
            row(PirouetteDirection, ValueProperty, "btnGrpSetupOverviewN",
                directionCells("frmSetupOverviewN")),
            row(ControlBehaviour, ValueProperty, "btnGrpParameterOverviewB",
                withLinkCell("frmParameterOverviewB", 6)),
            row(PitchingUp, ValueProperty, "btnGrpParameterOverviewC",
                numbered("frmParameterOverviewC", 6)),
            row(HeadingLockGain, ValueProperty, "btnGrpParameterOverviewD",
                numbered("frmParameterOverviewD", 6)),
            // The tail's deadband takes the cyclic one's choice; only the cyclic one is shown.
            row(CyclicDeadband, ValueProperty, "btnGrpParameterOverviewE",
                numbered("frmParameterOverviewE", 6), {TailDeadband}),
            row(TorquePrecompensation, ValueProperty, "btnGrpParameterOverviewF",
                withLinkCell("frmParameterOverviewF", 6)),
            row(CyclicResponse, ValueProperty, "btnGrpParameterOverviewG",
                numbered("frmParameterOverviewG", 6)),
            row(PitchBoost, ValueProperty, "btnGrpParameterOverviewH",
                numbered("frmParameterOverviewH", 6)),
    };
}

// Each custom value gets its spin box. The cyclic deadband's box also carries TailDeadbandCustom,
// matching its option row, which sets TailDeadband along with CyclicDeadband.
QVector<SetupRows::ValueBox> valueBoxes()
{
    return {
            {SwashFrequencyCustom, QStringLiteral("sbSetupSwashFrequCustomVal")},
            {TailPulseCustom, QStringLiteral("sbSetupTailPulseCustomVal")},
            {TailFrequencyCustom, QStringLiteral("sbSetupTailFrequCustomVal")},
            {PitchingUpCustom, QStringLiteral("sbParameterSwashPitchingUpCustomVal")},
            {HeadingLockGainCustom, QStringLiteral("sbParameterTailHeadinglockGainCustomVal")},
            {CyclicDeadbandCustom, QStringLiteral("sbParameterStickDeadbandCustomVal"), 1,
             {TailDeadbandCustom}},
            {CyclicResponseCustom, QStringLiteral("sbParameterCyclicResponseCustomVal")},
            {PitchBoostCustom, QStringLiteral("sbParameterPitchBoostCustomVal")},
    };
}

// Each instruction label is paired with the raw EEPROM addresses it is listed against.
QVector<SetupRows::Instruction> instructions()
{
    return {
            {{0x106c, 0x1070}, QStringLiteral("lblSetupOverviewE")},
            {{0x1020, 0x1021, 0x1022, 0x1028, 0x1029, 0x102a}, QStringLiteral("lblSetupOverviewJ")},
            {{0x1118, 0x111c, 0x1120, 0x1124}, QStringLiteral("lblSetupOverviewK")},
            {{0x10ac}, QStringLiteral("lblSetupOverviewL")},
            {{0x1018, 0x1019, 0x101a}, QStringLiteral("lblPArameterOverviewA")},
    };
}

} // namespace

// Returns a fresh table on each call, so a caller may change its copy freely.
SetupRows::Table table()
{
    SetupRows::Table rows;
    rows.options = optionRows();
    rows.values = valueBoxes();
    rows.instructions = instructions();
    return rows;
}

} // namespace EepromSetupRows
