#ifndef PLEXOERRORVIEW_H
#define PLEXOERRORVIEW_H

#include "plexodeviceview.h"

class PlexoErrorViewPrivate;

// The device's error panel: a red box with a warning picture, a header and a description.
class PlexoErrorView : public PlexoDeviceView
{
    Q_OBJECT

public:
    explicit PlexoErrorView(PlexoDevice *device);
    ~PlexoErrorView() override;

public slots:
    void setHeader(QString header);
    void setDescription(QString description);

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(PlexoErrorView)
};

#endif // PLEXOERRORVIEW_H
