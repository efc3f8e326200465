#ifndef ZVDATAMODEL_H
#define ZVDATAMODEL_H

#include <QAbstractTableModel>
#include <QStringList>

class ZVData;
class ZVDataEntry;

// The parameters of a data set as a seven-column table: name, current and stored
// value, limits, default and description. Only the current value is editable.
class ZVDataModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        NameColumn,
        CurrentValueColumn,
        StoredValueColumn,
        MinimumColumn,
        MaximumColumn,
        DefaultColumn,
        DescriptionColumn
    };

    explicit ZVDataModel(ZVData *data);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    // The data set resets the model around a read and reports new and written rows.
    friend class ZVData;
    friend class ZVDataPrivate;

    bool isEntryIndex(const QModelIndex &index) const;
    QVariant displayValue(const ZVDataEntry &entry, int column) const;

    ZVData *m_data;
    QStringList m_headers;
};

#endif // ZVDATAMODEL_H
