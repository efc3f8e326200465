#include <familyautostore.h>
#include <km5x0driver.h>

// The KM5x0 FBL 3.1 and 4.0 windows; the unit keeps the swashplate rate at 0x1000.
const FamilyAutostore &familyAutostore()
{
    static const FamilyAutostore family{
            &makeProcessDriver<KM5x0Driver>,
            {
                    {"FBL 3.1", "km5x0-fbl31", "rbSetupSwashFrequ2", {0x1000, 2}, {}},
                    {"FBL 4.0", "km5x0-fbl40", "rbSetupSwashFrequ2", {0x1000, 2}, {}},
            },
            {}}; // no FBL 5.0 window
    return family;
}
