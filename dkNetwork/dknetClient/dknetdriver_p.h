/*
 * State that every driver shares: the open and authenticated flags, the signed-in user, the device
 * types and the last error.
 */
#ifndef DKNETDRIVER_P_H
#define DKNETDRIVER_P_H

#include "dknetdriver.h"

class DKNetDriverPrivate
{
    Q_DECLARE_PUBLIC(DKNetDriver)

public:
    virtual ~DKNetDriverPrivate() = default;

    DKNetDriver *q_ptr = nullptr;
    bool open = false;
    DKNetUser currentUser;
    bool authenticated = false;
    DKNetDeviceTypeDict deviceTypes;
    DKNetError lastError;
};

#endif // DKNETDRIVER_P_H
