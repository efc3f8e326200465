/*
 * Defines programming-data items and a table model that lists them. Each item is an implicitly
 * shared, copy-on-write record. A default item points at one global record whose description marks
 * it invalid, and validity is tested by comparing record addresses. The list also keeps its items
 * in a copy-on-write record, so copies of a list share items until one of them adds or clears.
 * Each list reports its own row changes through the model signals. Times are stored as seconds and
 * turned into UTC date-times only for display.
 */
#include "dknfpdata.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

class DknFpDataPrivate : public QSharedData
{
public:
    int id = -1;
    int deviceTypeId = -1;
    QString description;
    QString message;
    QByteArray data;
    QString progMode;
    quint64 created = 0;
    quint64 modified = 0;
};

namespace {
struct InvalidFpData
{
    // The lambda builds the marker record once, when the global is first used.
    QSharedDataPointer<DknFpDataPrivate> record = [] {
        auto *invalid = new DknFpDataPrivate;
        invalid->description = QStringLiteral("FPData is Invald");
        return QSharedDataPointer<DknFpDataPrivate>(invalid);
    }();
};
Q_GLOBAL_STATIC(InvalidFpData, invalidRecord)
} // namespace

DknFpData::DknFpData()
    : d(invalidRecord()->record)
{ }

DknFpData::DknFpData(int id, int deviceTypeId, const QString &description, const QString &message,
                     const QByteArray &data, const QString &progMode, quint64 created,
                     quint64 modified)
    : d(new DknFpDataPrivate)
{
    d->id = id;
    d->deviceTypeId = deviceTypeId;
    d->description = description;
    d->message = message;
    d->data = data;
    d->progMode = progMode;
    d->created = created;
    d->modified = modified;
}

DknFpData::DknFpData(const DknFpData &other) = default;
DknFpData &DknFpData::operator=(const DknFpData &other) = default;
DknFpData::~DknFpData() = default;

bool DknFpData::isValid() const
{
    // constData() on the marker matters: a non-const access to the global record would detach it
    // and give it a new address.
    return d.constData() != invalidRecord()->record.constData();
}

void DknFpData::detach()
{
    // Gives this item its own copy of the record when the record is shared; the field values stay
    // the same.
    d.detach();
}

int DknFpData::id() const
{
    return d->id;
}

int DknFpData::deviceTypeId() const
{
    return d->deviceTypeId;
}

QString DknFpData::description() const
{
    return d->description;
}

QString DknFpData::message() const
{
    return d->message;
}

QByteArray DknFpData::data() const
{
    return d->data;
}

QString DknFpData::progMode() const
{
    return d->progMode;
}

quint64 DknFpData::created() const
{
    return d->created;
}

quint64 DknFpData::modified() const
{
    return d->modified;
}

class DknFpDataListPrivate : public QSharedData
{
public:
    QStringList titles;
    QList<DknFpData> items;
};

namespace {
// Times travel as a 32-bit count of seconds.
QDateTime fromSeconds(quint64 seconds)
{
    // Only the low 32 bits count. For example, 4294967306 (2^32 + 10) shows as 1970-01-01 00:00:10
    // UTC.
    return QDateTime::fromSecsSinceEpoch(qint64(quint32(seconds)), Qt::UTC);
}
} // namespace

DknFpDataList::DknFpDataList()
    : d(new DknFpDataListPrivate)
{
    // Seven titles, one for each case in data(); the column count is taken from them.
    d->titles << tr("ID") << tr("Device Type") << tr("Description") << tr("Information")
              << tr("Programming Mode") << tr("Created") << tr("Last Modification");
}

// The new model has no parent and shares the other list's items until either one changes.
DknFpDataList::DknFpDataList(const DknFpDataList &other)
    : QAbstractTableModel()
    , d(other.d)
{ }

DknFpDataList &DknFpDataList::operator=(const DknFpDataList &other)
{
    // Equal records mean the views already show the same rows, so no reset is sent.
    if (d != other.d) {
        beginResetModel();
        d = other.d;
        endResetModel();
    }
    return *this;
}

DknFpDataList::~DknFpDataList() = default;

int DknFpDataList::count() const
{
    return d->items.size();
}

DknFpData DknFpDataList::at(int row) const
{
    // A row out of range returns the invalid item.
    return d->items.value(row);
}

void DknFpDataList::add(const DknFpData &item)
{
    // Detaching before the insert notice leaves other lists that share these items unchanged.
    // count() then reads this list's own rows.
    d.detach();
    beginInsertRows(QModelIndex(), count(), count());
    d->items.append(item);
    endInsertRows();
}

void DknFpDataList::clear()
{
    // Only this list is emptied; copies that shared the items keep them.
    d.detach();
    beginResetModel();
    d->items.clear();
    endResetModel();
}

int DknFpDataList::rowCount(const QModelIndex &) const
{
    return count();
}

int DknFpDataList::columnCount(const QModelIndex &) const
{
    return d->titles.size();
}

QVariant DknFpDataList::data(const QModelIndex &index, int role) const
{
    // The validity check also rejects negative rows, since a valid index never has one.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return QVariant();
    const DknFpData &item = d->items.at(index.row());
    switch (index.column()) {
    case 0:
        return item.id();
    case 1:
        return item.deviceTypeId();
    case 2:
        return item.description();
    case 3:
        return item.message();
    case 4:
        return item.progMode();
    case 5:
        // Shown as UTC date-times, not as raw seconds.
        return fromSeconds(item.created());
    case 6:
        return fromSeconds(item.modified());
    default:
        return QVariant();
    }
}

QVariant DknFpDataList::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal titles are given; rows get no header text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= d->titles.size())
        return QVariant();
    return d->titles.at(section);
}
