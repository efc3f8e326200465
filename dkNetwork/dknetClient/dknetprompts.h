#ifndef DKNETPROMPTS_H
#define DKNETPROMPTS_H

#include "dknetclient_global.h"

#include <QMessageBox>
#include <QString>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// How the client's widgets and dialogs ask the user: their menus and message
// boxes. Replaceable so that they can be driven without modal loops.
class DKNETCLIENT_EXPORT DKNetPrompts
{
public:
    virtual ~DKNetPrompts();

    // The chosen action, or nullptr when the menu was closed without one.
    virtual QAction *execMenu(QMenu *menu, const QPoint &globalPos);
    // A modal box with one OK button; the text is shown as plain text, since
    // it may come from the service.
    virtual void message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                         const QString &text);
};

#endif // DKNETPROMPTS_H
