#ifndef FAMILYDRIVER_P_H
#define FAMILYDRIVER_P_H

#include "familydriver.h"

#include <rotavisdriver_p.h>
#include <serialportlist.h>

class FamilyDriverPrivate : public RotavisDriverPrivate
{
    Q_DECLARE_PUBLIC(FamilyDriver)

public:
    FamilyDriverPrivate(const FamilyTraits &traits, const QVector<FamilyDriver::Probe> &probes);

    // The probe that accepts the unit on the port, or null. The port is closed again when this
    // returns: the device made from the result opens it on the main thread, and finds it
    // locked while the probes still hold it.
    const FamilyDriver::Probe *acceptingProbe(const SerialPortRecord &port,
                                              QString &uniqueIdentifier) const;

    const FamilyTraits &traits;
    // In the order the scan tries them.
    const QVector<FamilyDriver::Probe> probes;
};

#endif // FAMILYDRIVER_P_H
