/*
 * The FBL 4.1 device. verify accepts 4.1 of any patch, since probe's patch defaults to -1, and the
 * identity read adds features to the versions.
 */
#include "typlusfblv41.h"

TYPlusFBLv41::TYPlusFBLv41(RotavisDriver *driver, const QString &portName,
                           const QString &uniqueIdentifier, const TYPlusViewFactory &mainView)
    : TYPlusApplicationDevice(driver, portName, uniqueIdentifier, VersionsAndFeatures)
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters(mainView);
}

bool TYPlusFBLv41::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, 4, 1);
}
