#ifndef ONLINECONTENT_MINIMIZED_H
#define ONLINECONTENT_MINIMIZED_H

#include "dkn.h"
#include "dknetclient_global.h"
#include "dknetdata.h"

#include <QScopedPointer>
#include <QWidget>

class DKNetOnlineContentMinimizedPrivate;
class DKNetPrompts;

// A compact sibling of the online-content widget for pages that pick one
// firmware image and send it to the device: a selection box, a description
// of the chosen item, one button that hands its bytes on (contentReady) and
// the progress of the update that follows.
class DKNETCLIENT_EXPORT DKNetOnlineContentMinimized : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(dkn::DeviceType deviceType READ deviceType WRITE setDeviceType)
    Q_PROPERTY(dkn::DataTypes dataTypes READ dataTypes WRITE setDataTypes)
    Q_PROPERTY(dkn::ContentTypes contentTypes READ contentTypes WRITE setContentTypes)
    Q_PROPERTY(bool hideConnectionWarning READ hideConnectionWarning WRITE
                       setHideConnectionWarning)
    Q_PROPERTY(bool caching READ caching WRITE setCaching)

public:
    explicit DKNetOnlineContentMinimized(QWidget *parent = nullptr);
    ~DKNetOnlineContentMinimized() override;

    QString connectionName() const;
    dkn::DeviceType deviceType() const;
    QString deviceUID() const;
    dkn::DataTypes dataTypes() const;
    dkn::ContentTypes contentTypes() const;
    bool caching() const;
    bool hideConnectionWarning() const;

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
    void showFirmwareUpdateProgress(int progress);
    void hideFirmwareUpdateProgress();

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
    void on_pb_flashToDevice_clicked();
    void on_cb_onlineContent_currentIndexChanged(int index);

private:
    QScopedPointer<DKNetOnlineContentMinimizedPrivate> d;
};

#endif // ONLINECONTENT_MINIMIZED_H
