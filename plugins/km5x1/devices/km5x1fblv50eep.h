#ifndef KM5X1FBLV50EEP_H
#define KM5X1FBLV50EEP_H

#include <fblv50device.h>
#include <zvdata.h>

// The parameter set of FBL 5.0 units: the unit's function-grouped ids through the fifth
// command set. No dependent values to correct.
class KM5x1FBLv50EEP : public ZVData
{
    Q_OBJECT

public:
    static constexpr quint16 idMin = FBLv50Device::FirstParameterId;
    static constexpr quint16 idMax = FBLv50Device::LastParameterId;

    explicit KM5x1FBLv50EEP(ZVDevice *device);
};

#endif // KM5X1FBLV50EEP_H
