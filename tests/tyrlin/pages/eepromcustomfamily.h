#ifndef EEPROMCUSTOMFAMILY_H
#define EEPROMCUSTOMFAMILY_H

#include <tyv3customcontrolbehaveview.h>
#include <tyv3customswashplatemixerview.h>
#include <tyv3customzizezodview.h>

// The Tyrlin v3 pages and unit that the shared custom-page test runs on.
namespace EepromCustomFamily {

using ControlView = TYV3CustomControlBehaveView;
using ZizezodView = TYv3CustomZizezodView;
using MixerView = TYv3CustomSwashplateMixerView;

const char Profile[] = "tyrlin-fbl30-custom";
// The 120 degree layout's turn on that unit.
constexpr int Phase = 30;

} // namespace EepromCustomFamily

#endif // EEPROMCUSTOMFAMILY_H
