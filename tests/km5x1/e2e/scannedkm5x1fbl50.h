#ifndef SCANNEDKM5X1FBL50_H
#define SCANNEDKM5X1FBL50_H

#include "scannedkm5x1.h"

class KM5x1FBLv50MainView;

// A simulated KM5x1 FBL 5.0 unit that the driver's scan found, its main view shown.
class ScannedKM5x1Fbl50 : public ScannedKM5x1
{
public:
    // Scans the unit and waits for its first read; with waitUntilReady also until the unit
    // reports itself ready and the setup page is unlocked.
    bool connect(const ProfileEdit &edit = {}, bool waitUntilReady = true);

    KM5x1FBLv50MainView *mainView = nullptr;
};

#endif // SCANNEDKM5X1FBL50_H
