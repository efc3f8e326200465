#include "restorepointlistprompts.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

RestorePointListPrompts::~RestorePointListPrompts() = default;

QAction *RestorePointListPrompts::execMenu(QMenu *menu, const QPoint &globalPos)
{
    return menu->exec(globalPos);
}

bool RestorePointListPrompts::confirm(QWidget *parent, const QString &title, const QString &text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
}

QString RestorePointListPrompts::saveFileName(QWidget *parent, const QString &caption,
                                              const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, QString(), filter);
}

QString RestorePointListPrompts::openFileName(QWidget *parent, const QString &caption,
                                              const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}
