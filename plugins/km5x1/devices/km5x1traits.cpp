#include "km5x1traits.h"

#include "km5x1resources.h"

#include <QIcon>

const FamilyTraits &km5x1Traits()
{
    static const FamilyTraits traits{
            "KM5x1", // name
            "KM521", // default device name
            "Rotavis KM5x1 Plugin",
            "Copyright (C) Harlok. All rights reserved.",
            ":/KM5x1/translations/",
            "km5x1_",
            9, // hardware major
            km5x1Icon,
            true,  // also lists a device that is Ready at once
            false, // FBL 5.0 units start no receiver scan
    };
    return traits;
}
