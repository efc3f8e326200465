#ifndef ROTAVISVERSION_H
#define ROTAVISVERSION_H

#include <QString>

// The program's own version, shown to the user and compared by the update check.
namespace RotavisVersion {
constexpr int Major = 2;
constexpr int Minor = 2;
constexpr int Patch = 4;
constexpr int Build = 1232;

// "2.2.4"
QString text();
// False for what the update server sends when it knows no version: a major
// of 0 or less, or a negative minor or patch.
bool isKnown(int major, int minor, int patch);
// Negative, zero or positive as major.minor.patch is older than, equal to or
// newer than the program's version (major first, then minor, then patch).
int compare(int major, int minor, int patch);
} // namespace RotavisVersion

#endif // ROTAVISVERSION_H
