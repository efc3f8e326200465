#include "zvdatamodel.h"

#include "zvdata.h"

ZVDataModel::ZVDataModel(ZVData *data)
    : m_data(data)
{ }

int ZVDataModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 0;
}

int ZVDataModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 0;
}

QVariant ZVDataModel::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return {};
}

QVariant ZVDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    Q_UNUSED(section)
    Q_UNUSED(orientation)
    Q_UNUSED(role)
    return {};
}

Qt::ItemFlags ZVDataModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index);
}

bool ZVDataModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    Q_UNUSED(role)
    return false;
}
