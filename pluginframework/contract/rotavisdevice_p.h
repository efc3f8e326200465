#ifndef ROTAVISDEVICE_P_H
#define ROTAVISDEVICE_P_H

#include "rotavisdevice.h"

class ROTAVISCONTRACT_EXPORT RotavisDevicePrivate
{
    Q_DECLARE_PUBLIC(RotavisDevice)

public:
    RotavisDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier);
    virtual ~RotavisDevicePrivate();

    void translateDescription();
    static RotavisDevicePrivate *get(RotavisDevice *device) { return device->d_func(); }

    // What ejection stops at once besides the lists: by default the shown page. Families stop
    // their keep-alive and retire every page they hold.
    virtual void detach();
    // The page takes no more input, and the windows opened over it close.
    static void retire(QWidget *view);
    // After the driver let the device go: freed once no scope holds it.
    void release();
    void freeWhenIdle();

    RotavisDevice *q_ptr = nullptr;
    const QString uniqueIdentifier;
    RotavisDriver *const driver;
    RotavisDeviceConfig config;
    RotavisDevice::State state = RotavisDevice::Initializing;
    QIcon icon;
    QString name;
    QString description;
    const char *descriptionFormat = nullptr;
    QStringList descriptionArguments;
    QWidget *currentWidget = nullptr;
    // Operations running that let the event loop run (RotavisDeviceScope).
    int scopes = 0;
    bool released = false;
    bool freeing = false;
};

#endif // ROTAVISDEVICE_P_H
