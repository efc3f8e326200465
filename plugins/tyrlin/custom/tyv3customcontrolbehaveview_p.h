/*
 * Private part of the control behaviour page. The base private object receives the status texts,
 * and this part adds the generated form.
 */
#ifndef TYV3CUSTOMCONTROLBEHAVEVIEW_P_H
#define TYV3CUSTOMCONTROLBEHAVEVIEW_P_H

#include "tyv3customcontrolbehaveview.h"
#include <forms/TYV3CustomControlBehaveWidget.h>

#include <controlbehaveview_p.h>

class TYV3CustomControlBehaveViewPrivate : public ControlBehaveViewPrivate
{
    Q_DECLARE_PUBLIC(TYV3CustomControlBehaveView)

public:
    TYV3CustomControlBehaveViewPrivate();

    Ui_TYV3CustomControlBehaveWidget ui;
};

#endif // TYV3CUSTOMCONTROLBEHAVEVIEW_P_H
