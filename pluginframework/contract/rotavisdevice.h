#ifndef ROTAVISDEVICE_H
#define ROTAVISDEVICE_H

#include "rotavisdeviceconfig.h"
#include "rotavisinterfaces.h"

#include <QIcon>
#include <QObject>
#include <QScopedPointer>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class RotavisDriver;
class RotavisDevicePrivate;

// One connected unit: its identity and settings store, its state, and what the host shows for
// it. Concrete device classes declare the interface (Q_INTERFACES(RotavisDevice)), through
// which the host casts what a driver announces. Lives in the main thread, a child of its driver.
class ROTAVISCONTRACT_EXPORT RotavisDevice : public QObject
{
    Q_OBJECT

public:
    enum State { Ready = 0, Ejected = 1, Initializing = 3 };
    Q_ENUM(State)

    enum ChangeFlag {
        StateChanged = 1,
        IconChanged = 2,
        NameChanged = 4,
        DescriptionChanged = 8,
        WidgetChanged = 16
    };
    Q_DECLARE_FLAGS(ChangeFlags, ChangeFlag)
    Q_FLAG(ChangeFlags)

    // Takes the settings store that the driver's store makes for the identifier.
    RotavisDevice(RotavisDriver *driver, const QString &uniqueIdentifier);
    ~RotavisDevice() override;

    QString uniqueIdentifier() const;
    const RotavisDeviceConfig &config() const;
    RotavisDriver *driver() const;
    State currentState() const;
    QIcon icon() const;
    QString name() const;
    QString description() const;
    QWidget *currentWidget() const;

    // Silent: no deviceChanged.
    void setState(State state);

    // The device's own folder for the sub-folder, created when missing, as built (not
    // cleaned); empty without a data location, driver name or plain unique identifier, or when
    // it cannot be created.
    QString storagePath(const QString &subFolder) const;
    // The driver's folder for the sub-folder.
    QString commonStoragePath(const QString &subFolder) const;

    // The online-service client's default connection name.
    static QString defaultConnectionName();

signals:
    // Exactly one ChangeFlag per emission.
    void deviceChanged(int flags);

public slots:
    // Asks the driver to remove the device, once: later calls do nothing. Its pages stop at
    // once; the device itself is freed when its last RotavisDeviceScope ends.
    void ejectDevice();

protected slots:
    // Merges the store into the device's own and saves it.
    void setConfig(const RotavisDeviceConfig &config);
    void setIcon(const QIcon &icon);
    void setName(const QString &name);
    void setDescription(const QString &description);
    // The widget stays owned by the device side; the host only borrows it.
    void setWidget(QWidget *widget);

protected:
    explicit RotavisDevice(RotavisDevicePrivate &dd);

    // The description from a format that the concrete class marks for translation
    // (QT_TR_NOOP, so in its own context) and the format's arguments %1, %2, ...:
    // translated again after every language change.
    void setTranslatedDescription(const char *format, const QStringList &arguments);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QScopedPointer<RotavisDevicePrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(RotavisDevice)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RotavisDevice::ChangeFlags)
Q_DECLARE_INTERFACE(RotavisDevice, RotavisDevice_iid)

#endif // ROTAVISDEVICE_H
