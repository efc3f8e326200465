#ifndef ZVDEVICE_P_H
#define ZVDEVICE_P_H

#include "rotavisdevice_p.h"
#include "zvdevice.h"

#include <QList>
#include <QPointer>

class ZVMessageView;

class ZVDevicePrivate : public RotavisDevicePrivate
{
    Q_DECLARE_PUBLIC(ZVDevice)

public:
    ZVDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier, const SYSPort &port);
    ~ZVDevicePrivate() override;

    // The keep-alive stops and every page of the device retires.
    void detach() override;

    // Builds the error and success panels; needs the public object.
    void createPanels();
    // Hands the page to the host and remembers it as the current view.
    void show(ZVDeviceView *view);
    // Empties the stack, shows the page and lets it paint before serial work goes on.
    void showAlone(ZVDeviceView *view);
    void showPanel(ZVMessageView *panel, const QString &header, const QString &description);
    // The data set writes changes by itself exactly when the settings say so; a missing
    // setting reads as off, as the pending-changes bar reads it.
    void applyAutostore(const RotavisDeviceConfig &config);

    bool initialised = false;
    SYSPort port;
    ZVData *data = nullptr;
    ZVPreset *preset = nullptr;
    bool pinging = true;
    int pingInterval = 100;
    QString serialNumber;
    int hardwareVersionMajor = 0;
    int hardwareVersionMinor = 0;
    int firmwareVersionMajor = 0;
    int firmwareVersionMinor = 0;
    int firmwareVersionPatch = 0;
    int dataVersionMajor = 0;
    int dataVersionMinor = 0;
    int initCode = 0;
    int features = 0;
    int svnRevision = 0;
    QPointer<ZVDeviceView> mainView;
    // Owned; guarded, since the host may hold them in a window that goes first.
    QPointer<ZVMessageView> errorPanel;
    QPointer<ZVMessageView> successPanel;
    QPointer<ZVDeviceView> currentView;
    // Pages to return to; a page deleted meanwhile is passed over.
    QList<QPointer<ZVDeviceView>> viewStack;
};

#endif // ZVDEVICE_P_H
