#ifndef EEPROMCUSTOMFAMILY_H
#define EEPROMCUSTOMFAMILY_H

#include <km5x0fblcustomcontrolbehaveview.h>
#include <km5x0fblcustomswashplatemixerview.h>
#include <km5x0fblcustomzizezodview.h>

// The KM5x0 pages and unit that the shared custom-page test runs on.
namespace EepromCustomFamily {

using ControlView = KM5x0_FBL_CustomControlBehaveView;
using ZizezodView = KM5x0_FBL_CustomZizezodView;
using MixerView = KM5x0_FBL_CustomSwashplateMixerView;

const char Profile[] = "km5x0-fbl40-custom";
// The 120 degree layout's turn on that unit.
constexpr int Phase = 10;

} // namespace EepromCustomFamily

#endif // EEPROMCUSTOMFAMILY_H
