/*
 * Private part of the compatibility page: the base private data with the default device image,
 * plus the generated form.
 */
#ifndef TYPLUSCOMPATIBILITYVIEW_P_H
#define TYPLUSCOMPATIBILITYVIEW_P_H

#include "typluscompatibilityview.h"
#include <forms/TYPlusCompatibilityWidget.h>

#include <compatibilityview_p.h>

class TYPlusCompatibilityViewPrivate : public CompatibilityViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusCompatibilityView)

public:
    TYPlusCompatibilityViewPrivate();

    Ui_TYPlusCompatibilityWidget ui;
};

#endif // TYPLUSCOMPATIBILITYVIEW_P_H
