/*
 * Private state behind RestorePointListModel, reached through the Q_D and Q_Q macros: a pointer
 * back to the model and the list of restore points it shows.
 */
#ifndef RESTOREPOINTLISTMODEL_P_H
#define RESTOREPOINTLISTMODEL_P_H

#include "restorepointlistmodel.h"

#include <QList>

class RestorePointListModelPrivate
{
    Q_DECLARE_PUBLIC(RestorePointListModel)

public:
    explicit RestorePointListModelPrivate(RestorePointListModel *model)
        : q_ptr(model)
    { }

    bool holdsRow(const QModelIndex &index) const;

    RestorePointListModel *q_ptr;
    QList<RestorePoint> restorePoints;
};

#endif // RESTOREPOINTLISTMODEL_P_H
