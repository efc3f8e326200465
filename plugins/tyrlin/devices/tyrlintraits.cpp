#include "tyrlintraits.h"

#include "tyrlinresources.h"

#include <QIcon>

const FamilyTraits &tyrlinTraits()
{
    static const FamilyTraits traits{
            "Tyrlin", // name
            "Tyrlin", // default device name
            "Rotavis Tyrlin Plugin",
            "Copyright (C) Zorvan. All rights reserved.",
            ":/Tyrlin/translations/",
            "tyrlin_",
            1, // hardware major
            tyrlinIcon,
            true,  // also lists a device that is Ready at once
            false, // no FBL 5.0 units
            1,     // the bootloader answers with one byte of hardware version
    };
    return traits;
}
