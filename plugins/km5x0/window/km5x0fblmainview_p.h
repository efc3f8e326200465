/*
 * Private state of the KM5x0 FBL main window: the shared setup-window state, with its inherited
 * constructors, plus the generated form ui.
 */
#ifndef KM5X0FBLMAINVIEW_P_H
#define KM5X0FBLMAINVIEW_P_H

#include "km5x0fblmainviews.h"
#include <forms/KM5x0FBLMainWidget.h>

#include <setupmainview_p.h>

class KM5x0FBLMainViewPrivate : public SetupMainViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x0FBLMainView)

public:
    using SetupMainViewPrivate::SetupMainViewPrivate;

    Ui_KM5x0FBLMainWidget ui;
};

#endif // KM5X0FBLMAINVIEW_P_H
