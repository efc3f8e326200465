#include "zvpreset.h"

#include "zvdevice.h"
#include "zvpreset_p.h"

#include <rotavisdevicescope.h>
#include <tycommandv5.h>

namespace {

constexpr ZVPreset::MenuType SetupMenu = 2;
constexpr ZVPreset::MenuType ParameterMenu = 3;
constexpr int PointsPerMenu = 28;

// Menu 2 fills the first half of the full read, menu 3 the second; no level reaches 100.
int progressLevel(int halfEnd, int point)
{
    return halfEnd - (PointsPerMenu * 50 - 50 * point) / PointsPerMenu;
}

} // namespace

ZVPreset::ZVPreset(ZVDevice *device)
    : QObject(device)
    , d_ptr(new ZVPresetPrivate)
{
    Q_D(ZVPreset);
    d->q_ptr = this;
    d->device = device;
}

ZVPreset::~ZVPreset() = default;

void ZVPreset::setValueForMenuPoint(MenuType menu, Point point, int value)
{
    Q_D(ZVPreset);
    TYCommandV5 commands(d->device->port());
    if (!commands.sendSetPresetMenuCommand({menu, point}, quint8(value))) {
        d->device->ejectDevice();
        return;
    }
    // The stored value stays the one read last; only a read replaces it.
    emit presetUpdated({menu, point}, value);
}

bool ZVPreset::reload(MenuType menu, Point point)
{
    Q_D(ZVPreset);
    TYCommandV5 commands(d->device->port());
    unsigned char value = 0;
    if (!commands.sendGetPresetMenuCommand({menu, point}, value))
        return false;
    d->values.insert({menu, point}, value);
    emit presetUpdated({menu, point}, value);
    return true;
}

void ZVPreset::reload()
{
    Q_D(ZVPreset);
    // The progress shown for the signals below lets events run: when the device is ejected
    // among them, the read ends where it stands and the device stays ejected.
    const RotavisDeviceScope scope(d->device);
    d->values.clear();
    const QList<QPair<MenuType, int>> halves = {{SetupMenu, 50}, {ParameterMenu, 100}};
    for (const auto &half : halves) {
        for (Point point = 0; point < PointsPerMenu; ++point) {
            const bool read = reload(half.first, point);
            if (scope.ejected())
                return;
            if (!read) {
                d->device->setState(RotavisDevice::Ready);
                d->device->ejectDevice();
                return;
            }
            emit progressViewUpdated(quint8(progressLevel(half.second, point)));
            if (scope.ejected())
                return;
        }
    }
    d->device->setState(RotavisDevice::Ready);
    emit dataUpdateFinished();
}
