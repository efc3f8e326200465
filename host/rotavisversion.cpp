/*
 * Formats and compares the compiled-in version. compare orders by major, then minor, then patch,
 * so 2.3.0 against 2.2.4 gives 1 because 3 > 2.
 */
#include "rotavisversion.h"

namespace RotavisVersion {

QString text()
{
    return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Patch);
}

bool isKnown(int major, int minor, int patch)
{
    return major > 0 && minor >= 0 && patch >= 0;
}

int compare(int major, int minor, int patch)
{
    if (major != Major)
        return major < Major ? -1 : 1;
    if (minor != Minor)
        return minor < Minor ? -1 : 1;
    if (patch != Patch)
        return patch < Patch ? -1 : 1;
    return 0;
}

} // namespace RotavisVersion
