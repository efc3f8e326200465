#ifndef PLEXOMAINVIEW_H
#define PLEXOMAINVIEW_H

#include "plexodeviceview.h"

class PlexoMainViewPrivate;

// The page of a connected adapter: its versions and identifier above the online service's
// firmware and documents for it.
class PlexoMainView : public PlexoDeviceView
{
    Q_OBJECT

public:
    explicit PlexoMainView(PlexoDevice *device);
    ~PlexoMainView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(PlexoMainView)
};

#endif // PLEXOMAINVIEW_H
