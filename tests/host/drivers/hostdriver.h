#ifndef HOSTDRIVER_H
#define HOSTDRIVER_H

#include <rotavisdevice.h>
#include <rotavisdriver.h>
#include <rotavisdriverfactory.h>

#include <QPointer>

#ifndef HOST_DRIVER_IID
#define HOST_DRIVER_IID RotavisDriverFactory_iid
#endif

// A driver plug-in for the host's tests, built once per name (HOST_DRIVER_NAME).
// The test drives it through its slots by name: it announces, changes and
// loses devices on request, and its scans can be held open.
class HostDriverFactory : public RotavisDriverFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HOST_DRIVER_IID)
    Q_INTERFACES(RotavisDriverFactory)

public:
    RotavisDriver *create() override;
};

class HostTestDevice : public RotavisDevice
{
    Q_OBJECT
    Q_INTERFACES(RotavisDevice)

public:
    HostTestDevice(RotavisDriver *driver, const QString &uniqueIdentifier);
    ~HostTestDevice() override;

    void show(const QString &name, const QString &description);
    void rename(const QString &name);
    using RotavisDevice::setDescription;
    void clearWidget();

private:
    void quitOnceShown();

    QPointer<QWidget> m_page;
    bool m_reportedShown = false;
};

class HostDriver : public RotavisDriver
{
    Q_OBJECT

public:
    explicit HostDriver(QObject *parent);
    ~HostDriver() override;

signals:
    // In the main thread, once a scan has handed over everything it found.
    // The thread the scan ran on goes with it.
    void scanned(const QString &driverName, const QString &scanThread);
    void configurationSaved(const QString &driverName);

public slots:
    void scan() override;
    void saveConfiguration() override;

    // While held, a scan does not end: the driver stays scanning.
    void setHoldScans(bool hold);
    void announce(const QString &uniqueIdentifier, const QString &name, const QString &description);
    // Name and widget change at once (two signals, flags 4 and 16).
    void renameAndReplaceWidget(const QString &uniqueIdentifier, const QString &name);
    void clearWidget(const QString &uniqueIdentifier);
    // A new description, as a device gives after a language change.
    void describe(const QString &uniqueIdentifier, const QString &description);
    void lose(const QString &uniqueIdentifier);
    // Emits the loss of a device it never announced.
    void loseStranger();

private slots:
    void endScan();

private:
    HostTestDevice *device(const QString &uniqueIdentifier) const;
    void announceFromEnvironment();

    QString m_scanThread;
    bool m_hold = false;
    bool m_scanPending = false;
    bool m_environmentDeviceAnnounced = false;
};

#endif // HOSTDRIVER_H
