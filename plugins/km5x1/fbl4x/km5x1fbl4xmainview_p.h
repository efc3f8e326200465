/*
 * Private data of the FBL 4.x main view: the base setup-view state plus the generated main form
 * that the constructor fills.
 */
#ifndef KM5X1FBL4XMAINVIEW_P_H
#define KM5X1FBL4XMAINVIEW_P_H

#include "km5x1fbl4xmainviews.h"
#include <forms/KM5x1FBLMainWidget.h>

#include <setupmainview_p.h>

class KM5x1FBL4xMainViewPrivate : public SetupMainViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1FBL4xMainView)

public:
    using SetupMainViewPrivate::SetupMainViewPrivate;

    Ui_KM5x1FBLMainWidget ui;
};

#endif // KM5X1FBL4XMAINVIEW_P_H
