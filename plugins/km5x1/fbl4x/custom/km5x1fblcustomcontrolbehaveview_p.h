/*
 * Private state of the KM5x1 control-behaviour page: the base state, given its status texts by the
 * constructor, plus the generated form the page binds.
 */
#ifndef KM5X1FBLCUSTOMCONTROLBEHAVEVIEW_P_H
#define KM5X1FBLCUSTOMCONTROLBEHAVEVIEW_P_H

#include "km5x1fblcustomcontrolbehaveview.h"
#include <forms/KM5x1FBLCustomControlBehaveWidget.h>

#include <controlbehaveview_p.h>

class KM5x1_FBL_CustomControlBehaveViewPrivate : public ControlBehaveViewPrivate
{
    Q_DECLARE_PUBLIC(KM5x1_FBL_CustomControlBehaveView)

public:
    KM5x1_FBL_CustomControlBehaveViewPrivate();

    Ui_KM5x1FBLCustomControlBehaveWidget ui;
};

#endif // KM5X1FBLCUSTOMCONTROLBEHAVEVIEW_P_H
