#include <familyhost.h>

// The KM5x0 units the shared listing test starts.
const FamilyHost &familyHost()
{
    static const FamilyHost family{
            QStringLiteral("KM5x0"), QStringLiteral("km5x0-bootloader"),
            QStringLiteral("KM5x0 Recovery"),
            {QStringLiteral("km5x0-unsupported"), QStringLiteral("km5x0-fbl31"),
             QStringLiteral("km5x0-fbl40")}};
    return family;
}
