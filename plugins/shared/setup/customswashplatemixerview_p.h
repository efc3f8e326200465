/*
 * Private data of the custom swash-plate mixer page. It holds the parameter ids and controls that
 * bindForm stores, and the phase and relative servo angles found from the unit's values. Its
 * helpers write one servo's angle or ratio, a whole layout or an angle set, or show one servo's
 * value in its spin box.
 */
#ifndef CUSTOMSWASHPLATEMIXERVIEW_P_H
#define CUSTOMSWASHPLATEMIXERVIEW_P_H

#include "custompageview_p.h"
#include "customswashplatemixerview.h"

class CustomSwashplateMixerViewPrivate : public CustomPageViewPrivate
{
    Q_DECLARE_PUBLIC(CustomSwashplateMixerView)

public:
    // The page has no value boxes, so no range tool tip.
    explicit CustomSwashplateMixerViewPrivate(const CustomStatus::Texts &texts)
        : CustomPageViewPrivate(texts, nullptr)
    { }

    void writeAngle(int servo, int angle);
    void writeRatio(int servo, double percent);
    void writeLayout(const SwashplateMixer::Layout &layout);
    void writeAngles(const SwashplateMixer::Angles &angles);
    void showServoValue(QWidget *spinBox, const ZVDataEntry &entry);

    CustomSwashplateMixerView::Ids ids{};
    CustomSwashplateMixerView::Controls controls{};
    bool typeIdentified = false;
    int phaseAngle = 0;
    int servo2RelativeAngle = 0;
    int servo3RelativeAngle = 0;
};

#endif // CUSTOMSWASHPLATEMIXERVIEW_P_H
