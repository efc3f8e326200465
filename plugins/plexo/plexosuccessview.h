#ifndef PLEXOSUCCESSVIEW_H
#define PLEXOSUCCESSVIEW_H

#include "plexodeviceview.h"

class PlexoSuccessViewPrivate;

// The device's success panel: a green box with a header and a description.
class PlexoSuccessView : public PlexoDeviceView
{
    Q_OBJECT

public:
    explicit PlexoSuccessView(PlexoDevice *device);
    ~PlexoSuccessView() override;

public slots:
    void setHeader(QString header);
    void setDescription(QString description);

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(PlexoSuccessView)
};

#endif // PLEXOSUCCESSVIEW_H
