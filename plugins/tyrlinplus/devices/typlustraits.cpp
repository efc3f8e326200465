#include "typlustraits.h"

#include "typlusresources.h"

#include <QIcon>

const FamilyTraits &typlusTraits()
{
    static const FamilyTraits traits{
        2, // hardware major
        typlusIcon,
    };
    return traits;
}
