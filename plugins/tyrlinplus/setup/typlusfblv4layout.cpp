/*
 * Describes, for each FBL generation, the page texts and the layout that a setup page binds to its
 * form. texts() looks up the generation's column in a table of marked strings, indexed by the Text
 * enum. layout() collects option rows, value boxes, instructions and governor widgets from helpers
 * that each branch on the generation. It then adds gear ratio, flags and receiver and attitude
 * widgets step by step, returning early for the generations that lack them. Most rows come from
 * the shared FBL4xRows builders; only the differing ids, properties and widget names are chosen
 * here.
 */
#include "typlusfblv4layout.h"

#include <typlusfbleep.h>
#include <typlusresources.h>
#include <typlussetupforms.h>

#include <fbl4xrows.h>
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
// The array is indexed by int(Generation), so its order must match the enum: FBLv32, FBLv40,
// FBLv41, FBLv42.
const char *const Contexts[] = {"TYPlusFBLv32EasySetupView", "TYPlusFBLv40EasySetupView",
                                "TYPlusFBLv41EasySetupView", "TYPlusFBLv42EasySetupView"};
// Entries are looked up as Texts[Text][int(generation)], so the row order must follow Text and the
// column order must follow Contexts. For FBL 3.2, only the ValueRange entry is non-null.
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

// This is true only for the two generations that get flags, receiver and attitude widgets and the
// three switches in layout(); FBL 4.0 counts as not 4.x here.
bool isFBLv4x(Generation generation)
{
    return generation == Generation::FBLv41 || generation == Generation::FBLv42;
}

using namespace SetupTable;

SetupRows::OptionRow mountingRow(Generation generation)
{
    // The FBL 3.2 form reads id 186 through ValueProperty and builds its frames with numbered(...,
    // 2). Later forms use ZVValueProperty and numbered(..., 8).
    if (generation == Generation::FBLv32)
        return row(186, ValueProperty, "btnGrpSetupOverviewA", numbered("frmSetupOverviewA", 2));
    return row(186, ZVValueProperty, "btnGrpSetupOverviewA", numbered("frmSetupOverviewA", 8));
}

// Row N: the pirouette optimisation on the FBL 3.2 unit, the governor type later.
SetupRows::OptionRow lastSetupRow(Generation generation)
{
    // Id 190 maps the normal frame to 1 and the reversed frame to -1.
    if (generation == Generation::FBLv32)
        return row(190, ValueProperty, "btnGrpSetupOverviewN",
                   {{QStringLiteral("frmSetupOverviewNNor"), {1}},
                    {QStringLiteral("frmSetupOverviewNRev"), {-1}}});
    // FBL 4.0 builds its governor-type frames with numbered(..., 3). The 4.1 and 4.2 forms name
    // theirs and map off, Electro and Nitro to 0, 1 and 2.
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
    // The same labels stand for opposite signs on the FBL 3.2 unit.
    const int sign = generation == Generation::FBLv32 ? -1 : 1;
    // The row order is the mounting row, the shared setup menu rows, the sensor direction with the
    // sign above, and then row N.
    return QVector<SetupRows::OptionRow>{mountingRow(generation)} + FBL4xRows::setupMenuRows()
            + QVector<SetupRows::OptionRow>{FBL4xRows::sensorDirectionRow(sign),
                                            lastSetupRow(generation)};
}

QVector<SetupRows::OptionRow> parameterOverviewRows(Generation generation)
{
    // Only the FBL 4.1 and 4.2 pages tint the link and button of the custom cells B0 and F0.
    const QVector<SetupRows::OptionRow> rows = FBL4xRows::parameterMenuRows(isFBLv4x(generation));
    // FBL 3.2 has no governor, so its parameter rows stop before the governor rows.
    if (generation == Generation::FBLv32)
        return rows;
    return rows + FBL4xRows::governorRows();
}

QVector<SetupRows::ValueBox> valueBoxes(Generation generation)
{
    // Every generation starts from the custom value boxes. FBL 4.0 adds the spool-up boxes and one
    // box for id 255; FBL 4.1 and 4.2 add the spool-up and expert boxes.
    QVector<SetupRows::ValueBox> boxes = FBL4xRows::customValueBoxes();
    if (generation == Generation::FBLv32)
        return boxes;
    boxes << FBL4xRows::spoolUpBoxes();
    if (generation == Generation::FBLv40)
        return boxes << SetupRows::ValueBox{255,
                                            QStringLiteral("sbParameterThrottleResponseCustomVal")};
    return boxes << FBL4xRows::expertBoxes();
}

QVector<SetupRows::Instruction> instructions(Generation generation)
{
    // The FBL 4.0 form names this label lblParameterOverviewA, while the FBL 3.2, 4.1 and 4.2
    // forms name it lblPArameterOverviewA.
    return FBL4xRows::instructions(generation == Generation::FBLv40
                                           ? QStringLiteral("lblParameterOverviewA")
                                           : QStringLiteral("lblPArameterOverviewA"));
}

QStringList governorWidgets(Generation generation)
{
    // The parameter rows of the governor: throttle response, initial and bail-out spool-up.
    const QStringList parameterRows = FBL4xRows::governorParameterCells();
    // With no governor on FBL 3.2, the list is empty.
    if (generation == Generation::FBLv32)
        return {};
    // FBL 4.0 lists the whole frmGovernorSetupBox together with the parameter rows and three
    // labels.
    if (generation == Generation::FBLv40)
        return QStringList{QStringLiteral("frmGovernorSetupBox")} + parameterRows
                + QStringList{QStringLiteral("label_61"), QStringLiteral("label_70"),
                              QStringLiteral("label_67")};
    // FBL 4.1 and 4.2 list each governor widget on its own: labels, the E and F frames, the
    // parameter rows, and the feed-forward and gain spin and push buttons.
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
    // Only the 4.2 list adds cb_noSoftstart.
    if (generation == Generation::FBLv42)
        widgets << QStringLiteral("cb_noSoftstart");
    return widgets;
}

} // namespace

namespace TYPlusFBLv4Layout {

EasySetupView::Texts texts(Generation generation)
{
    // The generation's enum value picks the column. For example, FBLv41 gives 2, so the context is
    // "TYPlusFBLv41EasySetupView" and each text is that column's entry. FBLv32 gives 0, where
    // every text but the value range is null.
    const int column = int(generation);
    const char *context = Contexts[column];
    // The fields are the context, governor, attitude control, SRXL and value range, then the
    // gear-ratio texts. Their first group pairs the context with the plain and leading-zero
    // formats. With 9 and 5, "%1.%2" reads 9.5 and "%1.0%2" reads 9.05.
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
    // Every generation gets options, values, instructions, governor widgets and the last id
    // TYPlusFBLEEP::idMax. The steps below add only what later generations have.
    EasySetupView::Layout page;
    page.rows.options = setupOverviewRows(generation) + parameterOverviewRows(generation);
    page.rows.values = valueBoxes(generation);
    page.rows.instructions = instructions(generation);
    page.governorWidgets = governorWidgets(generation);
    page.lastId = TYPlusFBLEEP::idMax;
    // FBL 3.2 stops here with the generation-3 reset commands and no gear ratio.
    if (generation == Generation::FBLv32) {
        page.resetCommands = EasySetupView::ResetCommands::Generation3;
        return page;
    }
    page.gearRatio = FBL4xRows::gearRatioWidgets();
    // FBL 4.0 stops after the gear ratio, so the fields set below keep their Layout defaults for
    // it.
    if (!isFBLv4x(generation))
        return page;

    page.rows.flags = {FBL4xRows::attitudeFeatures()};
    // The FBL 4.1 unit's soft start is not offered.
    if (generation == Generation::FBLv42)
        page.rows.flags.append(FBL4xRows::softStart());
    // The receiver widgets are label_63 and the three governor-type frames of row N, with
    // governorNeedsReceiver set alongside them.
    page.receiverWidgets = QStringList{QStringLiteral("label_63")}
            << QStringLiteral("frmSetupOverviewN_off")
            << QStringLiteral("frmSetupOverviewN_Electro")
            << QStringLiteral("frmSetupOverviewN_Nitro");
    page.attitudeWidgets = FBL4xRows::attitudeWidgets();
    page.governorNeedsReceiver = true;
    page.marksBetaFirmware = true;
    page.namedParametersOnly = true;
    return page;
}

void initResources()
{
    // The family's pictures and the forms' resources are two separate registrations, and a page
    // needs both before setupUi.
    initTYPlusResources();
    TYPlusSetupForms::initResources();
}

} // namespace TYPlusFBLv4Layout
