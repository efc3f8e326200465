#ifndef KM5X1FBLEEPDESCRIPTOR_H
#define KM5X1FBLEEPDESCRIPTOR_H

#include <zvdataentrydescriptor.h>

// The parameter names of the KM5x1 FBL 4.1 and 4.2 firmware: ids 110 to 193 and 210 to 273,
// without long descriptions. One table, shared by both generations' devices.
class KM5x1FBLEEPDescriptor : public ZVDataEntryDescriptor
{
public:
    // Created on the first call, in the main thread; never freed.
    static KM5x1FBLEEPDescriptor *instance();

protected:
    KM5x1FBLEEPDescriptor();
    void init() override;

private:
    static KM5x1FBLEEPDescriptor *_instance;
};

#endif // KM5X1FBLEEPDESCRIPTOR_H
