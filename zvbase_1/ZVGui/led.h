#ifndef LED_H
#define LED_H

#include "indicatorcheckbox.h"

// A check box shown as a round lamp: orange when checked, black when not.
class ZVGUI_EXPORT Led : public IndicatorCheckBox
{
    Q_OBJECT

public:
    explicit Led(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Left edge of the lamp behind the text, right to left, at the height.
    int rightToLeftLampLeft(int height) const;
};

#endif // LED_H
