#ifndef PLEXODEVICE_H
#define PLEXODEVICE_H

#include <rotavisdevice.h>

class PlexoDevicePrivate;
class PlexoDeviceView;
class PlexoPort;

// One connected Plexo adapter: its identity, a keep-alive that ejects the device when the
// adapter stops answering or turns out to be another one, a small stack of views, and the
// firmware upload. The adapter has no parameters, so the device stays Initializing while it is
// connected.
class PlexoDevice : public RotavisDevice
{
    Q_OBJECT

public:
    PlexoDevice(RotavisDriver *driver, const QString &uniqueIdentifier);
    ~PlexoDevice() override;

    virtual PlexoPort &port() const = 0;

    // Called by the identity check on its first success: icon and name, the serial number
    // compared, the keep-alive started. Only the first call acts.
    bool initialize();
    bool isInitialized() const;
    bool isPinging() const;

    quint8 hardwareVersion() const;
    quint8 bootloaderVersion() const;
    void setHardwareVersion(quint8 version);
    void setBootloaderVersion(quint8 version);

public slots:
    // The first main view given stays the main view.
    void showMainView(PlexoDeviceView *pMainView);
    void showMainView();
    void showError(QString errorName, QString errorDescription);
    void showSuccess(QString header, QString description);
    void overrideView(PlexoDeviceView *pView);
    void restoreView();
    void enablePinging();
    void disablePinging();
    // Checks that the adapter is still this one, sends the image and ends by ejecting the
    // device (3 s after success, 5 s after a failure), so the next scan finds the restarted
    // adapter.
    virtual void updateFirmware(QByteArray data);

protected slots:
    void showView(PlexoDeviceView *pView);
    virtual void ping();

protected:
    PlexoDevice(PlexoDevicePrivate &dd);

    // The identity check of the keep-alive.
    virtual bool verify() = 0;

private:
    void failUpdate();

    Q_DECLARE_PRIVATE(PlexoDevice)
};

#endif // PLEXODEVICE_H
