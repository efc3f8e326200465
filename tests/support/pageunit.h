#ifndef PAGEUNIT_H
#define PAGEUNIT_H

#include "simulateddevice.h"

#include <devicepicturetesting.h>

#include <simulatedunitfixture.h>
#include <zvdata.h>

// An FBL 4.x unit (command generation 4, parameters at addresses of their own) whose
// table holds the custom control-behaviour ids 234-241 and their neighbours 233 and 242,
// read into the device's data set as a Tyrlin Plus device reads it.
struct PageUnit
{
    // 234 chooses the behaviour: 0 the custom one; 235 holds the aileron rate.
    explicit PageUnit(int controlBehaviour = 3, int aileronRate = 85);

    // The unit started, the device verified and the first read done.
    bool start();
    PollingTestDevice *device() const { return sim.device; }
    // The write requests the unit received since the last call.
    int takeWrites();

    SimulatedDevice sim;
    ZVData *data = nullptr;
};

#endif // PAGEUNIT_H
