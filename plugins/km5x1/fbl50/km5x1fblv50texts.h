#ifndef KM5X1FBLV50TEXTS_H
#define KM5X1FBLV50TEXTS_H

#include <fblv50menupolicy.h>
#include <fblv50menutexts.h>
#include <fblv50rowtexts.h>

// The texts that the shared FBL 5.0 page logic puts on the KM5x1 setup page, in that page's
// context.
const FBLv50MenuTexts &km5x1FBLv50MenuTexts();
const FBLv50RowTexts &km5x1FBLv50RowTexts();

// How the KM5x1 unit runs its menus: menu 1 assigns the governor and AttitudeControl channels
// only, its short packets read as 0, the Measure/Zero caption follows the user's clicks, and
// the governor needs the unit's governor feature, and the wizard leaves the menu after
// the tail limits. A bank's AttitudeControl mode opens its special parameters only for modes 2
// to 5 and leaves the attitude pitch alone; every bank's torque-precompensation preset applies
// bank 1's direction.
FBLv50MenuPolicy km5x1FBLv50MenuPolicy();

#endif // KM5X1FBLV50TEXTS_H
