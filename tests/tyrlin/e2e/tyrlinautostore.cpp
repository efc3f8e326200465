#include <familyautostore.h>
#include <tyrlindriver.h>

// The Tyrlin v3 FBL 3.0 window; the unit keeps the swashplate rate at 0x1000.
const FamilyAutostore &familyAutostore()
{
    static const FamilyAutostore family{
            &makeProcessDriver<TyrlinDriver>,
            {
                    {"FBL 3.0", "tyrlin-fbl30", "rbSetupSwashFrequ2", {0x1000, 2}, {}},
            },
            {}}; // no FBL 5.0 window
    return family;
}
