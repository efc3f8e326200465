/*
 * Builds the tables of rows, value boxes, instructions and flag sets that the FBL 3.2-4.2 forms
 * share. Each function returns a fresh list that pairs parameter ids with the object names of the
 * widgets that show them. Cell names are built with the SetupTable helpers from a prefix and a
 * count. The custom page ids come from FBL4xCustom, so these rows and the custom pages use the
 * same selection ids. No state is kept, so a family's table can call these functions in any order
 * and append its own rows.
 */
#include "fbl4xrows.h"

#include "fbl4xcustomforms.h"
#include "setuptable.h"

namespace FBL4xRows {

using namespace SetupTable;

QVector<SetupRows::OptionRow> setupMenuRows()
{
    return {
            row(110, ValueProperty, "btnGrpSetupOverviewB", numbered("frmSetupOverviewB", 6)),
            row(148, ValueProperty, "btnGrpSetupOverviewC", numbered("frmSetupOverviewC", 4)),
            row(146, ValueProperty, "btnGrpSetupOverviewD", numbered("frmSetupOverviewD", 6)),
            row(189, ValueProperty, "btnGrpSetupOverviewF",
                {{QStringLiteral("frmSetupOverviewFNor"), {1}},
                 {QStringLiteral("frmSetupOverviewFRev"), {-1}}}),
            row(FBL4xCustom::SwashplateMixer, ValueProperty, "btnGrpSetupOverviewH",
                withLinkCell("frmSetupOverviewH", 6)),
            {{114, 115, 116},
             {"value0", "value1", "value2"},
             QStringLiteral("btnGrpSetupOverviewI"),
             servoDirections("frmSetupOverviewI"),
             {}},
    };
}

// Each cell writes a pair of values to 187 and 188. With sign 1, cell M0 writes -1,-1 and M3
// writes 1,1. With sign -1 the same cells write 1,1 and -1,-1.
SetupRows::OptionRow sensorDirectionRow(int sign)
{
    return {{187, 188},
            {"value0", "value1"},
            QStringLiteral("btnGrpSetupOverviewM"),
            {{QStringLiteral("frmSetupOverviewM0"), {-sign, -sign}},
             {QStringLiteral("frmSetupOverviewM1"), {sign, -sign}},
             {QStringLiteral("frmSetupOverviewM2"), {-sign, sign}},
             {QStringLiteral("frmSetupOverviewM3"), {sign, sign}}},
            {}};
}

QVector<SetupRows::OptionRow> parameterMenuRows(bool linkCells)
{
    // Link cells apply only to the two custom rows B and F; linkCells has no effect on the other
    // rows.
    const auto customCells = [linkCells](const char *prefix, int count) {
        return linkCells ? withLinkCell(prefix, count) : numbered(prefix, count);
    };
    return {
            row(FBL4xCustom::ControlBehaviour, ValueProperty, "btnGrpParameterOverviewB",
                customCells("frmParameterOverviewB", 6)),
            row(213, ValueProperty, "btnGrpParameterOverviewC",
                numbered("frmParameterOverviewC", 6)),
            row(218, ValueProperty, "btnGrpParameterOverviewD",
                numbered("frmParameterOverviewD", 6)),
            // The rudder's deadband follows the cyclic one.
            row(161, ValueProperty, "btnGrpParameterOverviewE",
                numbered("frmParameterOverviewE", 6), {163}),
            row(FBL4xCustom::Zizezod, ValueProperty, "btnGrpParameterOverviewF",
                customCells("frmParameterOverviewF", 6)),
            row(243, ValueProperty, "btnGrpParameterOverviewG",
                numbered("frmParameterOverviewG", 6)),
            row(245, ValueProperty, "btnGrpParameterOverviewH",
                numbered("frmParameterOverviewH", 6)),
    };
}

QVector<SetupRows::OptionRow> governorRows()
{
    // These rows use ZVValueProperty instead of ValueProperty. Row L takes its id from
    // EasySetupView rather than from a literal.
    return {
            row(254, ZVValueProperty, "btnGrpParameterOverviewI",
                numbered("frmParameterOverviewI", 6)),
            row(253, ZVValueProperty, "btnGrpParameterOverviewJ",
                numbered("frmParameterOverviewJ", 6)),
            row(252, ZVValueProperty, "btnGrpParameterOverviewK",
                numbered("frmParameterOverviewK", 6)),
            row(EasySetupView::AttitudeModeId, ZVValueProperty, "btnGrpParameterOverviewL",
                numbered("frmParameterOverviewL", 6)),
            // The signal divider's cell k holds the divider k + 1.
            row(248, ZVValueProperty, "btnGrpGovernorOverviewE",
                numbered("frmGovernorOverviewE", 7, 1)),
    };
}

// The stick deadband box lists 164 with 162, just as row E lists 163 with 161. Its custom value
// therefore travels together with the tail deadband's.
QVector<SetupRows::ValueBox> customValueBoxes()
{
    return {
            {111, QStringLiteral("sbSetupSwashFrequCustomVal")},
            {149, QStringLiteral("sbSetupTailPulseCustomVal")},
            {147, QStringLiteral("sbSetupTailFrequCustomVal")},
            {214, QStringLiteral("sbParameterSwashPitchingUpCustomVal")},
            {219, QStringLiteral("sbParameterTailHeadinglockGainCustomVal")},
            {162, QStringLiteral("sbParameterStickDeadbandCustomVal"), 1, {164}},
            {244, QStringLiteral("sbParameterCyclicResponseCustomVal")},
            {246, QStringLiteral("sbParameterPitchBoostCustomVal")},
    };
}

QVector<SetupRows::ValueBox> spoolUpBoxes()
{
    return {{261, QStringLiteral("sbParameterInitialSpoolupRateCustomVal")},
            {262, QStringLiteral("sbParameterBailoutSpoolupCustomVal")}};
}

// Each of the three governor boxes names a progress bar as its fifth field, with scale 1 and no
// companion ids. The tilt box has no bar.
QVector<SetupRows::ValueBox> expertBoxes()
{
    return {{260, QStringLiteral("sbCustomFFThrust"), 1, {}, QStringLiteral("pbCustomFFThrust")},
            {264, QStringLiteral("sbCustomFFCyclic"), 1, {}, QStringLiteral("pbCustomFFCyclic")},
            {255, QStringLiteral("sbCustomPGain"), 1, {}, QStringLiteral("pbCustomPGain")},
            // The tilt angle is stored in tenths of a degree.
            {273, QStringLiteral("sbMaximumTilt"), 10}};
}

// Each entry groups the ids of the points set on the unit with the label they belong to. Only the
// trim group's label comes from the caller.
QVector<SetupRows::Instruction> instructions(const QString &trimLabel)
{
    return {
            {{153, 154}, QStringLiteral("lblSetupOverviewE")},
            {{120, 121, 122, 123, 124, 125}, QStringLiteral("lblSetupOverviewJ")},
            {{230, 231, 232, 233}, QStringLiteral("lblSetupOverviewK")},
            {{166}, QStringLiteral("lblSetupOverviewL")},
            {{117, 118, 119}, trimLabel},
    };
}

SetupRows::FlagSet attitudeFeatures()
{
    // Bits 0x04, 0x10 and 0x20 of parameter 272, one per check box. With only cbNoStickInput and
    // cbPitchLock checked, the set gives 0x30.
    return {272,
            {{QStringLiteral("cbApplyMorePitch"), 0x04},
             {QStringLiteral("cbNoStickInput"), 0x10},
             {QStringLiteral("cbPitchLock"), 0x20}},
            false};
}

SetupRows::FlagSet softStart()
{
    // Only bit 0x04 of parameter 193 belongs to this check box.
    return {193, {{QStringLiteral("cb_noSoftstart"), 0x04}}, true};
}

QVector<EasySetupView::ModeEnabled> attitudeWidgets()
{
    // Each widget is listed with the attitude mode values it belongs to. The maximum tilt box and
    // its label have only mode 5.
    return {{QStringLiteral("cbApplyMorePitch"), {1, 2}},
            {QStringLiteral("cbNoStickInput"), {1, 2, 3, 4}},
            {QStringLiteral("cbPitchLock"), {2, 4}},
            {QStringLiteral("sbMaximumTilt"), {5}},
            {QStringLiteral("label_4"), {5}}};
}

GearRatioRow::Widgets gearRatioWidgets()
{
    // wholePart keeps its default Optional, so these forms accept a ratio typed as ".5".
    GearRatioRow::Widgets widgets;
    widgets.modeGroup = QStringLiteral("btnGrpGovernorOverviewF");
    widgets.customCell = QStringLiteral("frmGovernorOverviewF0");
    widgets.presetCell = QStringLiteral("frmGovernorOverviewF1");
    widgets.integerList = QStringLiteral("cmbGovernorF");
    widgets.hundredthsList = QStringLiteral("cmbGovernorGH");
    widgets.customRatio = QStringLiteral("lineEditCustomGearRatio");
    widgets.presetLabels = QStringList{QStringLiteral("label_83"), QStringLiteral("label_123")};
    return widgets;
}

QStringList governorParameterCells()
{
    // Gives 18 names, six per row, from the same prefixes and counts as governorRows. A change of
    // count there has to be made here as well.
    return names("frmParameterOverviewI", 6) + names("frmParameterOverviewJ", 6)
            + names("frmParameterOverviewK", 6);
}

} // namespace FBL4xRows
