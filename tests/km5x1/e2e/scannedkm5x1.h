#ifndef SCANNEDKM5X1_H
#define SCANNEDKM5X1_H

#include <km5x1driver.h>
#include <scannedunit.h>

// A simulated KM5x1 unit that the KM5x1 driver's scan found, its main view shown.
class ScannedKM5x1 : public ScannedUnit
{
public:
    ScannedKM5x1()
        : ScannedUnit(&makeProcessDriver<KM5x1Driver>)
    { }
};

#endif // SCANNEDKM5X1_H
