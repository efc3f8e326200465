#include "tyrecovery.h"

#include "tyrlintraits.h"

TYRecovery::TYRecovery(RotavisDriver *driver, const QString &portName,
                       const QString &uniqueIdentifier, const FamilyViewFactory &mainView)
    : FamilyRecoveryDevice(driver, portName, uniqueIdentifier, tyrlinTraits())
{
    // The bootloader reports no serial: the unit has neither an identifier nor a name of its own.
    if (start(QT_TR_NOOP("%1 on %2"), QT_TR_NOOP("Tyrlin Recovery")))
        showMainView(mainView);
}

bool TYRecovery::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, tyrlinTraits());
}
