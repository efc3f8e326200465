#ifndef DKNETUSERLIST_H
#define DKNETUSERLIST_H

#include "dknetclient_global.h"
#include "dknetuser.h"

#include <QAbstractTableModel>
#include <QExplicitlySharedDataPointer>

class DKNetUserListPrivate;

// Table of service accounts. Copies share one list of users without copying
// it; only the list that is changed emits the model's signals.
class DKNETCLIENT_EXPORT DKNetUserList : public QAbstractTableModel
{
    Q_OBJECT

public:
    DKNetUserList();
    DKNetUserList(const DKNetUserList &other);
    DKNetUserList &operator=(const DKNetUserList &other);
    ~DKNetUserList() override;

    int count() const;
    DKNetUser at(int row) const;
    void add(const DKNetUser &user);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QExplicitlySharedDataPointer<DKNetUserListPrivate> d;
};

#endif // DKNETUSERLIST_H
