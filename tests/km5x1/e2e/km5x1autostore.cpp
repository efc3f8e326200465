/*
 * Builds once, on first call, the KM5x1 autostore family: a process-driver factory plus FBL
 * 4.1/4.2 windows and a separate FBL 5.0 window.
 */
#include <familyautostore.h>
#include <km5x1driver.h>

// The KM5x1 FBL 4.1 and 4.2 windows, and the FBL 5.0 window.
const FamilyAutostore &familyAutostore()
{
    static const FamilyAutostore family{
            &makeProcessDriver<KM5x1Driver>,
            {
                    {"FBL 4.1", "km5x1-fbl41", "rbSetupSwashFrequ3", {110, 3}, {}},
                    {"FBL 4.2", "km5x1-fbl42", "rbSetupSwashFrequ3", {110, 3}, {}},
            },
            {{"FBL 5.0", "km5x1-fbl50", "rbSetupSwashFrequ3", {1100, 120}, {}}}};
    return family;
}
