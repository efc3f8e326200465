#ifndef PLEXODEVICEVIEW_H
#define PLEXODEVICEVIEW_H

#include <dknetdatadescriptor.h>

#include <QScopedPointer>
#include <QWidget>

class PlexoDevice;
class PlexoDeviceViewPrivate;

// Base of every page the Plexo adapter shows: keeps the device, raises the fonts of its form and
// takes what the online-content list hands over (a firmware image to install, a cached document
// to open).
class PlexoDeviceView : public QWidget
{
    Q_OBJECT

public:
    explicit PlexoDeviceView(PlexoDevice *device);
    ~PlexoDeviceView() override;

    PlexoDevice *device() const;

public slots:
    virtual void switchSubview(int subviewIndex);

protected slots:
    // Once, right after the form is built: each child with "fontPointSizeIncrement" grows by it.
    void resizeFonts();
    virtual void dknetOnlineContentReady(DKNetDataDescriptor descriptor, QByteArray data);
    virtual void dknetCachedContentReady(DKNetDataDescriptor descriptor, QString filename);

protected:
    // A page passes its private class, which holds its form.
    explicit PlexoDeviceView(PlexoDeviceViewPrivate &dd);

    QScopedPointer<PlexoDeviceViewPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(PlexoDeviceView)
};

#endif // PLEXODEVICEVIEW_H
