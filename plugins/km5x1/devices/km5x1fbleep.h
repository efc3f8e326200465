#ifndef KM5X1FBLEEP_H
#define KM5X1FBLEEP_H

#include <zvdata.h>

// The parameter set of FBL 4.1 and 4.2 units: ids 110 to 310 through the fourth command set,
// holding the tail servo's frame rate within what its centre pulse allows.
class KM5x1FBLEEP : public ZVData
{
    Q_OBJECT

public:
    static constexpr quint16 idMin = 110;
    static constexpr quint16 idMax = 310;

    explicit KM5x1FBLEEP(ZVDevice *device);

public slots:
    bool solveConstrains() override;
};

#endif // KM5X1FBLEEP_H
