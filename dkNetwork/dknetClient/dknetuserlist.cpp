/*
 * Presents a list of users as a table model whose column titles are fixed at construction. The
 * users sit in an explicitly shared record, so copies of the model read and write the same users.
 * add and clear notify only the model they are called on. Assignment signals a reset only when it
 * swaps records.
 */
#include "dknetuserlist.h"

#include "dknetdatetime_p.h"

#include <QList>
#include <QStringList>

class DKNetUserListPrivate : public QSharedData
{
public:
    QStringList titles;
    QList<DKNetUser> users;
};

DKNetUserList::DKNetUserList()
    : d(new DKNetUserListPrivate)
{
    // The column count comes from these titles, so a new column needs a title here and a case in
    // data().
    d->titles << tr("Login") << tr("Status") << tr("Roles") << tr("Modified") << tr("Created");
}

DKNetUserList::DKNetUserList(const DKNetUserList &other)
    : QAbstractTableModel()
    , d(other.d)
{ }

DKNetUserList &DKNetUserList::operator=(const DKNetUserList &other)
{
    // Assigning a list that already shares the record emits no reset.
    if (d != other.d) {
        beginResetModel();
        d = other.d;
        endResetModel();
    }
    return *this;
}

DKNetUserList::~DKNetUserList() = default;

int DKNetUserList::count() const
{
    return rowCount();
}

DKNetUser DKNetUserList::at(int row) const
{
    // value() returns a default, invalid user for a row out of range.
    return d->users.value(row);
}

void DKNetUserList::add(const DKNetUser &user)
{
    // The new row goes at the end: with 3 users it is row 3, both first and last.
    beginInsertRows(QModelIndex(), count(), count());
    d->users.append(user);
    endInsertRows();
}

void DKNetUserList::clear()
{
    beginResetModel();
    d->users.clear();
    endResetModel();
}

int DKNetUserList::rowCount(const QModelIndex &) const
{
    return d->users.size();
}

int DKNetUserList::columnCount(const QModelIndex &) const
{
    return d->titles.size();
}

QVariant DKNetUserList::data(const QModelIndex &index, int role) const
{
    // Only display text is given; rows outside the list yield an empty value.
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= d->users.size())
        return QVariant();
    const DKNetUser &user = d->users.at(index.row());
    switch (index.column()) {
    case 0:
        return user.userName();
    case 2:
        return user.rolesText();
    case 3:
        return DKNetDateTime::listText(user.modified());
    case 4:
        return DKNetDateTime::listText(user.created());
    default:
        return QVariant();
    }
}

QVariant DKNetUserList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < d->titles.size() ? QVariant(d->titles.at(section)) : QVariant();
    // Vertical headers show each user's id rather than a row number.
    return section < d->users.size() ? QVariant(d->users.at(section).userId()) : QVariant();
}
