#ifndef FBL4XCUSTOMFORMS_H
#define FBL4XCUSTOMFORMS_H

#include "customswashplatemixerview.h"
#include "customzizezodview.h"

#include <controlbehaveview.h>

#include <array>

// The ids of the FBL 3.2-4.2 custom pages, alike in every family, and how a family's form
// binds them: every family's form names its widgets alike, so the binders take the form.
namespace FBL4xCustom {

// Value 0 of these ids puts a custom page's values in force.
enum SelectionId : quint16 {
    SwashplateMixer = 135,
    Zizezod = 225,
    ControlBehaviour = 234,
};

const CustomSwashplateMixerView::Ids SwashplateMixerIds = {
        SwashplateMixer, 136, {137, 138, 139}, {140, 141, 142}};
const CustomZizezodView::Ids ZizezodIds = {Zizezod, 226, 227, 228, 229};

// Rates and expos of the custom control behaviour.
enum ControlBehaviourId : quint16 {
    SwashAileronMix = 235,
    SwashElevatorMix = 236,
    SwashAileronExpo = 237,
    SwashElevatorExpo = 238,
    SwashPitchExpo = 239,
    TailMix = 240,
    TailExpo = 241,
};

// The ids of a control-behaviour page: aileron rate, elevator rate, aileron expo, elevator
// expo, collective expo, rudder rate and rudder expo.
using ControlBehaviourIds = std::array<quint16, 7>;
const ControlBehaviourIds ControlBehaviourValueIds = {
        SwashAileronMix, SwashElevatorMix, SwashAileronExpo, SwashElevatorExpo,
        SwashPitchExpo,  TailMix,          TailExpo};

// The selection id of a control-behaviour page and its value ids in the order above. A
// firmware line that keeps these parameters elsewhere names its own map.
struct ControlBehaviourMap
{
    quint16 selection;
    ControlBehaviourIds values;
};
const ControlBehaviourMap ControlBehaviourFBL = {ControlBehaviour, ControlBehaviourValueIds};

template <typename Form>
CustomSwashplateMixerView::Controls swashplateMixerControls(const Form &ui)
{
    return {ui.lblCustomSwashplateMixerStatus,
            ui.btnCustomSwashplateMixerActivate,
            ui.cmbCustomSwashplateMixerPreset,
            ui.sbCustomSwashplateMixerPhaseAngle,
            ui.chkExpertSetting,
            {ui.sbCustomSwashplateMixerServo1Angle, ui.sbCustomSwashplateMixerServo2Angle,
             ui.sbCustomSwashplateMixerServo3Angle},
            {ui.sbCustomSwashplateMixerServo1Ratio, ui.sbCustomSwashplateMixerServo2Ratio,
             ui.sbCustomSwashplateMixerServo3Ratio}};
}

template <typename Form>
QList<ControlBehaveView::ValueControl>
controlBehaviourValues(const Form &ui, const ControlBehaviourIds &ids = ControlBehaviourValueIds)
{
    return {{ids[0], ui.sbCustomRate_Aileron},  {ids[1], ui.sbCustomRate_Elevator},
            {ids[2], ui.sbCustomExpo_Aileron},  {ids[3], ui.sbCustomExpo_Elevator},
            {ids[4], ui.sbCustomExpo_Collective}, {ids[5], ui.sbCustomRate_Rudder},
            {ids[6], ui.sbCustomExpo_Rudder}};
}

} // namespace FBL4xCustom

#endif // FBL4XCUSTOMFORMS_H
