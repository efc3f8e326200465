#ifndef ZVPRESET_P_H
#define ZVPRESET_P_H

#include "zvpreset.h"

#include <QMap>

class ZVPresetPrivate
{
    Q_DECLARE_PUBLIC(ZVPreset)

public:
    ZVPreset *q_ptr = nullptr;
    ZVDevice *device = nullptr;
    // Last value read per (menu, point), ordered by menu, then point.
    QMap<QPair<ZVPreset::MenuType, ZVPreset::Point>, quint8> values;
};

#endif // ZVPRESET_P_H
