/*
 * Private state of TYv3MainView: the base's private data, with its constructor inherited and given
 * the name TYv3MainView, plus the generated form.
 */
#ifndef TYV3MAINVIEW_P_H
#define TYV3MAINVIEW_P_H

#include "tyv3mainview.h"
#include <forms/TYv3MainWidget.h>

#include <setupmainview_p.h>

class TYv3MainViewPrivate : public SetupMainViewPrivate
{
    Q_DECLARE_PUBLIC(TYv3MainView)

public:
    using SetupMainViewPrivate::SetupMainViewPrivate;

    Ui_TYv3MainWidget ui;
};

#endif // TYV3MAINVIEW_P_H
