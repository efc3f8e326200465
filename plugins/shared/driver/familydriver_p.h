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

    // Builds the device of a scan's result and lists it unless it failed while built.
    void deliver(int deviceType, const QString &portName, const QString &uniqueIdentifier);

    struct Found
    {
        int deviceType;
        QString portName;
        QString uniqueIdentifier;
    };

    const FamilyTraits &traits;
    // In the order the scan tries them.
    const QVector<FamilyDriver::Probe> probes;
    // A device's constructor may let events run, and with them the scan's next queued
    // results and its end: those wait here until the device being built is listed.
    bool delivering = false;
    QList<Found> deferred;
    bool endDeferred = false;
};

#endif // FAMILYDRIVER_P_H
