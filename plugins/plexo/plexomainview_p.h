/*
 * Private data of the adapter page: the base view's data plus the generated widget form.
 */
#ifndef PLEXOMAINVIEW_P_H
#define PLEXOMAINVIEW_P_H

#include "plexodeviceview_p.h"

#include <forms/plexomainview.h>

class PlexoMainViewPrivate : public PlexoDeviceViewPrivate
{
public:
    using PlexoDeviceViewPrivate::PlexoDeviceViewPrivate;

    Ui_PlexoWidgetClass ui;
};

#endif // PLEXOMAINVIEW_P_H
