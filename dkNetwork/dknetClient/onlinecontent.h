#ifndef ONLINECONTENT_H
#define ONLINECONTENT_H

#include "dkn.h"
#include "dknetclient_global.h"
#include "dknetdata.h"

#include <QScopedPointer>
#include <QWidget>

class DKNetOnlineContentPrivate;
class DKNetPrompts;
class QModelIndex;

// The content that the online service offers for a device type and unit,
// merged with the manuals kept in the disk cache. A firmware image or an
// uncached document is handed on as bytes (contentReady), a cached document
// as the path of its copy (cachedContentReady).
class DKNETCLIENT_EXPORT DKNetOnlineContent : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(dkn::DeviceType deviceType READ deviceType WRITE setDeviceType)
    Q_PROPERTY(dkn::DataTypes dataTypes READ dataTypes WRITE setDataTypes)
    Q_PROPERTY(dkn::ContentTypes contentTypes READ contentTypes WRITE setContentTypes)
    Q_PROPERTY(Columns hiddenColumns READ hiddenColumns WRITE setHiddenColumns)
    Q_PROPERTY(bool hideConnectionWarning READ hideConnectionWarning WRITE
                       setHideConnectionWarning)
    Q_PROPERTY(bool caching READ caching WRITE setCaching)

public:
    enum Column {
        DataTypeColumn = 1,
        IDColumn = 2,
        ContentTypeColumn = 4,
        CacheStateColumn = 8,
        DescriptionColumn = 16,
        FilenameColumn = 32,
        StatusColumn = 64,
        ChecksumColumn = 128,
        ErrorColumn = 256,
        CreatedColumn = 2048,
        ModifiedColumn = 4096,
    };
    Q_DECLARE_FLAGS(Columns, Column)
    Q_FLAG(Columns)

    explicit DKNetOnlineContent(QWidget *parent = nullptr);
    ~DKNetOnlineContent() override;

    QString connectionName() const;
    dkn::DeviceType deviceType() const;
    QString deviceUID() const;
    QString deviceSerial() const;
    dkn::DataTypes dataTypes() const;
    dkn::ContentTypes contentTypes() const;
    Columns hiddenColumns() const;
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
    void setDeviceSerial(const QString &deviceSerial);
    void setDataTypes(dkn::DataTypes dataTypes);
    void setContentTypes(dkn::ContentTypes contentTypes);
    void setHiddenColumns(DKNetOnlineContent::Columns columns);
    void setHideConnectionWarning(bool hide);
    void setCaching(bool caching);

signals:
    void contentReady(const DKNetDataDescriptor &descriptor, const QByteArray &data);
    void cachedContentReady(const DKNetDataDescriptor &descriptor, const QString &filename);

protected:
    void changeEvent(QEvent *event) override;

protected slots:
    void authenticationChanged(bool isAuthenticated);
    void lockContentSection(bool lock);
    void refreshContent(bool resizeColumnsToContents);
    void refreshContent();

private slots:
    void on_btnRefreshContent_clicked();
    void on_tblOnlineContent_customContextMenuRequested(const QPoint &pos);
    void on_tblOnlineContent_doubleClicked(const QModelIndex &index);

private:
    friend class DKNetOnlineContentPrivate;
    QScopedPointer<DKNetOnlineContentPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DKNetOnlineContent::Columns)

#endif // ONLINECONTENT_H
