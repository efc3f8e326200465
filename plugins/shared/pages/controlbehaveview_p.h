/*
 * Private state of the control-behaviour page: which id is the status selection, its status word,
 * and each bound spin box by id.
 */
#ifndef CONTROLBEHAVEVIEW_P_H
#define CONTROLBEHAVEVIEW_P_H

#include "controlbehaveview.h"

#include <zvdeviceview_p.h>

#include <QMap>

class ControlBehaveViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(ControlBehaveView)

public:
    explicit ControlBehaveViewPrivate(const ControlBehaveView::StatusTexts &texts)
        : status(texts)
    { }

    void showEntry(const ZVDataEntry &entry);

    quint16 statusId = 0;
    CustomStatus status;
    QMap<quint16, QSpinBox *> values;
};

#endif // CONTROLBEHAVEVIEW_P_H
