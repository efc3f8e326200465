/*
 * The firmware 3.0 device. verify accepts a unit only when probe finds firmware 3.0. After a
 * successful start, the constructor hands mainView to readParameters with the TYv3EEP parameter
 * set.
 */
#include "tyv3device.h"

#include "tyrlintraits.h"
#include "tyv3eep.h"

TYv3Device::TYv3Device(RotavisDriver *driver, const QString &portName,
                       const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyApplicationDevice(driver, portName, uniqueIdentifier, Versions, tyrlinTraits())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters<TYv3EEP>(mainView);
}

bool TYv3Device::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, tyrlinTraits(), 3, 0);
}
