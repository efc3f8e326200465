/*
 * Private part of the multirotor main view: the shared main form, and a base given the class name
 * for its undefined-index text.
 */
#ifndef TYPLUSMRV01MAINVIEW_P_H
#define TYPLUSMRV01MAINVIEW_P_H

#include "typlusmrv01mainview.h"
#include <forms/TYPlusMainWidget.h>

#include <subviewmainview_p.h>

class TYPlusMRv01MainViewPrivate : public SubviewMainViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusMRv01MainView)

public:
    TYPlusMRv01MainViewPrivate()
        : SubviewMainViewPrivate(undefinedIndexText(QStringLiteral("TYPlusMRv01MainView")))
    { }

    Ui_TYPlusMainWidget ui;
};

#endif // TYPLUSMRV01MAINVIEW_P_H
