/*
 * Private state of TYPersonalizeView: the base's private data, built from pageFamily, plus the
 * generated form.
 */
#ifndef TYPERSONALIZEVIEW_P_H
#define TYPERSONALIZEVIEW_P_H

#include "typersonalizeview.h"
#include <forms/TYPersonalizeWidget.h>

#include <personalizeview_p.h>

class TYPersonalizeViewPrivate : public PersonalizeViewPrivate
{
    Q_DECLARE_PUBLIC(TYPersonalizeView)

public:
    TYPersonalizeViewPrivate();

    Ui_TYPersonalizeWidget ui;
};

#endif // TYPERSONALIZEVIEW_P_H
