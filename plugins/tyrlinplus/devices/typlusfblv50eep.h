#ifndef TYPLUSFBLV50EEP_H
#define TYPLUSFBLV50EEP_H

#include <fblv50device.h>
#include <zvdata.h>

// The parameter set of FBL 5.0 units: the unit's function-grouped ids through the fifth
// command set, named by the FBL 5.0 table. No dependent values to correct.
class TYPlusFBLv50EEP : public ZVData
{
    Q_OBJECT

public:
    static constexpr quint16 idMin = FBLv50Device::FirstParameterId;
    static constexpr quint16 idMax = FBLv50Device::LastParameterId;

    explicit TYPlusFBLv50EEP(ZVDevice *device);
};

#endif // TYPLUSFBLV50EEP_H
