#ifndef TYPLUSFBLEEP_H
#define TYPLUSFBLEEP_H

#include <zvdata.h>

// The parameter set of FBL 3.2 to 4.2 units: ids 110 to 310 through the fourth command set,
// named by the FBL 3.2-4.2 table, and holding the tail servo's frame rate within what its
// centre pulse allows.
class TYPlusFBLEEP : public ZVData
{
    Q_OBJECT

public:
    static constexpr quint16 idMin = 110;
    static constexpr quint16 idMax = 310;

    explicit TYPlusFBLEEP(ZVDevice *device);

public slots:
    // Lowers a tail frame rate above 1000000 / (centre pulse + 1000 us): a fixed rate to
    // 50 Hz, a custom rate to that limit. True when it changed a value.
    bool solveConstrains() override;
};

#endif // TYPLUSFBLEEP_H
