#include "km5x0fbllayout.h"

#include <eepromsetuprows.h>
#include <km5x0fbleep.h>
#include <setuptable.h>

namespace {

using Generation = KM5x0FBLLayout::Generation;
using namespace KM5x0FBLLayout;
using namespace SetupTable;

const char *const Contexts[] = {"KM5x0_FBL_v3_EasySetupView", "KM5x0_FBL_v4_EasySetupView"};
const char *const ValueRanges[] = {
        QT_TRANSLATE_NOOP("KM5x0_FBL_v3_EasySetupView", "Value: %1 - %2 (default: %3)"),
        QT_TRANSLATE_NOOP("KM5x0_FBL_v4_EasySetupView", "Value: %1 - %2 (default: %3)")};

// The prescaler's cells are numbered by the divider they stand for, from 1 ("off").
Cells prescalerCells()
{
    Cells cells;
    for (int divider = 1; divider <= 7; ++divider)
        cells.append({QStringLiteral("frmGovernorSetupOverviewF%1").arg(divider), {divider}});
    return cells;
}

QVector<SetupRows::OptionRow> governorRows()
{
    return {
            row(Governor, ValueProperty, "btnGrpGovernorSetupOverviewA",
                numbered("frmGovernorSetupOverviewA", 2)),
            row(RpmPrescaler, ValueProperty, "btnGrpGovernorSetupOverviewF", prescalerCells()),
            row(ThrottleResponse, ValueProperty, "btnGrpParameterOverviewI",
                numbered("frmParameterOverviewI", 6)),
            row(SpoolUpRate, ValueProperty, "btnGrpParameterOverviewJ",
                numbered("frmParameterOverviewJ", 6)),
            row(Bailout, ValueProperty, "btnGrpParameterOverviewK",
                numbered("frmParameterOverviewK", 6)),
    };
}

QVector<SetupRows::ValueBox> governorBoxes()
{
    return {
            {ThrottleResponseCustom, QStringLiteral("sbParameterGovernorThrottleResponseCustomVal")},
            {SpoolUpRateCustom,
             QStringLiteral("sbParameterGovernorInititalRPMSpoolUpRateCustomVal")},
            {BailoutCustom, QStringLiteral("sbParameterGovernorBailoutCustomVal")},
    };
}

} // namespace

namespace KM5x0FBLLayout {

EasySetupView::Texts texts(Generation generation)
{
    const int column = int(generation);
    // These forms list no features, so the feature names are never asked for.
    return {Contexts[column], nullptr, nullptr, nullptr, ValueRanges[column], {}};
}

EasySetupView::Layout layout(Generation generation)
{
    EasySetupView::Layout page;
    page.rows = EepromSetupRows::table();
    if (generation == Generation::FBLv40) {
        page.rows.options += governorRows();
        page.rows.values += governorBoxes();
        page.resetCommands = EasySetupView::ResetCommands::Generation3;
    } else {
        // The FBL 3.1 page gives the hidden RnD tab no behaviour.
        page.resetCommands = EasySetupView::ResetCommands::None;
    }
    // Neither page reads the parameters again from the RnD tab.
    page.reloadsParameters = false;
    page.lastId = KM5x0FBLEEP::idMax;
    // A new restore point keeps the widths the user gave the list's columns.
    page.resizesRestorePointColumns = false;
    return page;
}

} // namespace KM5x0FBLLayout
