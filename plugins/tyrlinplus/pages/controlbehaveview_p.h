/*
 * State of a control-behaviour page: its texts, the bound status label, the activate button, spin
 * boxes keyed by id, and the last status shown, which showStatus renders again on retranslation.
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
    enum class Status { Unknown, Inactive, Pending, Active };

    explicit ControlBehaveViewPrivate(const ControlBehaveView::StatusTexts &texts)
        : texts(texts)
    { }

    void showEntry(const ZVDataEntry &entry);
    void showStatus();

    ControlBehaveView::StatusTexts texts;
    quint16 statusId = 0;
    QLabel *status = nullptr;
    QAbstractButton *activate = nullptr;
    QMap<quint16, QSpinBox *> values;
    Status shownStatus = Status::Unknown;
};

#endif // CONTROLBEHAVEVIEW_P_H
