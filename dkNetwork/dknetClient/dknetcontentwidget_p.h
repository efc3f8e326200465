#ifndef DKNETCONTENTWIDGET_P_H
#define DKNETCONTENTWIDGET_P_H

#include "dkn.h"
#include "dknetcontentwidget.h"
#include "dknetdata.h"
#include "dknetprompts.h"

#include <QObject>

#include <memory>

class DKNetDriver;
class QSortFilterProxyModel;
class QWidget;

// The state behind a content widget: which content of which connection it
// lists, and where the cache is.
class DKNetContentWidgetPrivate
{
    Q_DECLARE_PUBLIC(DKNetContentWidget)

public:
    DKNetContentWidgetPrivate(dkn::DeviceType deviceType, dkn::DataTypes dataTypes,
                              dkn::ContentTypes contentTypes);
    virtual ~DKNetContentWidgetPrivate();

    DKNetDriver *driver() const;
    bool isAuthenticated() const;

    // The listed items in list order, then the cached documents of the device
    // type that the list does not hold. A listed item that is cached carries
    // the cached bytes.
    QList<DKNetData> fetch() const;

    // The warning frame shows while no user is logged on, unless hidden.
    void updateConnectionWarning(bool authenticated) const;

    bool usesCache(const DKNetData &item) const;
    bool isCached(const DKNetData &item) const;
    bool download(const DKNetDataDescriptor &descriptor, QByteArray &data) const;

    DKNetContentWidget *q_ptr = nullptr;
    QString connectionName;
    dkn::DeviceType deviceType;
    QString deviceUid;
    dkn::DataTypes dataTypes;
    dkn::ContentTypes contentTypes;
    bool hideConnectionWarning = false;
    bool caching = true;
    QString cacheFolder;
    QSortFilterProxyModel *proxy = nullptr;
    QWidget *connectionWarning = nullptr;
    std::unique_ptr<DKNetPrompts> prompts = std::make_unique<DKNetPrompts>();
    QMetaObject::Connection subscription;
};

#endif // DKNETCONTENTWIDGET_P_H
