/*
 * Sets up the FBL 5.0 main view once its pages and form exist. It hides the update and
 * unsaved-change widgets, opens the setup page and builds the status line over it. A language
 * change retranslates the status line, if one was built, before the base view handles the event.
 */
#include "fblv50mainview.h"

#include "fblv50easysetupview.h"
#include "fblv50mainview_p.h"

#include <fblv50device.h>

#include <QEvent>

FBLv50MainView::FBLv50MainView(FBLv50MainViewPrivate &dd, ZVDevice *device,
                               ZVDeviceView *parentView)
    : SubviewMainView(dd, device, parentView, SubviewCount)
{ }

FBLv50MainView::~FBLv50MainView() = default;

void FBLv50MainView::bindWidgets(const Widgets &widgets, const FBLv50StatusLine::Texts &texts,
                                 const FBLv50StatusLine::Leds &leds)
{
    Q_D(FBLv50MainView);
    SubviewMainView::bindWidgets(widgets.display);
    widgets.updateNotice->hide();
    widgets.unsavedIcon->hide();
    widgets.unsavedText->hide();
    switchSubview(EasySetup);

    // The status line is given the page at the EasySetup index, so that subview must be the setup
    // page; the assert checks this only in debug builds.
    auto *setupPage = qobject_cast<FBLv50EasySetupView *>(subview(EasySetup));
    Q_ASSERT(setupPage);
    d->statusLine = std::make_unique<FBLv50StatusLine>(widgets.status, texts, leds, setupPage);
    // For any other device type the status line is still built but follows no unit.
    if (auto *unit = qobject_cast<FBLv50Device *>(device()))
        d->statusLine->follow(unit);
    setAutostore(true);
}

void FBLv50MainView::changeEvent(QEvent *event)
{
    Q_D(FBLv50MainView);
    if (event->type() == QEvent::LanguageChange && d->statusLine)
        d->statusLine->retranslate();
    SubviewMainView::changeEvent(event);
}
