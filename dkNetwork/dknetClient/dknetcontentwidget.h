#ifndef DKNETCONTENTWIDGET_H
#define DKNETCONTENTWIDGET_H

#include "dkn.h"
#include "dknetclient_global.h"
#include "dknetdata.h"

#include <QScopedPointer>
#include <QWidget>

class DKNetContentWidgetPrivate;
class DKNetPrompts;
class QSortFilterProxyModel;

// What the online-content widgets share: the content that the service offers
// for a device type and unit on a named connection, merged with the documents
// of the disk cache, and what can be done with one item. A firmware image or
// an uncached document is handed on as bytes (contentReady), a cached
// document as the path of its copy (cachedContentReady). The connection is
// looked up by name for every action, so the widget follows a connection that
// is replaced.
class DKNETCLIENT_EXPORT DKNetContentWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(dkn::DeviceType deviceType READ deviceType WRITE setDeviceType)
    Q_PROPERTY(dkn::DataTypes dataTypes READ dataTypes WRITE setDataTypes)
    Q_PROPERTY(dkn::ContentTypes contentTypes READ contentTypes WRITE setContentTypes)
    Q_PROPERTY(bool hideConnectionWarning READ hideConnectionWarning WRITE setHideConnectionWarning)
    Q_PROPERTY(bool caching READ caching WRITE setCaching)

public:
    ~DKNetContentWidget() override;

    QString connectionName() const;
    dkn::DeviceType deviceType() const;
    QString deviceUID() const;
    dkn::DataTypes dataTypes() const;
    dkn::ContentTypes contentTypes() const;
    bool hideConnectionWarning() const;
    bool caching() const;

    bool openLocal(const DKNetData &item);
    bool removeLocalData(DKNetData &item);
    bool downloadAndOpen(DKNetData &item);
    bool openRemote(const DKNetData &item);
    void showError(const DKNetDataDescriptor &descriptor);

    // Takes the prompts; nullptr restores the interactive ones.
    void setPrompts(DKNetPrompts *prompts);

public slots:
    void attach();
    void setConnectionName(const QString &connectionName);
    void setDeviceType(dkn::DeviceType deviceType);
    void setDeviceUID(const QString &deviceUid);
    void setDataTypes(dkn::DataTypes dataTypes);
    void setContentTypes(dkn::ContentTypes contentTypes);
    void setCaching(bool caching);
    void setHideConnectionWarning(bool hide);

signals:
    void contentReady(const DKNetDataDescriptor &descriptor, const QByteArray &data);
    void cachedContentReady(const DKNetDataDescriptor &descriptor, const QString &filename);

protected:
    DKNetContentWidget(DKNetContentWidgetPrivate &dd, QWidget *parent);

    // The cache folder (ending with a separator) for the application's
    // writable data location, which may be empty.
    virtual QString cacheFolder(const QString &dataLocation) const = 0;

    // The frame that says that no user is logged on.
    void setConnectionWarning(QWidget *frame);
    // The proxy between the view and the current list model.
    QSortFilterProxyModel *proxy() const;
    DKNetPrompts *prompts() const;
    // The item behind a proxy index; false outside the rows.
    bool itemAt(const QModelIndex &proxyIndex, DKNetData &item) const;
    // Lock, refresh with column resizing, unlock.
    void lockedRefresh();

protected slots:
    void authenticationChanged(bool isAuthenticated);
    virtual void lockContentSection(bool lock) = 0;
    // A new list model over the listed and cached items, sorted by
    // description.
    virtual void refreshContent(bool resizeColumnsToContents);
    void refreshContent();

protected:
    QScopedPointer<DKNetContentWidgetPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(DKNetContentWidget)
};

#endif // DKNETCONTENTWIDGET_H
