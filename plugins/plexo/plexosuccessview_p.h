/*
 * Private data of the success panel: the base view's data plus its generated form.
 */
#ifndef PLEXOSUCCESSVIEW_P_H
#define PLEXOSUCCESSVIEW_P_H

#include "plexodeviceview_p.h"

#include <forms/plexosuccessview.h>

class PlexoSuccessViewPrivate : public PlexoDeviceViewPrivate
{
public:
    using PlexoDeviceViewPrivate::PlexoDeviceViewPrivate;

    Ui_PlexoSuccessClass ui;
};

#endif // PLEXOSUCCESSVIEW_P_H
