#include "typlustraits.h"

#include "typlusresources.h"

#include <QIcon>

const FamilyTraits &typlusTraits()
{
    static const FamilyTraits traits{
            "Tyrlin Plus", // name
            "Tyrlin Plus", // default device name
            "Rotavis Tyrlin Plus Plugin",
            "Copyright (C) Zorvan GmbH. All rights reserved.",
            ":/TYPlus/translations/",
            "tyrlinplus_",
            2, // hardware major
            typlusIcon,
            false, // lists only devices still initialising
    };
    return traits;
}
