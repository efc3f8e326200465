#ifndef PLEXODEVICE_P_H
#define PLEXODEVICE_P_H

#include "plexodevice.h"
#include "plexoerrorview.h"
#include "plexosuccessview.h"

#include <rotavisdevice_p.h>

#include <QList>

#include <memory>

class PlexoDevicePrivate : public RotavisDevicePrivate
{
    Q_DECLARE_PUBLIC(PlexoDevice)

public:
    PlexoDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier);
    ~PlexoDevicePrivate() override;

    // The keep-alive stops and every view of the device retires.
    void detach() override;
    // The panels need the device; made once the device exists.
    void createPanels();
    void show(PlexoDeviceView *view);

    bool initialized = false;
    bool pinging = true;
    const int pingIntervalMs = 500;
    quint8 hardwareVersion = 0;
    quint8 bootloaderVersion = 0;
    PlexoDeviceView *mainView = nullptr;
    std::unique_ptr<PlexoErrorView> errorView;
    std::unique_ptr<PlexoSuccessView> successView;
    PlexoDeviceView *currentView = nullptr;
    QList<PlexoDeviceView *> viewStack;
};

#endif // PLEXODEVICE_P_H
