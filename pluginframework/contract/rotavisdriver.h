#ifndef ROTAVISDRIVER_H
#define ROTAVISDRIVER_H

#include "rotavisdriverconfig.h"

#include <QIcon>
#include <QObject>
#include <QScopedPointer>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class RotavisDevice;
class RotavisDriverPrivate;

// One per plug-in: scans for devices, owns the driver settings and the devices it announced.
//
// scan() runs in the host's scan thread while the driver lives in the main thread: a scan calls
// startScan() directly, hands what it finds to the main thread by queued calls and ends by
// queueing stopScan(), so isScanning() stays true until every result was delivered.
class ROTAVISCONTRACT_EXPORT RotavisDriver : public QObject
{
    Q_OBJECT

public:
    RotavisDriver(const QString &name, const QString &description, const QString &legalCopyright,
                  const QIcon &icon, QObject *parent = nullptr);
    ~RotavisDriver() override;

    QString name() const;
    QString description() const;
    QString legalCopyright() const;
    QIcon icon() const;

    // The live settings store, for the main thread. A scan reads configSnapshot() instead, and
    // changes while a scan may run go through syncConfig().
    const RotavisDriverConfig &config() const;
    RotavisDriverConfig &config();

    QWidget *configurationWidget() const;
    QStringList translatorFiles() const;
    bool isScanning() const;

    // The driver's folder for the sub-folder, created when missing; empty without a data
    // location or a name, or when it cannot be created.
    QString storagePath(const QString &subFolder) const;

signals:
    void deviceDiscovered(QObject *device);
    void deviceLost(QObject *device);
    void plexoFound();

public slots:
    virtual void scan();
    virtual void loadConfiguration();
    virtual void saveConfiguration();

protected slots:
    virtual void addDevice(RotavisDevice *device);
    // Emits deviceLost and lets the device go: it is freed once its running operations returned.
    virtual void removeDevice(RotavisDevice *device);
    void setConfigurationWidget(QWidget *widget);
    void addTranslatorFile(const QString &prefix);
    void startScan();
    void stopScan();

protected:
    RotavisDriver(RotavisDriverPrivate &dd, QObject *parent);

    // A copy of the settings store taken under the driver's lock, for the scan thread.
    RotavisDriverConfig configSnapshot() const;
    // Merges the changes into the settings store under the same lock.
    void syncConfig(const RotavisDriverConfig &changes);

    QScopedPointer<RotavisDriverPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(RotavisDriver)
    // A device ejects itself through its driver's removeDevice().
    friend class RotavisDevice;
};

#endif // ROTAVISDRIVER_H
