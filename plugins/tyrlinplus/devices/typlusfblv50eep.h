#ifndef TYPLUSFBLV50EEP_H
#define TYPLUSFBLV50EEP_H

#include <zvdata.h>

// The parameter set of FBL 5.0 units: function-grouped ids 1000 to 12821 through the fifth
// command set, named by the FBL 5.0 table. No dependent values to correct.
class TYPlusFBLv50EEP : public ZVData
{
    Q_OBJECT

public:
    static constexpr quint16 idMin = 1000;
    static constexpr quint16 idMax = 12821;

    explicit TYPlusFBLv50EEP(ZVDevice *device);
};

#endif // TYPLUSFBLV50EEP_H
