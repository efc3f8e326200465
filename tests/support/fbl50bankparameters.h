#ifndef FBL50BANKPARAMETERS_H
#define FBL50BANKPARAMETERS_H

#include <simprofile.h>

// The stick rates and expo and the torque precompensation of an FBL 5.0 unit as a real unit
// reports them: the ranges and defaults its pages were laid out for, the direction 1 (normal)
// and in every bank a value of its own, which the bank's own offset tells apart:
// default + 10 × (bank + 1), bank 0 to 2.
void giveBankPageParameters(SimProfile &profile);
int bankPageValue(quint16 bank1Id, int bank);

#endif // FBL50BANKPARAMETERS_H
