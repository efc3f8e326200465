#ifndef FBLV50ROWVALUES_H
#define FBLV50ROWVALUES_H

// How the FBL 5.0 setting rows turn what they show into parameter values and back.
namespace FBLv50RowValues {

// The cyclic directions option (0 to 3) sets the aileron and elevator sensor directions at
// once, -1 normal and 1 inverted: bit 0 of the option is the aileron's, bit 1 the elevator's.
struct CyclicDirections
{
    int aileron;
    int elevator;
};
CyclicDirections cyclicDirections(int option);
// -1 where either direction is neither -1 nor 1: no option shows it.
int cyclicDirectionsOption(int aileron, int elevator);

} // namespace FBLv50RowValues

#endif // FBLV50ROWVALUES_H
