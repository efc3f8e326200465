/*
 * Keeps device types in a hash from id to name, uid descriptor and creation time. The hash lives
 * in a record that every copy of the dictionary shares, and that record owns one table view. Each
 * change to the entries goes through change(), which wraps it in a model reset. The view reads the
 * record directly and maps its rows to ids by position in the hash's iteration order.
 */
#include "dknetdevicetypedict.h"

#include "dknetdatetime_p.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace {
QString unknownId(int id)
{
    // Text for an id the dictionary lacks; it includes the id, so id 5 shows it in parentheses.
    return QCoreApplication::translate("QObject", "Unkown (%1)").arg(id);
}
} // namespace

class DKNetDeviceTypeDictPrivate : public QSharedData
{
public:
    struct Entry
    {
        QString name;
        QString uidDescriptor;
        QDateTime created;
    };

    // The view gets a pointer back to this record and is destroyed with it.
    DKNetDeviceTypeDictPrivate()
        : view(new DeviceTypeView(this))
    { }

    int count() const { return entries.size(); }

    // Changes reach views as a reset of the model.
    template<typename Change>
    void change(Change apply)
    {
        // A reset rather than row inserts, since adding an entry may reorder the hash and with it
        // the rows; the view's friend access allows these protected calls.
        view->beginResetModel();
        apply();
        view->endResetModel();
    }

    int idAt(int index) const
    {
        if (index < 0 || index >= entries.size())
            return -1;
        // Walks from the start of the hash on each call, so one lookup costs time linear in the
        // entry count.
        return std::next(entries.constBegin(), index).key();
    }

    QHash<int, Entry> entries;
    QScopedPointer<DeviceTypeView> view;
};

class DeviceTypeViewPrivate
{
public:
    // Not owned; the record owns the view, so this pointer stays valid for the view's whole life.
    const DKNetDeviceTypeDictPrivate *dict;
    QStringList titles;
};

DKNetDeviceTypeDict::DKNetDeviceTypeDict()
    : d(new DKNetDeviceTypeDictPrivate)
{ }

DKNetDeviceTypeDict::DKNetDeviceTypeDict(const DKNetDeviceTypeDict &other) = default;
DKNetDeviceTypeDict &DKNetDeviceTypeDict::operator=(const DKNetDeviceTypeDict &other) = default;
DKNetDeviceTypeDict::~DKNetDeviceTypeDict() = default;

int DKNetDeviceTypeDict::count() const
{
    return d->count();
}

void DKNetDeviceTypeDict::clear()
{
    d->change([this] { d->entries.clear(); });
}

void DKNetDeviceTypeDict::addEntry(int id, const QString &name, const QString &uidDescriptor,
                                   const QDateTime &created)
{
    // A duplicate id is ignored, and the views get no reset.
    if (d->entries.contains(id))
        return;
    d->change([&] { d->entries.insert(id, {name, uidDescriptor, created}); });
}

bool DKNetDeviceTypeDict::contains(int id) const
{
    return d->entries.contains(id);
}

bool DKNetDeviceTypeDict::contains(const QString &name) const
{
    // A linear scan, since names are not indexed.
    for (const auto &entry : qAsConst(d->entries)) {
        if (entry.name == name)
            return true;
    }
    return false;
}

int DKNetDeviceTypeDict::idAt(int index) const
{
    return d->idAt(index);
}

QString DKNetDeviceTypeDict::name(int id) const
{
    const auto it = d->entries.constFind(id);
    // An unknown id gives readable text, not an empty string; uid() does the same.
    return it == d->entries.constEnd() ? unknownId(id) : it->name;
}

QString DKNetDeviceTypeDict::uid(int id) const
{
    const auto it = d->entries.constFind(id);
    return it == d->entries.constEnd() ? unknownId(id) : it->uidDescriptor;
}

QDateTime DKNetDeviceTypeDict::created(int id) const
{
    // An unknown id gives a default, invalid time.
    return d->entries.value(id).created;
}

QAbstractItemModel *DKNetDeviceTypeDict::deviceNames() const
{
    // The view belongs to the shared record, so it stays alive while any copy of the dictionary
    // does.
    return d->view.data();
}

DeviceTypeView::DeviceTypeView(const DKNetDeviceTypeDictPrivate *dict)
    : d(new DeviceTypeViewPrivate{dict, {tr("Name"), tr("UID Descriptor"), tr("Created")}})
{ }

DeviceTypeView::~DeviceTypeView() = default;

int DeviceTypeView::rowCount(const QModelIndex &) const
{
    return d->dict->count();
}

int DeviceTypeView::columnCount(const QModelIndex &) const
{
    return d->titles.size();
}

QVariant DeviceTypeView::data(const QModelIndex &index, int role) const
{
    // Negative rows pass this test, but then idAt() returns -1 for them.
    if (role != Qt::DisplayRole || index.row() >= rowCount())
        return QVariant();
    const int id = d->dict->idAt(index.row());
    if (id < 0)
        return QVariant();
    const auto entry = d->dict->entries.value(id);
    switch (index.column()) {
    case 0:
        return entry.name;
    case 1:
        return entry.uidDescriptor;
    case 2:
        // Created time in the format the client's lists use.
        return DKNetDateTime::listText(entry.created);
    default:
        return QVariant();
    }
}

QVariant DeviceTypeView::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < d->titles.size() ? QVariant(d->titles.at(section)) : QVariant();
    // Vertical headers show each row's device type id.
    const int id = d->dict->idAt(section);
    return id < 0 ? QVariant() : QVariant(id);
}
