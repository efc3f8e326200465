#ifndef UNITFEATURE_H
#define UNITFEATURE_H

// Bits of the feature word a unit reports with its identity.
namespace UnitFeature {
enum : int {
    Governor = 0x2,
    SrxlCompatibility = 0x80,
    BetaFirmware = 0x800,
};
} // namespace UnitFeature

#endif // UNITFEATURE_H
