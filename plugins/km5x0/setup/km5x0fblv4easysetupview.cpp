/*
 * Builds the FBL 4.0 setup page, which is the 3.1 page plus the governor. The gear ratio is a
 * single parameter at KM5x0GearRatio::Address, split over a whole-number list and a hundredths
 * list. showGenerationEntry carries the device's value into both lists, and the two list slots
 * join the lists' texts back into one value and write it. They write only while the page is not
 * showing device values.
 */
#include "km5x0fblv4easysetupview.h"

#include "km5x0fbllayout.h"
#include "km5x0fblv4easysetupview_p.h"
#include "km5x0gearratio.h"

#include <km5x0personalizeview.h>
#include <km5x0resources.h>

using KM5x0FBLLayout::Generation;

KM5x0_FBL_v4_EasySetupViewPrivate::KM5x0_FBL_v4_EasySetupViewPrivate()
    : EasySetupViewPrivate(KM5x0FBLLayout::texts(Generation::FBLv40),
                           QLatin1String(C_DeviceDefaultImage))
{ }

KM5x0_FBL_v4_EasySetupView::KM5x0_FBL_v4_EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new KM5x0_FBL_v4_EasySetupViewPrivate, device, parentView)
{
    Q_D(KM5x0_FBL_v4_EasySetupView);
    initKM5x0Resources();
    d->ui.setupUi(this);
    resizeFonts();
    // The 4.0 layout adds the governor rows and value boxes and the Generation3 reset commands.
    bindPage(new KM5x0PersonalizeView(device, nullptr),
             KM5x0FBLLayout::layout(Generation::FBLv40));
}

KM5x0_FBL_v4_EasySetupView::~KM5x0_FBL_v4_EasySetupView() = default;

void KM5x0_FBL_v4_EasySetupView::retranslateForm()
{
    d_func()->ui.retranslateUi(this);
}

// Both lists are set before anything could be written, and the page's showing guard keeps
// a ratio the lists cannot show from coming back as the one they show.
void KM5x0_FBL_v4_EasySetupView::showGenerationEntry(const ZVDataEntry &entry)
{
    Q_D(KM5x0_FBL_v4_EasySetupView);
    // Entries other than the gear ratio are ignored here.
    if (entry.id() != KM5x0GearRatio::Address)
        return;
    // KM5x0GearRatio::shown maps the stored value to one index for each list; the split itself is
    // that class's.
    const KM5x0GearRatio::Shown shown
            = KM5x0GearRatio::shown(entry.value(ZVDataEntry::CurrentValue));
    d->ui.cmbGovernorG->setCurrentIndex(shown.wholeIndex);
    d->ui.cmbGovernorHI->setCurrentIndex(shown.hundredthsIndex);
    // Highlights the frame holding both lists when the entry is marked modified; in Qt style-sheet
    // syntax, the selector matches widgets of exactly those two classes.
    setHighlighted(d->ui.frmGovernorSetupOverviewGHI, entry.isModified(),
                   QStringLiteral(".QFrame, .QLabel"));
}

void KM5x0_FBL_v4_EasySetupView::on_cmbGovernorG_currentTextChanged(const QString &text)
{
    // Rebuilds the whole value from both texts, taking the hundredths from the other list's
    // current text.
    if (!isShowingDeviceValues())
        setValue(KM5x0GearRatio::Address,
                 KM5x0GearRatio::value(text, d_func()->ui.cmbGovernorHI->currentText()));
}

void KM5x0_FBL_v4_EasySetupView::on_cmbGovernorHI_currentTextChanged(const QString &text)
{
    // Same as above with the roles swapped: the whole-number text comes from cmbGovernorG.
    if (!isShowingDeviceValues())
        setValue(KM5x0GearRatio::Address,
                 KM5x0GearRatio::value(d_func()->ui.cmbGovernorG->currentText(), text));
}
