#ifndef DKNFPDATA_H
#define DKNFPDATA_H

#include "dknetclient_global.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QSharedDataPointer>
#include <QString>

class DknFpDataPrivate;
class DknFpDataListPrivate;

// One item of factory programming data. Implicitly shared, read-only.
class DKNETCLIENT_EXPORT DknFpData
{
public:
    // The invalid record.
    DknFpData();
    DknFpData(int id, int deviceTypeId, const QString &description, const QString &message,
              const QByteArray &data, const QString &progMode, quint64 created, quint64 modified);
    DknFpData(const DknFpData &other);
    DknFpData &operator=(const DknFpData &other);
    virtual ~DknFpData();

    bool isValid() const;
    void detach();

    int id() const;
    int deviceTypeId() const;
    QString description() const;
    QString message() const;
    QByteArray data() const;
    QString progMode() const;
    // Seconds since 1970-01-01 UTC.
    quint64 created() const;
    quint64 modified() const;

private:
    QSharedDataPointer<DknFpDataPrivate> d;
};

// A list of programming-data items that is also its own table model. Copies
// share the items until one of them changes; each copy is a model of its own.
class DKNETCLIENT_EXPORT DknFpDataList : public QAbstractTableModel
{
    Q_OBJECT

public:
    DknFpDataList();
    DknFpDataList(const DknFpDataList &other);
    DknFpDataList &operator=(const DknFpDataList &other);
    ~DknFpDataList() override;

    int count() const;
    DknFpData at(int row) const;
    void add(const DknFpData &item);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QSharedDataPointer<DknFpDataListPrivate> d;
};

#endif // DKNFPDATA_H
