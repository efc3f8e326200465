/*
 * The FBL 3.2 device. verify accepts exactly firmware 3.2.0, and the device reads a versions-only
 * identity. After a successful start it reads its parameters.
 */
#include "typlusfblv32.h"

TYPlusFBLv32::TYPlusFBLv32(RotavisDriver *driver, const QString &portName,
                           const QString &uniqueIdentifier, const TYPlusViewFactory &mainView)
    : TYPlusApplicationDevice(driver, portName, uniqueIdentifier, Versions)
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters(mainView);
}

bool TYPlusFBLv32::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, 3, 2, 0);
}
