#ifndef TESTFAMILY_H
#define TESTFAMILY_H

#include <familyapplicationdevice.h>
#include <familytraits.h>
#include <fblv50device.h>

// A made-up device family built from the shared family code alone: its own hardware major,
// translation contexts, pictures (":/TF/...") and forms.
namespace TestFamily {

constexpr unsigned short HardwareMajor = 9;
extern const char DefaultImage[];
extern const char IconPicture[];

const FamilyTraits &traits();

} // namespace TestFamily

// A unit of the family running firmware 4.1.
class TFFBLv41 : public FamilyApplicationDevice
{
    Q_OBJECT

public:
    TFFBLv41(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
             const FamilyViewFactory &mainView);

    static bool verify(const SYSPort &port, QString &uniqueIdentifier);
};

// A unit of the family running firmware 5.0.
class TFFBLv50 : public FBLv50Device
{
    Q_OBJECT

public:
    TFFBLv50(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
             const FamilyViewFactory &mainView);
};

#endif // TESTFAMILY_H
