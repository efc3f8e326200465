#include <familyhost.h>

// The Tyrlin units the shared listing test starts.
const FamilyHost &familyHost()
{
    static const FamilyHost family{
            QStringLiteral("Tyrlin"), QStringLiteral("tyrlin-bootloader"),
            QStringLiteral("Tyrlin Recovery"),
            {QStringLiteral("tyrlin-gen1"), QStringLiteral("tyrlin-gen2"),
             QStringLiteral("tyrlin-fbl30")}};
    return family;
}
