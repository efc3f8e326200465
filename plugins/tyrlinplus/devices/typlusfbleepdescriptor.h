#ifndef TYPLUSFBLEEPDESCRIPTOR_H
#define TYPLUSFBLEEPDESCRIPTOR_H

#include <zvdataentrydescriptor.h>

// The parameter names of the FBL 3.2 to 4.2 firmware: ids 110 to 276, with the
// unit's own vocabulary. One table, shared by every device and page.
class TYPlusFBLEEPDescriptor : public ZVDataEntryDescriptor
{
public:
    // Created on the first call, in the main thread; never freed.
    static TYPlusFBLEEPDescriptor *instance();

protected:
    TYPlusFBLEEPDescriptor();
    void init() override;

private:
    static TYPlusFBLEEPDescriptor *_instance;
};

#endif // TYPLUSFBLEEPDESCRIPTOR_H
