#include "tyv3mainview.h"

#include "tyv3mainview_p.h"

#include <tyrlinresources.h>
#include <tyv3easysetupview.h>
#include <zvdevice.h>

#include <QEvent>

TYv3MainView::TYv3MainView(ZVDevice *device, ZVDeviceView *parentView)
    : SetupMainView(*new TYv3MainViewPrivate(QStringLiteral("TYv3MainView")), device, parentView)
{
    Q_D(TYv3MainView);
    initTyrlinResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindForm(formWidgets(d->ui), device->firmwareVersionPatch() < CurrentPatch);
    setSubview(0, new TYv3EasySetupView(device, this));
}

TYv3MainView::~TYv3MainView() = default;

void TYv3MainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    SetupMainView::changeEvent(event);
}
