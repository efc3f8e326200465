#ifndef FBLV50SWASHPLATEMIXERPAGE_P_H
#define FBLV50SWASHPLATEMIXERPAGE_P_H

#include "fblv50swashplatemixerpage.h"

#include <zvdeviceview_p.h>

#include <QMap>

class QAbstractSpinBox;

class FBLv50SwashplateMixerPagePrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(FBLv50SwashplateMixerPage)

public:
    explicit FBLv50SwashplateMixerPagePrivate(const FBLv50SwashplateMixerPage::Texts &texts)
        : texts(texts)
    { }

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
    // The spin boxes and the drawing show the new layout once the unit has taken it.
    void chooseMixing(QAbstractButton *button);

    const FBLv50SwashplateMixerPage::Texts texts;
    FBLv50SwashplateMixerPage::Widgets widgets = {};
    // True once the page has read its parameters after being shown.
    bool loaded = false;
    // The unit's limits, for the tool tips in another language.
    QMap<quint16, ZVDataEntry> definitions;
};

#endif // FBLV50SWASHPLATEMIXERPAGE_P_H
