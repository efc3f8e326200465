/*
 * Default prompts: menus and message boxes run as ordinary modal Qt loops, and a subclass can
 * replace either one.
 */
#include "dknetprompts.h"

#include <QMenu>

DKNetPrompts::~DKNetPrompts() = default;

QAction *DKNetPrompts::execMenu(QMenu *menu, const QPoint &globalPos)
{
    return menu->exec(globalPos);
}

void DKNetPrompts::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                           const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // Plain text keeps any markup in service-supplied text from being rendered.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
