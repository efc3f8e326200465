/*
 * Default prompts of the restore-point list, each a direct call into a Qt modal: the menu's own
 * exec loop, a Yes/No message box, and the open and save file dialogs. The guard's destructor is
 * defined here as well.
 */
#include "restorepointlistprompts.h"

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

RestorePointListPrompts::~RestorePointListPrompts() = default;

RestorePointListGuard::~RestorePointListGuard() = default;

QAction *RestorePointListPrompts::execMenu(QMenu *menu, const QPoint &globalPos)
{
    return menu->exec(globalPos);
}

bool RestorePointListPrompts::confirm(QWidget *parent, const QString &title, const QString &text)
{
    // Any answer other than Yes gives false.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No)
            == QMessageBox::Yes;
}

// Not QFileDialog::getSaveFileName: the dialog adds no suffix there on every
// platform, and a file without one is skipped by the list and the import.
QString RestorePointListPrompts::saveFileName(QWidget *parent, const QString &caption,
                                              const QString &filter, const QString &defaultSuffix)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // A cancelled dialog gives an empty text, which every caller in the list reads as cancel.
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) yields an empty text should no file be selected.
    return dialog.selectedFiles().value(0);
}

QString RestorePointListPrompts::openFileName(QWidget *parent, const QString &caption,
                                              const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}
