#ifndef RESTOREPOINTLISTPROMPTS_H
#define RESTOREPOINTLISTPROMPTS_H

#include "zvgui_global.h"

#include <QString>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// How the restore-point list asks the user: its menu, its question and its
// file dialogs. Replaceable so that the list can be driven without modal
// loops.
class ZVGUI_EXPORT RestorePointListPrompts
{
public:
    virtual ~RestorePointListPrompts();

    // The chosen action, or nullptr when the menu was closed without one.
    virtual QAction *execMenu(QMenu *menu, const QPoint &globalPos);
    virtual bool confirm(QWidget *parent, const QString &title, const QString &text);
    // An empty text when the user cancels. A name typed without a suffix
    // gets the default suffix (without its dot).
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &filter,
                                 const QString &defaultSuffix);
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &filter);
};

// Held while the list asks the user. When what the list serves goes away meanwhile (a device
// unplugged under an open menu), the list drops the answer and does nothing more.
class ZVGUI_EXPORT RestorePointListGuard
{
public:
    virtual ~RestorePointListGuard();
    virtual bool stillServes() const = 0;
};

#endif // RESTOREPOINTLISTPROMPTS_H
