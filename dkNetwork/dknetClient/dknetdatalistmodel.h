/*
 * Declares the read-only table model over content items. A private record holds the items and the
 * column titles, and the Column values index both the titles and the display switch.
 */
#ifndef DKNETDATALISTMODEL_H
#define DKNETDATALISTMODEL_H

#include "dknetclient_global.h"
#include "dknetdata.h"

#include <QAbstractTableModel>
#include <QList>
#include <QScopedPointer>

class DKNetDataListModelPrivate;

// Read-only table of content items, one row per item, eleven columns.
class DKNETCLIENT_EXPORT DKNetDataListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Values are column positions and must stay in the order of the titles that the constructor
    // builds.
    enum Column {
        DescriptionColumn,
        IdColumn,
        ContentTypeColumn,
        CachingColumn,
        DataColumn,
        FilenameColumn,
        StatusColumn,
        ChecksumColumn,
        ErrorColumn,
        CreatedColumn,
        ModifiedColumn,
    };

    explicit DKNetDataListModel(const QList<DKNetData> &items);
    ~DKNetDataListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The row must be one of the model's.
    const DKNetData &sourceData(const QModelIndex &index) const;
    const DKNetData &sourceData(int row) const;

private:
    // Q_DECLARE_PRIVATE gives Q_D access to the record owned by d_ptr.
    Q_DECLARE_PRIVATE(DKNetDataListModel)
    QScopedPointer<DKNetDataListModelPrivate> d_ptr;
};

#endif // DKNETDATALISTMODEL_H
