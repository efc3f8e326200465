/*
 * Private state of the compatibility page: identity-page state for a default image, built with its
 * boolean option set true.
 */
#ifndef COMPATIBILITYVIEW_P_H
#define COMPATIBILITYVIEW_P_H

#include "compatibilityview.h"
#include "deviceidentityview_p.h"

class CompatibilityViewPrivate : public DeviceIdentityViewPrivate
{
    Q_DECLARE_PUBLIC(CompatibilityView)

public:
    explicit CompatibilityViewPrivate(const QString &defaultImage)
        : DeviceIdentityViewPrivate(defaultImage, true)
    { }
};

#endif // COMPATIBILITYVIEW_P_H
