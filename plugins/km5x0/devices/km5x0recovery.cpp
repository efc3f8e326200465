#include "km5x0recovery.h"

#include "km5x0traits.h"

KM5x0Recovery::KM5x0Recovery(RotavisDriver *driver, const QString &portName,
                             const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyRecoveryDevice(driver, portName, uniqueIdentifier, km5x0Traits())
{
    // The bootloader reports no serial: the unit has neither an identifier nor a name of its own.
    if (start(QT_TR_NOOP("%1 on %2"), QT_TR_NOOP("KM5x0 Recovery")))
        showMainView(mainView);
}

bool KM5x0Recovery::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, km5x0Traits());
}
