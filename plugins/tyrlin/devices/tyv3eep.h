#ifndef TYV3EEP_H
#define TYV3EEP_H

#include <zvdata.h>
#include <zvdataentrydescriptor.h>

// The parameter set of a firmware 3.0 unit: ids are EEPROM byte addresses, read through the
// third command set, holding the tail servo's frame rate within what its centre pulse allows.
class TYv3EEP : public ZVData
{
    Q_OBJECT

public:
    static constexpr quint16 idMin = 0x1000;
    static constexpr quint16 idMax = 0x1180;

    explicit TYv3EEP(ZVDevice *device);

public slots:
    bool solveConstrains() override;
};

// The names of the firmware 3.0 parameters: one process-wide table.
class TYV3EEPDescriptor : public ZVDataEntryDescriptor
{
public:
    static TYV3EEPDescriptor *instance();

protected:
    void init() override;

private:
    TYV3EEPDescriptor();
};

#endif // TYV3EEP_H
