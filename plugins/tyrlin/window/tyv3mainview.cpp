/*
 * The device window for firmware 3.0. The constructor adds the four sub-pages, then loads
 * resources and builds the form. It binds the form's widgets and asks for the update notice when
 * the unit's patch is below CurrentPatch.
 */
#include "tyv3mainview.h"

#include "tyv3mainview_p.h"

#include <tyrlinresources.h>
#include <tyv3customcontrolbehaveview.h>
#include <tyv3customswashplatemixerview.h>
#include <tyv3customzizezodview.h>
#include <tyv3easysetupview.h>
#include <zvdevice.h>

#include <QEvent>

TYv3MainView::TYv3MainView(ZVDevice *device, ZVDeviceView *parentView)
    : SetupMainView(*new TYv3MainViewPrivate(QStringLiteral("TYv3MainView")), device, parentView)
{
    Q_D(TYv3MainView);
    // Before the form is built, so that its sizes reach each sub-page once.
    setSubview(EasySetup, new TYv3EasySetupView(device, this));
    setSubview(CustomSwashplateMixer, new TYv3CustomSwashplateMixerView(device, this));
    setSubview(CustomControlBehave, new TYV3CustomControlBehaveView(device, this));
    setSubview(CustomZizezod, new TYv3CustomZizezodView(device, this));
    // Called before setupUi, whose form uses the plug-in's pictures.
    initTyrlinResources();
    d->ui.setupUi(this);
    resizeFonts();
    // For example, patch 11 gives 11 < 12, so the notice shows; patch 12 or later passes false.
    bindForm(formWidgets(d->ui), device->firmwareVersionPatch() < CurrentPatch);
}

TYv3MainView::~TYv3MainView() = default;

void TYv3MainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    // The base still sees every event after the form's texts are redone.
    SetupMainView::changeEvent(event);
}
