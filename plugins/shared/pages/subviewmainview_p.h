/*
 * Keeps the sub-view slots, the bound display and bar, and the text logged for an out-of-range
 * index.
 */
#ifndef SUBVIEWMAINVIEW_P_H
#define SUBVIEWMAINVIEW_P_H

#include "subviewmainview.h"

#include <zvdeviceview_p.h>

#include <QVector>

class SubviewMainViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(SubviewMainView)

public:
    explicit SubviewMainViewPrivate(const QString &debugText)
        : debugText(debugText)
    { }

    // The debug text of a view that names its class.
    static QString undefinedIndexText(const QString &className);

    QString debugText;
    // Sized once by the constructor; a slot holds null until a page is set.
    QVector<ZVDeviceView *> subviews;
    QScrollArea *display = nullptr;
    SubviewMainView::PendingBar bar;
};

#endif // SUBVIEWMAINVIEW_P_H
