/*
 * Private data of the upload panel: the base view's data plus its generated form.
 */
#ifndef PLEXOPROGRESSVIEW_P_H
#define PLEXOPROGRESSVIEW_P_H

#include "plexodeviceview_p.h"

#include <forms/plexoprogressview.h>

class PlexoProgressViewPrivate : public PlexoDeviceViewPrivate
{
public:
    using PlexoDeviceViewPrivate::PlexoDeviceViewPrivate;

    Ui_PlexoProgressClass ui;
};

#endif // PLEXOPROGRESSVIEW_P_H
