#ifndef RESTOREPOINTLISTMODEL_H
#define RESTOREPOINTLISTMODEL_H

#include "restorepoint.h"
#include "zvgui_global.h"

#include <QAbstractTableModel>
#include <QScopedPointer>

class RestorePointListModelPrivate;

// The restore points of one folder that pass the list's filter, one row
// each. Editing a description rewrites the restore point's file at once.
class ZVGUI_EXPORT RestorePointListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RestorePointListModel(QObject *parent = nullptr);
    ~RestorePointListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The null restore point for an index outside the rows.
    RestorePoint sourceData(const QModelIndex &index) const;

public slots:
    void clear();
    void setSourceData(const QList<RestorePoint> &list, RestorePoint::Profile filterProfile,
                       const QString &filterUniqueIdentifier, const QString &filterFirmwareVersion);

private:
    Q_DECLARE_PRIVATE(RestorePointListModel)
    QScopedPointer<RestorePointListModelPrivate> d_ptr;
};

#endif // RESTOREPOINTLISTMODEL_H
