#ifndef TYPLUSFBLV50QUICKTRIMVIEW_P_H
#define TYPLUSFBLV50QUICKTRIMVIEW_P_H

#include "typlusfblv50quicktrimview.h"
#include <forms/TYPlusFBLv50QuickTrimWidget.h>

#include <zvdeviceview_p.h>

#include <QMap>

class TYPlusFBLv50QuickTrimViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(TYPlusFBLv50QuickTrimView)

public:
    // The spin box of a parameter of the page, or null.
    QAbstractSpinBox *box(quint16 id) const;

    void showRange(const ZVDataEntry &definition);
    void showValue(const ZVDataEntry &entry);
    void showRangeToolTip(const ZVDataEntry &definition);
    void writeTilt(quint16 id, double degrees, QProgressBar *bar);

    Ui_TYPlusFBLv50QuickTrimWidget ui;
    // True while this page holds the unit in its quick-trim menu point.
    bool menuEntered = false;
    // The unit's limits, for the tool tips in another language.
    QMap<quint16, ZVDataEntry> definitions;
};

#endif // TYPLUSFBLV50QUICKTRIMVIEW_P_H
