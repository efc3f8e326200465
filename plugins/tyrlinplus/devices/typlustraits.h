#ifndef TYPLUSTRAITS_H
#define TYPLUSTRAITS_H

#include <familytraits.h>

// What the shared family code needs to know of Tyrlin Plus.
const FamilyTraits &typlusTraits();

#endif // TYPLUSTRAITS_H
