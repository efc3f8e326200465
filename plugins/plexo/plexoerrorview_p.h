/*
 * Private data of the error panel: the base view's data plus the generated form.
 */
#ifndef PLEXOERRORVIEW_P_H
#define PLEXOERRORVIEW_P_H

#include "plexodeviceview_p.h"

#include <forms/plexoerrorview.h>

class PlexoErrorViewPrivate : public PlexoDeviceViewPrivate
{
public:
    using PlexoDeviceViewPrivate::PlexoDeviceViewPrivate;

    Ui_PlexoErrorClass ui;
};

#endif // PLEXOERRORVIEW_P_H
