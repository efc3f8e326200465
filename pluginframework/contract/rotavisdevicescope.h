#ifndef ROTAVISDEVICESCOPE_H
#define ROTAVISDEVICESCOPE_H

#include "rotaviscontract_global.h"

#include <QScopedPointer>

class RotavisDevice;
class RotavisDeviceScopePrivate;

// Held by every operation of a device that can let the event loop run (reads, writes,
// updates, prompts, file dialogs, message panels, page dialogs). An ejected device is freed
// only when its last scope ends, so code after a nested loop can still ask its scope whether
// the device went and return.
class ROTAVISCONTRACT_EXPORT RotavisDeviceScope
{
public:
    explicit RotavisDeviceScope(RotavisDevice *device);
    ~RotavisDeviceScope();

    bool ejected() const;

private:
    Q_DISABLE_COPY(RotavisDeviceScope)
    QScopedPointer<RotavisDeviceScopePrivate> d_ptr;
    Q_DECLARE_PRIVATE(RotavisDeviceScope)
};

#endif // ROTAVISDEVICESCOPE_H
