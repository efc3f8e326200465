#ifndef CUSTOMPAGEVIEW_P_H
#define CUSTOMPAGEVIEW_P_H

#include "custompageview.h"

#include <zvdeviceview_p.h>

class CustomPageViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(CustomPageView)

public:
    // The rows' range tool tip is translated in the status texts' context.
    CustomPageViewPrivate(const CustomStatus::Texts &texts, const char *rangeToolTip);
    ~CustomPageViewPrivate() override;

    quint16 selectionId = 0;
    CustomStatus status;
    const char *rangeToolTip;
    QScopedPointer<SetupRows> rows;
};

#endif // CUSTOMPAGEVIEW_P_H
