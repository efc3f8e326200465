#ifndef INDICATORCHECKBOX_H
#define INDICATORCHECKBOX_H

#include "zvgui_global.h"

#include <QCheckBox>

// A check box that paints itself as a status indicator and flips its state
// as soon as it is pressed, with any mouse button.
class ZVGUI_EXPORT IndicatorCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit IndicatorCheckBox(QWidget *parent = nullptr);

public slots:
    void click();
    void toggle();
    void setChecked(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif // INDICATORCHECKBOX_H
