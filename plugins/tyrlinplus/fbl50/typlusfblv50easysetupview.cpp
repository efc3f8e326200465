/*
 * Builds the Tyrlin Plus easy-setup page on the shared FBL 5.0 easy-setup view. family() gathers
 * the family's menu, row, button and dialog texts once. The constructor registers resources,
 * builds the form and binds it with those texts, and two slots forward the receiver teach-in
 * buttons.
 */
#include "typlusfblv50easysetupview.h"

#include "typlusfbl50form.h"
#include "typlusfblv50easysetupview_p.h"
#include "typlusfblv50teachindialogs.h"
#include "typlusfblv50texts.h"

#include <typluspersonalizeview.h>
#include <typlusresources.h>

namespace {

// Must equal the context literal in every QT_TRANSLATE_NOOP below, or those texts find no
// translation.
const char Context[] = "TYPlusFBLv50EasySetupView";

const FBLv50EasySetupView::Family &family()
{
    static const FBLv50EasySetupView::Family texts = {
            typlusFBLv50MenuTexts(),
            typlusFBLv50RowTexts(),
            {Context, QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Activate"),
             QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Stop")},
            {Context,
             QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Value: %1 - %2 (default: %3)"),
             QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView",
                               "When set to \"0 ms\" boost is disabled!"),
             QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Save")},
            {Context, QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Activate"),
             QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Disable")},
            typlusFBLv50TeachInDialogs(),
            dkn::TyrlinPlus,
    };
    return texts;
}

} // namespace

// Hands the default device picture and a new parentless personalize view to the shared private
// base.
TYPlusFBLv50EasySetupViewPrivate::TYPlusFBLv50EasySetupViewPrivate(ZVDevice *device)
    : FBLv50EasySetupViewPrivate(QString::fromLatin1(C_DeviceDefaultImage),
                                 new TYPlusPersonalizeView(device, nullptr))
{ }

TYPlusFBLv50EasySetupView::TYPlusFBLv50EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : FBLv50EasySetupView(*new TYPlusFBLv50EasySetupViewPrivate(device), device, parentView)
{
    Q_D(TYPlusFBLv50EasySetupView);
    TYPlusForms::initResources();
    initTYPlusResources();
    // The form must exist before bindForm binds it to the family texts.
    d->ui.setupUi(this);
    bindForm(family());
}

TYPlusFBLv50EasySetupView::~TYPlusFBLv50EasySetupView() = default;

void TYPlusFBLv50EasySetupView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50EasySetupView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50EasySetupView::changeEvent(event);
}

// Connected by name through setupUi. Does nothing until the form is bound, because receiverTeachIn
// is used only when d->bound is set.
void TYPlusFBLv50EasySetupView::on_pbSetFailsafe_clicked()
{
    Q_D(TYPlusFBLv50EasySetupView);
    if (d->bound)
        d->receiverTeachIn->setFailsafe();
}

// The same guard for the button that skips an aux channel during teach-in.
void TYPlusFBLv50EasySetupView::on_pb_skipAuxChannel_clicked()
{
    Q_D(TYPlusFBLv50EasySetupView);
    if (d->bound)
        d->receiverTeachIn->skipAuxChannel();
}
