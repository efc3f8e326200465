#ifndef KM5X1TRAITS_H
#define KM5X1TRAITS_H

#include <familytraits.h>

// What the shared family code needs to know of KM5x1.
const FamilyTraits &km5x1Traits();

#endif // KM5X1TRAITS_H
