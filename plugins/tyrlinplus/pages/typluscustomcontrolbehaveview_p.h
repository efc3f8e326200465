/*
 * Private part of the Tyrlin Plus control-behaviour page: the shared page state with the Status
 * texts, plus the generated form whose widgets are bound.
 */
#ifndef TYPLUSCUSTOMCONTROLBEHAVEVIEW_P_H
#define TYPLUSCUSTOMCONTROLBEHAVEVIEW_P_H

#include "typluscustomcontrolbehaveview.h"
#include <forms/TYPlusCustomControlBehaveWidget.h>

#include <controlbehaveview_p.h>

class TYPlusCustomControlBehaveViewPrivate : public ControlBehaveViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusCustomControlBehaveView)

public:
    TYPlusCustomControlBehaveViewPrivate();

    Ui_TYPlusCustomControlBehaveWidget ui;
};

#endif // TYPLUSCUSTOMCONTROLBEHAVEVIEW_P_H
