/*
 * Private record of the list model: a back pointer, the column titles and the copied items, all
 * set at construction.
 */
#ifndef DKNETDATALISTMODEL_P_H
#define DKNETDATALISTMODEL_P_H

#include "dknetdatalistmodel.h"

#include <QStringList>

class DKNetDataListModelPrivate
{
    Q_DECLARE_PUBLIC(DKNetDataListModel)

public:
    explicit DKNetDataListModelPrivate(DKNetDataListModel *model)
        : q_ptr(model)
    { }

    DKNetDataListModel *const q_ptr;
    QStringList titles;
    QList<DKNetData> items;
};

#endif // DKNETDATALISTMODEL_P_H
