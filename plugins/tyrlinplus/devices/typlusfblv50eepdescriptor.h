#ifndef TYPLUSFBLV50EEPDESCRIPTOR_H
#define TYPLUSFBLV50EEPDESCRIPTOR_H

#include <zvdataentrydescriptor.h>

// The parameter names of the FBL 5.0 firmware, ids grouped by function: setup 1000 to 1333,
// receiver 2000 to 2051, skipped functions 2500, governor 3000 to 3051, attitude tilt offsets
// 4020 and 4021, and three parameter banks from 10000, 11000 and 12000. No long descriptions.
class TYPlusFBLv50EEPDescriptor : public ZVDataEntryDescriptor
{
public:
    // Created on the first call, in the main thread; never freed.
    static TYPlusFBLv50EEPDescriptor *instance();

protected:
    TYPlusFBLv50EEPDescriptor();
    void init() override;

private:
    static TYPlusFBLv50EEPDescriptor *_instance;
};

#endif // TYPLUSFBLV50EEPDESCRIPTOR_H
