/*
 * Describes the easy-setup page of both KM5x1 FBL 4.x generations for EasySetupView. texts picks a
 * column by generation and returns that page's translation context and marked strings. layout
 * joins shared FBL4xRows builders into the option, value, instruction and flag rows, and into the
 * gear-ratio, governor and attitude widget sets. The two generations differ only in context, in a
 * soft-start flag row and in the beta mark; only 4.2 gets the last two.
 */
#include "km5x1fbl4xlayout.h"

#include <fbl4xrows.h>
#include <km5x1fbleep.h>
#include <setuptable.h>

namespace {

using Generation = KM5x1FBL4xLayout::Generation;

// Each text marked in the context of both pages; the source texts are alike.
enum Text {
    // Each enumerator indexes a row of Texts, so the order here must match the rows there.
    Governor,
    AttitudeControl,
    ValueRange,
    Ratio,
    // Keeps hundredths below 10 in place: whole part 9 and hundredths 5 give 9.05, where the plain
    // format would give 9.5.
    RatioLeadingZero,
    RatioDefault,
    RatioRange
};
// Column 0 holds the KM5x1_FBL_v4 page's context and column 1 the KM5x1_FBL_v42 page's, so
// int(generation) must yield those indexes.
const char *const Contexts[] = {"KM5x1_FBL_v4_EasySetupView", "KM5x1_FBL_v42_EasySetupView"};
// Each source text is marked once per context so both pages get it translated; the two strings of
// a row must stay alike.
const char *const Texts[][2] = {
        {QT_TRANSLATE_NOOP("KM5x1_FBL_v4_EasySetupView", "Governor"),
         QT_TRANSLATE_NOOP("KM5x1_FBL_v42_EasySetupView", "Governor")},
        {QT_TRANSLATE_NOOP("KM5x1_FBL_v4_EasySetupView", "AttitudeControl"),
         QT_TRANSLATE_NOOP("KM5x1_FBL_v42_EasySetupView", "AttitudeControl")},
        {QT_TRANSLATE_NOOP("KM5x1_FBL_v4_EasySetupView", "Value: %1 - %2 (default: %3)"),
         QT_TRANSLATE_NOOP("KM5x1_FBL_v42_EasySetupView", "Value: %1 - %2 (default: %3)")},
        {QT_TRANSLATE_NOOP("KM5x1_FBL_v4_EasySetupView", "%1.%2"),
         QT_TRANSLATE_NOOP("KM5x1_FBL_v42_EasySetupView", "%1.%2")},
        {QT_TRANSLATE_NOOP("KM5x1_FBL_v4_EasySetupView", "%1.0%2"),
         QT_TRANSLATE_NOOP("KM5x1_FBL_v42_EasySetupView", "%1.0%2")},
        {QT_TRANSLATE_NOOP("KM5x1_FBL_v4_EasySetupView", "Default: %1.%2"),
         QT_TRANSLATE_NOOP("KM5x1_FBL_v42_EasySetupView", "Default: %1.%2")},
        {QT_TRANSLATE_NOOP("KM5x1_FBL_v4_EasySetupView",
                           "Value: %1.%2 - %3.%4 (default: %5.%6)\nPress ENTER to save new value!"),
         QT_TRANSLATE_NOOP("KM5x1_FBL_v42_EasySetupView",
                           "Value: %1.%2 - %3.%4 (default: %5.%6)\nPress ENTER to save new value!")},
};

using namespace SetupTable;

QVector<SetupRows::OptionRow> optionRows()
{
    // Id 186 and the governor-type row each pair a button group with numbered frames, joined in
    // this order with the shared FBL4xRows rows.
    return QVector<SetupRows::OptionRow>{row(186, ZVValueProperty, "btnGrpSetupOverviewA",
                                             numbered("frmSetupOverviewA", 8))}
            + FBL4xRows::setupMenuRows()
            + QVector<SetupRows::OptionRow>{FBL4xRows::sensorDirectionRow(1),
                                            row(EasySetupView::GovernorTypeId, ZVValueProperty,
                                                "btnGrpSetupOverviewN",
                                                numbered("frmSetupOverviewN", 3))}
            + FBL4xRows::parameterMenuRows(true) + FBL4xRows::governorRows();
}

} // namespace

namespace KM5x1FBL4xLayout {

EasySetupView::Texts texts(Generation generation)
{
    const int column = int(generation);
    const char *context = Contexts[column];
    // The KM5x1 units list no receiver compatibility.
    return {context,
            Texts[Governor][column],
            Texts[AttitudeControl][column],
            nullptr,
            Texts[ValueRange][column],
            {{context, Texts[Ratio][column], Texts[RatioLeadingZero][column]},
             Texts[RatioDefault][column],
             Texts[RatioRange][column]}};
}

EasySetupView::Layout layout(Generation generation)
{
    EasySetupView::Layout page;
    page.rows.options = optionRows();
    page.rows.values = FBL4xRows::customValueBoxes() + FBL4xRows::spoolUpBoxes()
            + FBL4xRows::expertBoxes();
    page.rows.instructions = FBL4xRows::instructions(QStringLiteral("lblParameterOverviewA"));
    page.rows.flags = {FBL4xRows::attitudeFeatures()};
    if (generation == Generation::FBLv42)
        page.rows.flags.append(FBL4xRows::softStart());
    page.gearRatio = FBL4xRows::gearRatioWidgets();
    // "." and ".5" are no ratio: the unit's one is shown again.
    page.gearRatio.wholePart = GearRatio::WholePart::Required;
    page.governorWidgets = QStringList{QStringLiteral("frmGovernorSetupBox")}
            + FBL4xRows::governorParameterCells()
            + QStringList{QStringLiteral("label_61"), QStringLiteral("label_70"),
                          QStringLiteral("label_67")};
    page.attitudeWidgets = FBL4xRows::attitudeWidgets();
    // The page covers ids up to 310, the last id of the FBL 4.x parameter set.
    page.lastId = KM5x1FBLEEP::idMax;
    page.marksBetaFirmware = generation == Generation::FBLv42;
    // A new restore point keeps the widths the user gave the list's columns.
    page.resizesRestorePointColumns = false;
    return page;
}

} // namespace KM5x1FBL4xLayout
