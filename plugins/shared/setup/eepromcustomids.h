#ifndef EEPROMCUSTOMIDS_H
#define EEPROMCUSTOMIDS_H

#include "fbl4xcustomforms.h"

// The ids of the custom pages of the units whose parameters are addressed by their EEPROM
// byte address (KM5x0 and Tyrlin v3): word values 4 addresses apart, the mixer's angles and
// ratios as bytes on consecutive addresses. Value 0 of a selection puts its page in force.
namespace EepromCustom {

enum SelectionId : quint16 {
    SwashplateMixer = 0x1040,
    ControlBehaviour = 0x1128,
    Zizezod = 0x1170,
};

constexpr quint16 word(quint16 first, int index)
{
    return quint16(first + 4 * index);
}

const CustomSwashplateMixerView::Ids SwashplateMixerIds = {
        SwashplateMixer, 0x1044, {0x1048, 0x1049, 0x104a}, {0x1050, 0x1051, 0x1052}};
// Direction, reaction to collective input, to cyclic input, asymmetry.
const CustomZizezodView::Ids ZizezodIds = {Zizezod, word(Zizezod, 1), word(Zizezod, 2),
                                           word(Zizezod, 3), word(Zizezod, 4)};
// In the order of FBL4xCustom::ControlBehaviourIds.
const FBL4xCustom::ControlBehaviourIds ControlBehaviourValueIds = {
        word(ControlBehaviour, 1), word(ControlBehaviour, 2), word(ControlBehaviour, 3),
        word(ControlBehaviour, 4), word(ControlBehaviour, 5), word(ControlBehaviour, 6),
        word(ControlBehaviour, 7)};

} // namespace EepromCustom

#endif // EEPROMCUSTOMIDS_H
