#ifndef FBL50UNIT_H
#define FBL50UNIT_H

#include <fbl50simunit.h>
#include <typlusfblv50.h>

// A simulated Tyrlin Plus FBL 5.0 unit and its device, read once.
class Fbl50Unit : public Fbl50SimUnit
{
public:
    explicit Fbl50Unit(const ProfileEdit &edit = {}, const FamilyViewFactory &mainView = {});
};

#endif // FBL50UNIT_H
