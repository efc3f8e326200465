/*
 * Shows restore points as a five-column table with one row per point, and only the description
 * editable. setSourceData replaces the rows with the valid points of one profile, optionally
 * narrowed to one device identifier and firmware version. setData writes an edited description
 * straight back to the point's file. Row access goes through holdsRow, which checks that the index
 * belongs to this model and is in range.
 */
#include "restorepointlistmodel.h"
#include "restorepointlistmodel_p.h"

namespace {

// Column order in the table; ColumnCount stays last so that it equals the number of columns.
enum Column {
    CreatedColumn,
    ProfileColumn,
    DeviceColumn,
    VersionColumn,
    DescriptionColumn,
    ColumnCount
};

bool passes(const QString &filter, const QString &value)
{
    // An empty filter lets any value through; otherwise only an exact, case-sensitive match
    // passes.
    return filter.isEmpty() || filter == value;
}

} // namespace

RestorePointListModel::RestorePointListModel(QObject *parent)
    : QAbstractTableModel(parent)
    , d_ptr(new RestorePointListModelPrivate(this))
{ }

RestorePointListModel::~RestorePointListModel() = default;

int RestorePointListModel::rowCount(const QModelIndex &) const
{
    Q_D(const RestorePointListModel);
    return d->restorePoints.size();
}

int RestorePointListModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant RestorePointListModel::data(const QModelIndex &index, int role) const
{
    Q_D(const RestorePointListModel);
    if (!d->holdsRow(index))
        return QVariant();
    const RestorePoint &restorePoint = d->restorePoints.at(index.row());

    // The editor opens with the description it changes.
    if (role == Qt::EditRole && index.column() == DescriptionColumn)
        return restorePoint.description();
    if (role != Qt::DisplayRole)
        return QVariant();

    switch (index.column()) {
    case CreatedColumn:
        // Returned as a QDateTime, leaving its text to the view.
        return restorePoint.created();
    case ProfileColumn:
        switch (restorePoint.profile()) {
        case RestorePoint::Tyrlin_FBL:
            return tr("Tyrlin");
        case RestorePoint::KM5x0:
            return tr("KM5x0");
        case RestorePoint::TyrlinPlus_FBL:
            return tr("Tyrlin Plus Helicopter");
        case RestorePoint::TyrlinPlus_MR:
            return tr("Tyrlin Plus MultiRotor");
        case RestorePoint::KM5x1_FBL:
            return tr("KM5x1 Helicopter");
        }
        // A value outside the enum, such as 0, shows as "unknown (0)".
        return tr("unknown (%1)").arg(int(restorePoint.profile()));
    case DeviceColumn:
        return restorePoint.uniqueIdentifier();
    case VersionColumn:
        return restorePoint.firmwareVersion();
    case DescriptionColumn:
        return restorePoint.description();
    }
    return QVariant();
}

bool RestorePointListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_D(RestorePointListModel);
    if (role != Qt::EditRole || index.column() != DescriptionColumn || !d->holdsRow(index))
        return false;
    // A reference, so the edit lands on the row's own handle; the record detaches from other
    // copies, such as those in the list that was passed in.
    RestorePoint &restorePoint = d->restorePoints[index.row()];
    restorePoint.setDescription(value.toString());
    // The edit counts as accepted only if the file is rewritten; a failed save still leaves the
    // new description on the row.
    return restorePoint.save();
}

QVariant RestorePointListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case CreatedColumn:
        return tr("Created");
    case ProfileColumn:
        return tr("Profile");
    case DeviceColumn:
        return tr("Device");
    case VersionColumn:
        return tr("Version");
    case DescriptionColumn:
        return tr("Description");
    }
    return QVariant();
}

Qt::ItemFlags RestorePointListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags itemFlags = QAbstractTableModel::flags(index);
    if (index.column() == DescriptionColumn)
        itemFlags |= Qt::ItemIsEditable;
    return itemFlags;
}

RestorePoint RestorePointListModel::sourceData(const QModelIndex &index) const
{
    Q_D(const RestorePointListModel);
    // An index from another model, or past the last row, yields a null point.
    return d->holdsRow(index) ? d->restorePoints.at(index.row()) : RestorePoint();
}

void RestorePointListModel::clear()
{
    Q_D(RestorePointListModel);
    beginResetModel();
    d->restorePoints.clear();
    endResetModel();
}

void RestorePointListModel::setSourceData(const QList<RestorePoint> &list,
                                          RestorePoint::Profile filterProfile,
                                          const QString &filterUniqueIdentifier,
                                          const QString &filterFirmwareVersion)
{
    Q_D(RestorePointListModel);
    beginResetModel();
    d->restorePoints.clear();
    for (const RestorePoint &restorePoint : list) {
        // Invalid points are dropped whatever the filters. The profile must match exactly, since
        // there is no profile value that lets every point pass.
        if (restorePoint.isValid() && restorePoint.profile() == filterProfile
            && passes(filterUniqueIdentifier, restorePoint.uniqueIdentifier())
            && passes(filterFirmwareVersion, restorePoint.firmwareVersion()))
            d->restorePoints.append(restorePoint);
    }
    endResetModel();
}

bool RestorePointListModelPrivate::holdsRow(const QModelIndex &index) const
{
    Q_Q(const RestorePointListModel);
    // Guards every row lookup, since an index from another model could carry a row number that
    // happens to be in range here.
    return index.isValid() && index.model() == q && index.row() >= 0
            && index.row() < restorePoints.size();
}
