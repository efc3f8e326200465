#include "zvpreset.h"

#include "zvdevice.h"
#include "zvpreset_p.h"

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
    Q_UNUSED(menu)
    Q_UNUSED(point)
    Q_UNUSED(value)
}

bool ZVPreset::reload(MenuType menu, Point point)
{
    Q_UNUSED(menu)
    Q_UNUSED(point)
    return false;
}

void ZVPreset::reload()
{ }
