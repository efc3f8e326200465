#ifndef KM5X0FBLEEP_H
#define KM5X0FBLEEP_H

#include <zvdata.h>

// The parameter set of FBL 3.1 and 4.0 units: ids are EEPROM byte addresses, read through the
// fourth command set without a name table, holding the tail servo's frame rate within what its
// centre pulse allows.
class KM5x0FBLEEP : public ZVData
{
    Q_OBJECT

public:
    static constexpr quint16 idMin = 0x1000;
    static constexpr quint16 idMax = 0x11c0;

    explicit KM5x0FBLEEP(ZVDevice *device);

public slots:
    bool solveConstrains() override;
};

#endif // KM5X0FBLEEP_H
