#ifndef LED_H
#define LED_H

#include "indicatorcheckbox.h"

// A check box shown as a round lamp: orange when checked, black when not.
class ZVGUI_EXPORT Led : public IndicatorCheckBox
{
    Q_OBJECT

public:
    explicit Led(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // LED_H
