#ifndef TYPLUSMREEPDESCRIPTOR_H
#define TYPLUSMREEPDESCRIPTOR_H

#include <zvdataentrydescriptor.h>

// The parameter names of the multirotor firmware 0.1: ids 110 to 240, 180 to 209 unnamed.
// One table for every multirotor device; apart from the FBL table, though many names recur.
class TYPlusMREEPDescriptor : public ZVDataEntryDescriptor
{
public:
    // Created on the first call, in the main thread; never freed.
    static TYPlusMREEPDescriptor *instance();

protected:
    TYPlusMREEPDescriptor();
    void init() override;

private:
    static TYPlusMREEPDescriptor *_instance;
};

#endif // TYPLUSMREEPDESCRIPTOR_H
