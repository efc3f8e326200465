/*
 * Creates a main view with one slot for the setup page and one for each custom page. Once bound,
 * it shows the setup page.
 */
#include "setupmainview.h"

#include "setupmainview_p.h"

SetupMainView::SetupMainView(SetupMainViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView)
    : SubviewMainView(dd, device, parentView, SubviewCount)
{ }

SetupMainView::~SetupMainView() = default;

void SetupMainView::bindForm(const Widgets &widgets, bool showUpdateNotice)
{
    bindWidgets(widgets.display, widgets.bar);
    widgets.updateNotice->setVisible(showUpdateNotice);
    // Switching last releases the form's placeholder page, so the sub-views must be set before
    // this call.
    switchSubview(EasySetup);
}
