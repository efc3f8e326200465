#ifndef DKNETCONTENTSOURCE_P_H
#define DKNETCONTENTSOURCE_P_H

#include "dkn.h"
#include "dknetdata.h"
#include "dknetprompts.h"

#include <QObject>

#include <memory>

class DKNetDriver;
class QAbstractItemModel;
class QSortFilterProxyModel;
class QWidget;

// What the online-content widgets share: which content of which connection
// they list, the merge with the disk cache, and the operations on one item.
// The connection is looked up by name for every action, so the widgets follow
// a connection that is replaced.
class DKNetContentSource : public QObject
{
    Q_OBJECT

public:
    DKNetContentSource(dkn::DeviceType deviceType, dkn::DataTypes dataTypes,
                       dkn::ContentTypes contentTypes, QObject *parent);

    DKNetDriver *driver() const;
    bool isAuthenticated() const;
    // Moves the subscription to the authentication signal of the named
    // connection's driver; one subscription at a time.
    void attach();

    // The listed items in list order, then the cached documents of the device
    // type that the list does not hold. A listed item that is cached carries
    // the cached bytes.
    QList<DKNetData> fetch() const;

    bool usesCache(const DKNetData &item) const;
    bool openLocal(const DKNetData &item);
    bool removeLocalData(DKNetData &item);
    bool downloadAndOpen(DKNetData &item);
    bool openRemote(const DKNetData &item);
    // The item's error text from the service, if it has one.
    void showError(QWidget *parent, const QString &title, const DKNetDataDescriptor &descriptor);

    QString connectionName;
    dkn::DeviceType deviceType;
    QString deviceUid;
    dkn::DataTypes dataTypes;
    dkn::ContentTypes contentTypes;
    bool caching = true;
    QString cacheFolder;
    std::unique_ptr<DKNetPrompts> prompts = std::make_unique<DKNetPrompts>();

signals:
    void authenticationChanged(bool isAuthenticated);
    void contentReady(const DKNetDataDescriptor &descriptor, const QByteArray &data);
    void cachedContentReady(const DKNetDataDescriptor &descriptor, const QString &filename);

private:
    bool download(const DKNetDataDescriptor &descriptor, QByteArray &data) const;

    QMetaObject::Connection m_subscription;
};

namespace DKNetWidgets {

// Makes the model the proxy's source; the proxy owns it from now on. The
// previous source goes once control is back in the event loop, as a view may
// still be painting from it.
void replaceSourceModel(QSortFilterProxyModel *proxy, QAbstractItemModel *model);

// The wait cursor while a blocking request follows, shown before it starts.
void showBusy(QWidget *widget, bool busy);

} // namespace DKNetWidgets

#endif // DKNETCONTENTSOURCE_P_H
