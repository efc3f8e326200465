#include <familyautostore.h>
#include <typlusdriver.h>
#include <typlusmrv01.h>

// The Tyrlin Plus FBL 3.2 to 4.2 windows, the multirotor window of a unit that the driver's
// scan lists as one with unsupported firmware (its device is built on the driver), and the
// FBL 5.0 window.
const FamilyAutostore &familyAutostore()
{
    static const FamilyAutostore family{
            &makeProcessDriver<TYPlusDriver>,
            {
                    {"FBL 3.2", "tyrlinplus-fbl32", "rbSetupSwashFrequ3", {110, 3}, {}},
                    {"FBL 4.0", "tyrlinplus-fbl40", "rbSetupSwashFrequ3", {110, 3}, {}},
                    {"FBL 4.1", "tyrlinplus-fbl41", "rbSetupSwashFrequ3", {110, 3}, {}},
                    {"FBL 4.2", "tyrlinplus-fbl42", "rbSetupSwashFrequ3", {110, 3}, {}},
                    {"multirotor", "tyrlinplus-mr01", "rbSetupC4", {110, 3},
                     [](RotavisDriver *driver, const QString &port,
                        const QString &uniqueIdentifier) -> RotavisDevice * {
                         return new TYPlusMRv01(driver, port, uniqueIdentifier);
                     }},
            },
            {{"FBL 5.0", "tyrlinplus-fbl50", "rbSetupSwashFrequ3", {1100, 120}, {}}}};
    return family;
}
