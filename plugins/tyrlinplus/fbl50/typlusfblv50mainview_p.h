#ifndef TYPLUSFBLV50MAINVIEW_P_H
#define TYPLUSFBLV50MAINVIEW_P_H

#include "typlusfblv50mainview.h"
#include <forms/TYPlusFBLv50MainWidget.h>

#include <fblv50statusline.h>
#include <subviewmainview_p.h>

#include <memory>

class TYPlusFBLv50MainViewPrivate : public SubviewMainViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50MainView)

public:
    TYPlusFBLv50MainViewPrivate();

    Ui_TYPlusFBLv50MainWidget ui;
    std::unique_ptr<FBLv50StatusLine> statusLine;
};

#endif // TYPLUSFBLV50MAINVIEW_P_H
