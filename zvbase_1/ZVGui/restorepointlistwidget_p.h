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
    RestorePoint::Profile profile = RestorePoint::Tyrlin_FBL;
    QString uniqueIdentifier;
    QString firmwareVersion;
    QString customStoragePath;
    QSortFilterProxyModel sortProxy;
    RestorePointListModel listModel;
    std::unique_ptr<RestorePointListPrompts> prompts = std::make_unique<RestorePointListPrompts>();
};

#endif // RESTOREPOINTLISTWIDGET_P_H
