#ifndef TYRLINTRAITS_H
#define TYRLINTRAITS_H

#include <familytraits.h>

// What the shared family code needs to know of the generation-3 Tyrlin.
const FamilyTraits &tyrlinTraits();

#endif // TYRLINTRAITS_H
