#ifndef CHECKMARK_H
#define CHECKMARK_H

#include "indicatorcheckbox.h"

// A check box shown as a green tick when checked and a red cross when not.
class ZVGUI_EXPORT CheckMark : public IndicatorCheckBox
{
    Q_OBJECT

public:
    explicit CheckMark(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // CHECKMARK_H
