#ifndef TYPLUSMRCUSTOMCOPTERTYPEVIEW_P_H
#define TYPLUSMRCUSTOMCOPTERTYPEVIEW_P_H

#include "typlusmrcustomcoptertypeview.h"
#include <forms/TYPlusMCCustomCopterTypeWidget.h>

#include <customstatus.h>
#include <zvdeviceview_p.h>

#include <QHash>
#include <QPair>

class TYPlusMRCustomCopterTypeViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusMRCustomCopterTypeView)

public:
    TYPlusMRCustomCopterTypeViewPrivate();

    Ui_TYPlusMCCustomCopterTypeWidget ui;
    CustomStatus status;
    // The motor factors' ranges as the unit reports them: an edit outside writes nothing.
    QHash<quint16, QPair<int, int>> ranges;
};

#endif // TYPLUSMRCUSTOMCOPTERTYPEVIEW_P_H
