/*
 * Private part of the Tyrlin Plus main view: it reuses the base constructors and adds the shared
 * main form.
 */
#ifndef TYPLUSMAINVIEW_P_H
#define TYPLUSMAINVIEW_P_H

#include "typlusmainview.h"
#include <forms/TYPlusMainWidget.h>

#include <setupmainview_p.h>

class TYPlusMainViewPrivate : public SetupMainViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusMainView)

public:
    using SetupMainViewPrivate::SetupMainViewPrivate;

    Ui_TYPlusMainWidget ui;
};

#endif // TYPLUSMAINVIEW_P_H
