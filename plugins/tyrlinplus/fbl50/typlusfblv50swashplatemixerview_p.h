#ifndef TYPLUSFBLV50SWASHPLATEMIXERVIEW_P_H
#define TYPLUSFBLV50SWASHPLATEMIXERVIEW_P_H

#include "typlusfblv50swashplatemixerview.h"
#include <forms/TYPlusFBLv50CustomSwashplateMixerWidget.h>

#include <zvdeviceview_p.h>

#include <QMap>

class TYPlusFBLv50SwashplateMixerViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50SwashplateMixerView)

public:
    // The spin box of a parameter of the page, or null.
    QAbstractSpinBox *box(quint16 id) const;

    void showRange(const ZVDataEntry &definition);
    void showValue(const ZVDataEntry &entry);
    void showRangeToolTip(const ZVDataEntry &definition);
    // A CH3 ratio of 0 means eCCPM off, and then CH3 is not used.
    void showMixing(int ch3Ratio);
    void drawBoxes();
    void markMixingChange(bool pending);
    void writeRatio(quint16 id, double percent);

    Ui_TYPlusFBLv50CustomSwashplateMixerWidget ui;
    // True once the page has read its parameters after being shown.
    bool loaded = false;
    // The unit's limits, for the tool tips in another language.
    QMap<quint16, ZVDataEntry> definitions;
};

#endif // TYPLUSFBLV50SWASHPLATEMIXERVIEW_P_H
