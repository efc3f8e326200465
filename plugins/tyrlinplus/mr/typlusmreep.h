#ifndef TYPLUSMREEP_H
#define TYPLUSMREEP_H

#include <zvdata.h>

// The parameter set of the multirotor firmware 0.1: ids 110 to 310 through the fourth command
// set, named by the multirotor table, without constraints between parameters.
class TYPlusMREEP : public ZVData
{
public:
    static constexpr quint16 idMin = 110;
    static constexpr quint16 idMax = 310;

    explicit TYPlusMREEP(ZVDevice *device);
};

#endif // TYPLUSMREEP_H
