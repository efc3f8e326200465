#ifndef KM5X0TRAITS_H
#define KM5X0TRAITS_H

#include <familytraits.h>

// What the shared family code needs to know of KM5x0.
const FamilyTraits &km5x0Traits();

#endif // KM5X0TRAITS_H
