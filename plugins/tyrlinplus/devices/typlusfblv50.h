#ifndef TYPLUSFBLV50_H
#define TYPLUSFBLV50_H

#include <fblv50device.h>

// A Tyrlin Plus unit running firmware 5.0, with the FBL 5.0 parameter set and names.
class TYPlusFBLv50 : public FBLv50Device
{
    Q_OBJECT

public:
    TYPlusFBLv50(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyViewFactory &mainView);

    using FBLv50Device::verify;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

#endif // TYPLUSFBLV50_H
