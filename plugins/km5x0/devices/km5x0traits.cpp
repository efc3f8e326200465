#include "km5x0traits.h"

#include "km5x0resources.h"

#include <QIcon>

const FamilyTraits &km5x0Traits()
{
    static const FamilyTraits traits{
            "KM5x0", // name
            "KM5x0", // default device name
            "Rotavis KM5x0 Plugin",
            "Copyright (C) Harlok. All rights reserved.",
            ":/KM5x0/translations/",
            "km5x0_",
            8, // hardware major
            km5x0Icon,
            true,  // also lists a device that is Ready at once
            false, // no FBL 5.0 units
            1,     // the bootloader answers with one byte of hardware version
    };
    return traits;
}
