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

    // The height that holds the indicator and a line of text beside it.
    int indicatorHeight() const;
    // The width the text takes when written out, and the width of its
    // bounding rectangle, which right-to-left painting measures by.
    int textAdvance() const;
    int textWidth() const;
};

#endif // INDICATORCHECKBOX_H
