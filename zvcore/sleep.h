#ifndef ZVCORE_SLEEP_H
#define ZVCORE_SLEEP_H

#include "zvcore_global.h"

// Blocks the calling thread. An object of this class only marks a stretch of
// code that sleeps; it holds no resource.
class ZVCORE_EXPORT Sleep
{
public:
    explicit Sleep(unsigned long resolutionMs);
    ~Sleep();

    static void sleep(unsigned long ms);
};

#endif // ZVCORE_SLEEP_H
