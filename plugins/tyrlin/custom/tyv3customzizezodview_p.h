/*
 * Holds TYv3CustomZizezodView's private state, reached through Qt's d-pointer macros; its only own
 * member is the generated form.
 */
#ifndef TYV3CUSTOMZIZEZODVIEW_P_H
#define TYV3CUSTOMZIZEZODVIEW_P_H

#include "tyv3customzizezodview.h"
#include <forms/TYv3CustomZizezodWidget.h>

#include <custompageview_p.h>

class TYv3CustomZizezodViewPrivate : public CustomPageViewPrivate
{
    Q_DECLARE_PUBLIC(TYv3CustomZizezodView)

public:
    TYv3CustomZizezodViewPrivate();

    Ui_TYv3CustomZizezodWidget ui;
};

#endif // TYV3CUSTOMZIZEZODVIEW_P_H
