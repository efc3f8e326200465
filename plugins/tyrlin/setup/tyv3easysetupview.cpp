#include "tyv3easysetupview.h"

#include "tyv3easysetupview_p.h"

#include <eepromsetuprows.h>
#include <tyrlinresources.h>
#include <typersonalizeview.h>
#include <tyv3eep.h>

namespace {
const char Context[] = "TYv3EasySetupView";
const char *const ValueRange
        = QT_TRANSLATE_NOOP("TYv3EasySetupView", "Value: %1 - %2 (default: %3)");
const char DefaultImage[] = ":/Tyrlin/Resources/png/mid/tyrlin_3D.png";
} // namespace

TYv3EasySetupViewPrivate::TYv3EasySetupViewPrivate()
    // The form lists no features, so the feature names are never asked for.
    : EasySetupViewPrivate({Context, nullptr, nullptr, nullptr, ValueRange, {}},
                           QLatin1String(DefaultImage))
{ }

TYv3EasySetupView::TYv3EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new TYv3EasySetupViewPrivate, device, parentView)
{
    Q_D(TYv3EasySetupView);
    initTyrlinResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindPage(new TYPersonalizeView(device, nullptr), pageLayout());
}

TYv3EasySetupView::~TYv3EasySetupView() = default;

EasySetupView::Layout TYv3EasySetupView::pageLayout()
{
    Layout page;
    page.rows = EepromSetupRows::table();
    page.resetCommands = ResetCommands::Generation3;
    page.lastId = TYv3EEP::idMax;
    // A new restore point keeps the widths the user gave the list's columns.
    page.resizesRestorePointColumns = false;
    return page;
}

void TYv3EasySetupView::retranslateForm()
{
    d_func()->ui.retranslateUi(this);
}
