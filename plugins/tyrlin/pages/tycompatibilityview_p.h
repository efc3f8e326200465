/*
 * Private state of TYCompatibilityView: the base's private data plus the generated form. Its
 * constructor supplies the family's default device picture.
 */
#ifndef TYCOMPATIBILITYVIEW_P_H
#define TYCOMPATIBILITYVIEW_P_H

#include "tycompatibilityview.h"
#include <forms/TYCompatibilityWidget.h>

#include <compatibilityview_p.h>

class TYCompatibilityViewPrivate : public CompatibilityViewPrivate
{
    Q_DECLARE_PUBLIC(TYCompatibilityView)

public:
    TYCompatibilityViewPrivate();

    Ui_TYCompatibilityWidget ui;
};

#endif // TYCOMPATIBILITYVIEW_P_H
