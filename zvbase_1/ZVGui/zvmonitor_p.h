/*
 * Private monitor state. curves holds one record per curve, and isCurve bounds every indexed
 * access.
 */
#ifndef ZVMONITOR_P_H
#define ZVMONITOR_P_H

#include "zvmonitor.h"

#include <QList>

class ZVMonitorPrivate
{
    Q_DECLARE_PUBLIC(ZVMonitor)

public:
    explicit ZVMonitorPrivate(ZVMonitor *monitor)
        : q_ptr(monitor)
    { }

    bool isCurve(int curve) const { return curve >= 0 && curve < curves.size(); }

    ZVMonitor *q_ptr;
    int offset = 0;
    // Input runs from -halfRange to halfRange.
    int halfRange = 150;
    QList<ZVMonitor::CurveType> curves;
};

#endif // ZVMONITOR_P_H
