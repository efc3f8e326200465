#ifndef DKNETDEVICETYPEDICT_H
#define DKNETDEVICETYPEDICT_H

#include "dknetclient_global.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QExplicitlySharedDataPointer>

class DKNetDeviceTypeDictPrivate;
class DeviceTypeViewPrivate;

// The device types the service announced at log-on, by id. Copies share one
// record: an entry added or a clear made through any copy shows in all.
class DKNETCLIENT_EXPORT DKNetDeviceTypeDict
{
public:
    DKNetDeviceTypeDict();
    DKNetDeviceTypeDict(const DKNetDeviceTypeDict &other);
    DKNetDeviceTypeDict &operator=(const DKNetDeviceTypeDict &other);
    virtual ~DKNetDeviceTypeDict();

    int count() const;
    void clear();
    // An id that is present already keeps its first entry.
    void addEntry(int id, const QString &name, const QString &uidDescriptor,
                  const QDateTime &created);
    bool contains(int id) const;
    bool contains(const QString &name) const;

    // The id at a position of the dictionary's (unsorted, but stable) order;
    // -1 outside 0..count()-1.
    int idAt(int index) const;
    QString name(int id) const;
    QString uid(int id) const;
    QDateTime created(int id) const;

    // A table of the entries; owned by the dictionary.
    QAbstractItemModel *deviceNames() const;

private:
    QExplicitlySharedDataPointer<DKNetDeviceTypeDictPrivate> d;
};

// Table model over a device-type dictionary: name, uid descriptor, created.
class DKNETCLIENT_EXPORT DeviceTypeView : public QAbstractListModel
{
    Q_OBJECT

public:
    ~DeviceTypeView() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    friend class DKNetDeviceTypeDictPrivate;
    // The dictionary's record makes and owns its view.
    explicit DeviceTypeView(const DKNetDeviceTypeDictPrivate *dict);

    QScopedPointer<DeviceTypeViewPrivate> d;
};

#endif // DKNETDEVICETYPEDICT_H
