#ifndef MULTIROTORUNIT_H
#define MULTIROTORUNIT_H

#include "setupunit.h"

#include <typlusmrv01.h>
#include <typlusmrv01mainview.h>

// A simulated multirotor unit of the given kind, its device making its own main view.
inline SetupUnitKind multirotor(const QString &profile = QStringLiteral("tyrlinplus-mr01"))
{
    return {profile, SetupUnitKind::maker<TYPlusMRv01, TYPlusMRv01MainView>()};
}

#endif // MULTIROTORUNIT_H
