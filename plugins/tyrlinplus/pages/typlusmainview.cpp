/*
 * Builds a Tyrlin Plus main view for an FBL generation. The setup page comes from the optional
 * factory, and the control-behaviour page uses the default FBL ids. The form is then bound with or
 * without the update notice.
 */
#include "typlusmainview.h"

#include "typluscustomcontrolbehaveview.h"
#include "typlusmainview_p.h"
#include "typlusresources.h"

TYPlusMainView::TYPlusMainView(ZVDevice *device, ZVDeviceView *parentView, const QString &className,
                               bool showUpdateNotice, SetupPageFactory createSetupPage)
    : SetupMainView(*new TYPlusMainViewPrivate(className), device, parentView)
{
    Q_D(TYPlusMainView);
    // Without a factory the EasySetup slot is left unset.
    if (createSetupPage)
        setSubview(EasySetup, createSetupPage(device, this));
    setSubview(CustomControlBehave, new TYPlusCustomControlBehaveView(device, this));

    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindForm(formWidgets(d->ui), showUpdateNotice);
}

TYPlusMainView::~TYPlusMainView() = default;

void TYPlusMainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    SetupMainView::changeEvent(event);
}
