/*
 * Private state of TYv3EasySetupView: the base's private data, with this page's texts and default
 * picture, plus the generated form.
 */
#ifndef TYV3EASYSETUPVIEW_P_H
#define TYV3EASYSETUPVIEW_P_H

#include "tyv3easysetupview.h"
#include <forms/TYv3EasySetupWidget.h>

#include <easysetupview_p.h>

class TYv3EasySetupViewPrivate : public EasySetupViewPrivate
{
    Q_DECLARE_PUBLIC(TYv3EasySetupView)

public:
    TYv3EasySetupViewPrivate();

    Ui_TYv3EasySetupWidget ui;
};

#endif // TYV3EASYSETUPVIEW_P_H
