/*
 * Private part of the personalize page: the base private data built from the Tyrlin Plus texts,
 * plus the generated form.
 */
#ifndef TYPLUSPERSONALIZEVIEW_P_H
#define TYPLUSPERSONALIZEVIEW_P_H

#include "typluspersonalizeview.h"
#include <forms/TYPlusPersonalizeWidget.h>

#include <personalizeview_p.h>

class TYPlusPersonalizeViewPrivate : public PersonalizeViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusPersonalizeView)

public:
    TYPlusPersonalizeViewPrivate();

    Ui_TYPlusPersonalizeWidget ui;
};

#endif // TYPLUSPERSONALIZEVIEW_P_H
