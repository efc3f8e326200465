#ifndef FAMILYTRAITS_H
#define FAMILYTRAITS_H

class QIcon;

// What sets one device family apart from another where the shared code serves them all. A
// family defines one instance, which lives as long as the plug-in.
struct FamilyTraits
{
    // The hardware major that the family's units report, in their application and in their
    // bootloader.
    unsigned short hardwareMajor;
    // The icon of the family's devices in the lists.
    QIcon (*icon)();
};

#endif // FAMILYTRAITS_H
