/*
 * Holds the custom control-behaviour view's private state: the shared control-behaviour state plus
 * the generated widget form.
 */
#ifndef KM5X0FBLCUSTOMCONTROLBEHAVEVIEW_P_H
#define KM5X0FBLCUSTOMCONTROLBEHAVEVIEW_P_H

#include "km5x0fblcustomcontrolbehaveview.h"
#include <forms/KM5x0FBLCustomControlBehaveWidget.h>

#include <controlbehaveview_p.h>

class KM5x0_FBL_CustomControlBehaveViewPrivate : public ControlBehaveViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x0_FBL_CustomControlBehaveView)

public:
    KM5x0_FBL_CustomControlBehaveViewPrivate();

    // Its widget pointers are set only once setupUi has run on the view.
    Ui_KM5x0FBLCustomControlBehaveWidget ui;
};

#endif // KM5X0FBLCUSTOMCONTROLBEHAVEVIEW_P_H
