#include "typlusfblv4layout.h"

#include <typlusfblcustomids.h>
#include <typlusfbleep.h>
#include <typlusresources.h>
#include <typlussetupforms.h>

#include <setuptable.h>

namespace {

using Generation = TYPlusFBLv4Layout::Generation;

// Each text marked in every page's context that shows it; the source texts are alike. The
// FBL 3.2 page shows no feature list and no gear ratio.
enum Text {
    Governor,
    AttitudeControl,
    Srxl,
    ValueRange,
    Ratio,
    RatioLeadingZero,
    RatioDefault,
    RatioRange
};
const char *const Contexts[] = {"TYPlusFBLv32EasySetupView", "TYPlusFBLv40EasySetupView",
                                "TYPlusFBLv41EasySetupView", "TYPlusFBLv42EasySetupView"};
const char *const Texts[][4] = {
        {nullptr, QT_TRANSLATE_NOOP("TYPlusFBLv40EasySetupView", "Governor"),
         QT_TRANSLATE_NOOP("TYPlusFBLv41EasySetupView", "Governor"),
         QT_TRANSLATE_NOOP("TYPlusFBLv42EasySetupView", "Governor")},
        {nullptr, QT_TRANSLATE_NOOP("TYPlusFBLv40EasySetupView", "AttitudeControl"),
         QT_TRANSLATE_NOOP("TYPlusFBLv41EasySetupView", "AttitudeControl"),
         QT_TRANSLATE_NOOP("TYPlusFBLv42EasySetupView", "AttitudeControl")},
        {nullptr, QT_TRANSLATE_NOOP("TYPlusFBLv40EasySetupView", "KM900 SRXL compatibility"),
         QT_TRANSLATE_NOOP("TYPlusFBLv41EasySetupView", "KM900 SRXL compatibility"),
         QT_TRANSLATE_NOOP("TYPlusFBLv42EasySetupView", "KM900 SRXL compatibility")},
        {QT_TRANSLATE_NOOP("TYPlusFBLv32EasySetupView", "Value: %1 - %2 (default: %3)"),
         QT_TRANSLATE_NOOP("TYPlusFBLv40EasySetupView", "Value: %1 - %2 (default: %3)"),
         QT_TRANSLATE_NOOP("TYPlusFBLv41EasySetupView", "Value: %1 - %2 (default: %3)"),
         QT_TRANSLATE_NOOP("TYPlusFBLv42EasySetupView", "Value: %1 - %2 (default: %3)")},
        {nullptr, QT_TRANSLATE_NOOP("TYPlusFBLv40EasySetupView", "%1.%2"),
         QT_TRANSLATE_NOOP("TYPlusFBLv41EasySetupView", "%1.%2"),
         QT_TRANSLATE_NOOP("TYPlusFBLv42EasySetupView", "%1.%2")},
        {nullptr, QT_TRANSLATE_NOOP("TYPlusFBLv40EasySetupView", "%1.0%2"),
         QT_TRANSLATE_NOOP("TYPlusFBLv41EasySetupView", "%1.0%2"),
         QT_TRANSLATE_NOOP("TYPlusFBLv42EasySetupView", "%1.0%2")},
        {nullptr, QT_TRANSLATE_NOOP("TYPlusFBLv40EasySetupView", "Default: %1.%2"),
         QT_TRANSLATE_NOOP("TYPlusFBLv41EasySetupView", "Default: %1.%2"),
         QT_TRANSLATE_NOOP("TYPlusFBLv42EasySetupView", "Default: %1.%2")},
        {nullptr,
         QT_TRANSLATE_NOOP("TYPlusFBLv40EasySetupView", "Value: %1.%2 - %3.%4 (default: %5.%6)"),
         QT_TRANSLATE_NOOP("TYPlusFBLv41EasySetupView", "Value: %1.%2 - %3.%4 (default: %5.%6)"),
         QT_TRANSLATE_NOOP("TYPlusFBLv42EasySetupView", "Value: %1.%2 - %3.%4 (default: %5.%6)")},
};

bool isFBLv4x(Generation generation)
{
    return generation == Generation::FBLv41 || generation == Generation::FBLv42;
}

using namespace SetupTable;

SetupRows::OptionRow mountingRow(Generation generation)
{
    if (generation == Generation::FBLv32)
        return row(186, ValueProperty, "btnGrpSetupOverviewA", numbered("frmSetupOverviewA", 2));
    return row(186, ZVValueProperty, "btnGrpSetupOverviewA", numbered("frmSetupOverviewA", 8));
}

// The same labels stand for opposite signs on the FBL 3.2 unit.
SetupRows::OptionRow sensorDirectionRow(Generation generation)
{
    const int sign = generation == Generation::FBLv32 ? -1 : 1;
    return {{187, 188},
            {"value0", "value1"},
            QStringLiteral("btnGrpSetupOverviewM"),
            {{QStringLiteral("frmSetupOverviewM0"), {-sign, -sign}},
             {QStringLiteral("frmSetupOverviewM1"), {sign, -sign}},
             {QStringLiteral("frmSetupOverviewM2"), {-sign, sign}},
             {QStringLiteral("frmSetupOverviewM3"), {sign, sign}}},
            {}};
}

// Row N: the pirouette optimisation on the FBL 3.2 unit, the governor type later.
SetupRows::OptionRow lastSetupRow(Generation generation)
{
    if (generation == Generation::FBLv32)
        return row(190, ValueProperty, "btnGrpSetupOverviewN",
                   {{QStringLiteral("frmSetupOverviewNNor"), {1}},
                    {QStringLiteral("frmSetupOverviewNRev"), {-1}}});
    if (generation == Generation::FBLv40)
        return row(EasySetupView::GovernorTypeId, ZVValueProperty, "btnGrpSetupOverviewN",
                   numbered("frmSetupOverviewN", 3));
    return row(EasySetupView::GovernorTypeId, ZVValueProperty, "btnGrpSetupOverviewN",
               {{QStringLiteral("frmSetupOverviewN_off"), {0}},
                {QStringLiteral("frmSetupOverviewN_Electro"), {1}},
                {QStringLiteral("frmSetupOverviewN_Nitro"), {2}}});
}

QVector<SetupRows::OptionRow> setupOverviewRows(Generation generation)
{
    return {
            mountingRow(generation),
            row(110, ValueProperty, "btnGrpSetupOverviewB", numbered("frmSetupOverviewB", 6)),
            row(148, ValueProperty, "btnGrpSetupOverviewC", numbered("frmSetupOverviewC", 4)),
            row(146, ValueProperty, "btnGrpSetupOverviewD", numbered("frmSetupOverviewD", 6)),
            row(189, ValueProperty, "btnGrpSetupOverviewF",
                {{QStringLiteral("frmSetupOverviewFNor"), {1}},
                 {QStringLiteral("frmSetupOverviewFRev"), {-1}}}),
            row(TYPlusFBLCustomIds::SwashplateMixer, ValueProperty, "btnGrpSetupOverviewH",
                withLinkCell("frmSetupOverviewH", 6)),
            {{114, 115, 116},
             {"value0", "value1", "value2"},
             QStringLiteral("btnGrpSetupOverviewI"),
             {{QStringLiteral("frmSetupOverviewI0"), {1, -1, -1}},
              {QStringLiteral("frmSetupOverviewI1"), {1, 1, -1}},
              {QStringLiteral("frmSetupOverviewI2"), {1, -1, 1}},
              {QStringLiteral("frmSetupOverviewI3"), {1, 1, 1}}},
             {}},
            sensorDirectionRow(generation),
            lastSetupRow(generation),
    };
}

QVector<SetupRows::OptionRow> parameterOverviewRows(Generation generation)
{
    // Only the FBL 4.1 and 4.2 pages tint the link and button of the custom cells B0 and F0.
    const auto customCells = [generation](const char *prefix, int count) {
        return isFBLv4x(generation) ? withLinkCell(prefix, count) : numbered(prefix, count);
    };
    QVector<SetupRows::OptionRow> rows{
            row(TYPlusFBLCustomIds::ControlBehaviour, ValueProperty, "btnGrpParameterOverviewB",
                customCells("frmParameterOverviewB", 6)),
            row(213, ValueProperty, "btnGrpParameterOverviewC",
                numbered("frmParameterOverviewC", 6)),
            row(218, ValueProperty, "btnGrpParameterOverviewD",
                numbered("frmParameterOverviewD", 6)),
            // The rudder's deadband follows the cyclic one.
            row(161, ValueProperty, "btnGrpParameterOverviewE",
                numbered("frmParameterOverviewE", 6), {163}),
            row(TYPlusFBLCustomIds::Zizezod, ValueProperty, "btnGrpParameterOverviewF",
                customCells("frmParameterOverviewF", 6)),
            row(243, ValueProperty, "btnGrpParameterOverviewG",
                numbered("frmParameterOverviewG", 6)),
            row(245, ValueProperty, "btnGrpParameterOverviewH",
                numbered("frmParameterOverviewH", 6)),
    };
    if (generation == Generation::FBLv32)
        return rows;
    return rows
            + QVector<SetupRows::OptionRow>{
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

QVector<SetupRows::ValueBox> valueBoxes(Generation generation)
{
    QVector<SetupRows::ValueBox> boxes{
            {111, QStringLiteral("sbSetupSwashFrequCustomVal")},
            {149, QStringLiteral("sbSetupTailPulseCustomVal")},
            {147, QStringLiteral("sbSetupTailFrequCustomVal")},
            {214, QStringLiteral("sbParameterSwashPitchingUpCustomVal")},
            {219, QStringLiteral("sbParameterTailHeadinglockGainCustomVal")},
            {162, QStringLiteral("sbParameterStickDeadbandCustomVal"), 1, {164}},
            {244, QStringLiteral("sbParameterCyclicResponseCustomVal")},
            {246, QStringLiteral("sbParameterPitchBoostCustomVal")},
    };
    if (generation == Generation::FBLv32)
        return boxes;
    boxes << SetupRows::ValueBox{261, QStringLiteral("sbParameterInitialSpoolupRateCustomVal")}
          << SetupRows::ValueBox{262, QStringLiteral("sbParameterBailoutSpoolupCustomVal")};
    if (generation == Generation::FBLv40)
        return boxes << SetupRows::ValueBox{255,
                                            QStringLiteral("sbParameterThrottleResponseCustomVal")};
    return boxes << SetupRows::ValueBox{260,
                                        QStringLiteral("sbCustomFFThrust"),
                                        1,
                                        {},
                                        QStringLiteral("pbCustomFFThrust")}
                 << SetupRows::ValueBox{264,
                                        QStringLiteral("sbCustomFFCyclic"),
                                        1,
                                        {},
                                        QStringLiteral("pbCustomFFCyclic")}
                 << SetupRows::ValueBox{255,
                                        QStringLiteral("sbCustomPGain"),
                                        1,
                                        {},
                                        QStringLiteral("pbCustomPGain")}
                 // The tilt angle is stored in tenths of a degree.
                 << SetupRows::ValueBox{273, QStringLiteral("sbMaximumTilt"), 10};
}

QVector<SetupRows::Instruction> instructions(Generation generation)
{
    const QString trimLabel = generation == Generation::FBLv40
            ? QStringLiteral("lblParameterOverviewA")
            : QStringLiteral("lblPArameterOverviewA");
    return {
            {{153, 154}, QStringLiteral("lblSetupOverviewE")},
            {{120, 121, 122, 123, 124, 125}, QStringLiteral("lblSetupOverviewJ")},
            {{230, 231, 232, 233}, QStringLiteral("lblSetupOverviewK")},
            {{166}, QStringLiteral("lblSetupOverviewL")},
            {{117, 118, 119}, trimLabel},
    };
}

QStringList governorWidgets(Generation generation)
{
    // The parameter rows of the governor: throttle response, initial and bail-out spool-up.
    const QStringList parameterRows = names("frmParameterOverviewI", 6)
            + names("frmParameterOverviewJ", 6) + names("frmParameterOverviewK", 6);
    if (generation == Generation::FBLv32)
        return {};
    if (generation == Generation::FBLv40)
        return QStringList{QStringLiteral("frmGovernorSetupBox")} + parameterRows
                + QStringList{QStringLiteral("label_61"), QStringLiteral("label_70"),
                              QStringLiteral("label_67")};
    QStringList widgets{QStringLiteral("label_106"), QStringLiteral("label_116"),
                        QStringLiteral("label_119"), QStringLiteral("label_122"),
                        QStringLiteral("label_129"), QStringLiteral("label_127"),
                        QStringLiteral("label_74"),  QStringLiteral("label_75"),
                        QStringLiteral("label_79"),  QStringLiteral("label_81")};
    widgets << names("frmGovernorOverviewE", 7) << QStringLiteral("frmGovernorOverviewF0")
            << QStringLiteral("frmGovernorOverviewF1");
    widgets << parameterRows << QStringLiteral("label_61") << QStringLiteral("label_67")
            << QStringLiteral("label_70");
    widgets << QStringLiteral("sbCustomFFThrust") << QStringLiteral("sbCustomFFCyclic")
            << QStringLiteral("sbCustomPGain") << QStringLiteral("pbCustomFFThrust")
            << QStringLiteral("pbCustomFFCyclic") << QStringLiteral("pbCustomPGain")
            << QStringLiteral("label_138") << QStringLiteral("label_139")
            << QStringLiteral("label_15");
    if (generation == Generation::FBLv42)
        widgets << QStringLiteral("cb_noSoftstart");
    return widgets;
}

} // namespace

namespace TYPlusFBLv4Layout {

EasySetupView::Texts texts(Generation generation)
{
    const int column = int(generation);
    const char *context = Contexts[column];
    return {context,
            Texts[Governor][column],
            Texts[AttitudeControl][column],
            Texts[Srxl][column],
            Texts[ValueRange][column],
            {{context, Texts[Ratio][column], Texts[RatioLeadingZero][column]},
             Texts[RatioDefault][column],
             Texts[RatioRange][column]}};
}

EasySetupView::Layout layout(Generation generation)
{
    EasySetupView::Layout page;
    page.rows.options = setupOverviewRows(generation) + parameterOverviewRows(generation);
    page.rows.values = valueBoxes(generation);
    page.rows.instructions = instructions(generation);
    page.governorWidgets = governorWidgets(generation);
    page.lastId = TYPlusFBLEEP::idMax;
    if (generation == Generation::FBLv32) {
        page.resetCommands = EasySetupView::ResetCommands::Generation3;
        return page;
    }
    page.gearRatio = {QStringLiteral("btnGrpGovernorOverviewF"),
                      QStringLiteral("frmGovernorOverviewF0"),
                      QStringLiteral("frmGovernorOverviewF1"),
                      QStringLiteral("cmbGovernorF"),
                      QStringLiteral("cmbGovernorGH"),
                      QStringLiteral("lineEditCustomGearRatio"),
                      {QStringLiteral("label_83"), QStringLiteral("label_123")}};
    if (!isFBLv4x(generation))
        return page;

    // The attitude options are written as a set: the unit's other bits are not kept.
    page.rows.flags = {{272,
                        {{QStringLiteral("cbApplyMorePitch"), 0x04},
                         {QStringLiteral("cbNoStickInput"), 0x10},
                         {QStringLiteral("cbPitchLock"), 0x20}},
                        false}};
    // The FBL 4.1 unit's soft start is not offered.
    if (generation == Generation::FBLv42)
        page.rows.flags.append({193, {{QStringLiteral("cb_noSoftstart"), 0x04}}, true});
    page.receiverWidgets = QStringList{QStringLiteral("label_63")}
            << QStringLiteral("frmSetupOverviewN_off")
            << QStringLiteral("frmSetupOverviewN_Electro")
            << QStringLiteral("frmSetupOverviewN_Nitro");
    page.attitudeWidgets = {{QStringLiteral("cbApplyMorePitch"), {1, 2}},
                            {QStringLiteral("cbNoStickInput"), {1, 2, 3, 4}},
                            {QStringLiteral("cbPitchLock"), {2, 4}},
                            {QStringLiteral("sbMaximumTilt"), {5}},
                            {QStringLiteral("label_4"), {5}}};
    page.governorNeedsReceiver = true;
    page.marksBetaFirmware = true;
    page.namedParametersOnly = true;
    return page;
}

void initResources()
{
    initTYPlusResources();
    TYPlusSetupForms::initResources();
}

} // namespace TYPlusFBLv4Layout
