#ifndef FBLV50QUICKTRIMPAGE_P_H
#define FBLV50QUICKTRIMPAGE_P_H

#include "fblv50quicktrimpage.h"

#include <zvdeviceview_p.h>

#include <QMap>

class QAbstractSpinBox;

class FBLv50QuickTrimPagePrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(FBLv50QuickTrimPage)

public:
    explicit FBLv50QuickTrimPagePrivate(const FBLv50QuickTrimPage::Texts &texts)
        : texts(texts)
    { }

    // The spin box of a parameter of the page, or null.
    QAbstractSpinBox *box(quint16 id) const;

    void showRange(const ZVDataEntry &definition);
    void showValue(const ZVDataEntry &entry);
    void showRangeToolTip(const ZVDataEntry &definition);
    void writeTilt(quint16 id, double degrees, QProgressBar *bar);
    void leave();

    const FBLv50QuickTrimPage::Texts texts;
    FBLv50QuickTrimPage::Widgets widgets = {};
    // True while this page holds the unit in its quick-trim menu point.
    bool menuEntered = false;
    // The unit's limits, for the tool tips in another language.
    QMap<quint16, ZVDataEntry> definitions;
};

#endif // FBLV50QUICKTRIMPAGE_P_H
