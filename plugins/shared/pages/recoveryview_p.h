/*
 * Builds the identity page's private part with false for the reset request, because a unit already
 * in its bootloader takes an update file as it is.
 */
#ifndef RECOVERYVIEW_P_H
#define RECOVERYVIEW_P_H

#include "deviceidentityview_p.h"
#include "recoveryview.h"

class RecoveryViewPrivate : public DeviceIdentityViewPrivate
{
    Q_DECLARE_PUBLIC(RecoveryView)

public:
    explicit RecoveryViewPrivate(const QString &defaultImage)
        : DeviceIdentityViewPrivate(defaultImage, false)
    { }
};

#endif // RECOVERYVIEW_P_H
