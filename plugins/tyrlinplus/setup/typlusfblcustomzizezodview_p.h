/*
 * The private half of the custom ZizeZod page holds the custom-page base state and the generated
 * form that the constructor builds.
 */
#ifndef TYPLUSFBLCUSTOMZIZEZODVIEW_P_H
#define TYPLUSFBLCUSTOMZIZEZODVIEW_P_H

#include "custompageview_p.h"
#include "typlusfblcustomzizezodview.h"

#include <typlussetupforms.h>

class TYPlusFBLCustomZizezodViewPrivate : public CustomPageViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLCustomZizezodView)

public:
    TYPlusFBLCustomZizezodViewPrivate();

    Ui_TYPlusFBLCustomZizezodWidget ui;
};

#endif // TYPLUSFBLCUSTOMZIZEZODVIEW_P_H
