/*
 * Private state of RestorePointListWidget: the generated form, the stored properties, the model
 * behind its sort proxy, the prompts object and the guard factory. Prompts start as the default Qt
 * dialogs; until setPromptGuard is called there is no factory.
 */
#ifndef RESTOREPOINTLISTWIDGET_P_H
#define RESTOREPOINTLISTWIDGET_P_H

#include "restorepointlistmodel.h"
#include "restorepointlistprompts.h"
#include "restorepointlistwidget.h"
#include "ui_restorepointlistwidget.h"

#include <QSortFilterProxyModel>

#include <memory>

class RestorePointListWidgetPrivate
{
    Q_DECLARE_PUBLIC(RestorePointListWidget)

public:
    explicit RestorePointListWidgetPrivate(RestorePointListWidget *widget)
        : q_ptr(widget)
    { }

    RestorePointListWidget *q_ptr;
    Ui_RestorePointListWidget form;
    // Used until setProfile is called.
    RestorePoint::Profile profile = RestorePoint::Tyrlin_FBL;
    QString uniqueIdentifier;
    QString firmwareVersion;
    QString customStoragePath;
    QSortFilterProxyModel sortProxy;
    RestorePointListModel listModel;
    std::unique_ptr<RestorePointListPrompts> prompts = std::make_unique<RestorePointListPrompts>();
    std::function<std::unique_ptr<RestorePointListGuard>()> makeGuard;

    std::unique_ptr<RestorePointListGuard> guard() const
    {
        // Without a factory the guard is null, and gone then returns false, so every answer is
        // acted upon.
        return makeGuard ? makeGuard() : nullptr;
    }
    // What the list serves went away while the guard's question was open.
    static bool gone(const std::unique_ptr<RestorePointListGuard> &guard)
    {
        return guard && !guard->stillServes();
    }
};

#endif // RESTOREPOINTLISTWIDGET_P_H
