#ifndef TYPLUSPOTIPARAMETERS_H
#define TYPLUSPOTIPARAMETERS_H

#include <QAbstractTableModel>
#include <QVariantList>

// The parameters a dial of the FBL 4.1 unit could adjust, read-only: column 0 the name
// with the id in parentheses, column 1 the id, behind a first row "-" for none.
class TYPlusPotiParameters : public QAbstractTableModel
{
    Q_OBJECT

public:
    TYPlusPotiParameters();
    ~TYPlusPotiParameters() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<QVariantList> m_columns;
};

#endif // TYPLUSPOTIPARAMETERS_H
