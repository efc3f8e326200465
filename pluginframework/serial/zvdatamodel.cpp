/*
 * Shows a ZVData's records as a table with one row per record, in id order, reading the data set's
 * private map directly by row. Only the current value column is editable. setData checks the range
 * and hands the value to ZVData::setValue, which makes it pending. The background and foreground
 * roles mark values that differ from the default, pending records, and current values outside
 * their range.
 */
#include "zvdatamodel.h"

#include "zvdata.h"
#include "zvdata_p.h"

#include <QColor>

namespace {

// The background of every cell of a pending record, except a current value cell that is already
// green.
const QColor PendingBackground(225, 235, 255);

} // namespace

// A child of its data set, so that views reach it from the data set's object tree; the data set
// still deletes it first.
ZVDataModel::ZVDataModel(ZVData *data)
    : QAbstractTableModel(data)
    , m_data(data)
    , m_headers({tr("EEPROM Value Name"), tr("Current Value"), tr("Stored Value"), tr("Minimum"),
                 tr("Maximum"), tr("Default"), tr("Long description")})
{ }

int ZVDataModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_data->d_func()->entries.size();
}

int ZVDataModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant ZVDataModel::data(const QModelIndex &index, int role) const
{
    if (!isEntryIndex(index))
        return {};
    // entryAt walks the map from its start, so each call costs up to the row number in steps.
    const ZVDataEntry entry = m_data->d_func()->entryAt(index.row());
    const int current = entry.value(ZVDataEntry::CurrentValue);
    switch (role) {
    case Qt::DisplayRole:
        return displayValue(entry, index.column());
    case Qt::EditRole:
        return index.column() == CurrentValueColumn ? QVariant(current) : QVariant();
    case Qt::BackgroundRole:
        // In the current value column, green for a value off the default takes precedence over the
        // pending background.
        if (index.column() == CurrentValueColumn && current != entry.def())
            return QColor(Qt::green);
        return entry.isModified() ? QVariant(PendingBackground) : QVariant();
    case Qt::ForegroundRole:
        // Red text when the current value lies outside min to max.
        if (index.column() == CurrentValueColumn
            && (current < entry.min() || current > entry.max()))
            return QColor(Qt::red);
        return {};
    default:
        return {};
    }
}

bool ZVDataModel::isEntryIndex(const QModelIndex &index) const
{
    // Refuses indexes of other models and rows past the map, such as those left over from before a
    // reset.
    return index.isValid() && index.model() == this && index.row() < rowCount()
            && index.column() < columnCount();
}

QVariant ZVDataModel::displayValue(const ZVDataEntry &entry, int column) const
{
    switch (column) {
    case NameColumn:
        return m_data->describe(entry.id()).name;
    case CurrentValueColumn:
        return entry.value(ZVDataEntry::CurrentValue);
    case StoredValueColumn:
        return entry.value(ZVDataEntry::OriginalValue);
    case MinimumColumn:
        return entry.min();
    case MaximumColumn:
        return entry.max();
    case DefaultColumn:
        return entry.def();
    case DescriptionColumn:
        return m_data->describe(entry.id()).longDescription;
    default:
        return {};
    }
}

QVariant ZVDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers label each row by its record's id.
    const int sections = orientation == Qt::Horizontal ? columnCount() : rowCount();
    if (role != Qt::DisplayRole || section < 0 || section >= sections)
        return {};
    if (orientation == Qt::Horizontal)
        return m_headers.at(section);
    const quint16 id = m_data->d_func()->entryAt(section).id();
    // For example, id 26 is shown as "0x001a (26)".
    return QStringLiteral("0x%1 (%2)").arg(id, 4, 16, QLatin1Char('0')).arg(id);
}

Qt::ItemFlags ZVDataModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only validity is checked here; setData checks the row again.
    return index.isValid() && index.column() == CurrentValueColumn ? flags | Qt::ItemIsEditable
                                                                   : flags;
}

bool ZVDataModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || index.column() != CurrentValueColumn || !isEntryIndex(index))
        return false;
    bool isNumber = false;
    // A value that is not a number is refused; so is one out of range, such as 150 where min is 0
    // and max is 100.
    const int newValue = value.toInt(&isNumber);
    const ZVDataEntry entry = m_data->d_func()->entryAt(index.row());
    if (!isNumber || newValue < entry.min() || newValue > entry.max())
        return false;
    // Also false before the data set has completed a load.
    return m_data->setValue(entry.id(), newValue);
}
