#ifndef FBLV50PARAMETERNAMES_H
#define FBLV50PARAMETERNAMES_H

class ZVDataEntryDescriptor;

// The parameter names of the FBL 5.0 firmware that every family's units share: setup,
// receiver, skipped functions, governor, attitude tilt offsets and the three parameter banks.
// The swash servos' reverse switches (1110 to 1113) each family names itself.
namespace FBLv50ParameterNames {

void addTo(ZVDataEntryDescriptor &table);

} // namespace FBLv50ParameterNames

#endif // FBLV50PARAMETERNAMES_H
