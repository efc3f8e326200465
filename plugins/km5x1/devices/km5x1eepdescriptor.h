#ifndef KM5X1EEPDESCRIPTOR_H
#define KM5X1EEPDESCRIPTOR_H

#include <zvdataentrydescriptor.h>

// The parameter names of the KM5x1 FBL 5.0 firmware, ids grouped by function: setup 1000 to
// 1333, receiver 2000 to 2051, skipped functions 2500, governor 3000 to 3051, attitude tilt
// offsets 4020 and 4021, and three parameter banks from 10000, 11000 and 12000. No long
// descriptions.
class KM5x1EEPDescriptor : public ZVDataEntryDescriptor
{
public:
    // Created on the first call, in the main thread; never freed.
    static KM5x1EEPDescriptor *instance();

protected:
    KM5x1EEPDescriptor();
    void init() override;

private:
    static KM5x1EEPDescriptor *_instance;
};

#endif // KM5X1EEPDESCRIPTOR_H
