#ifndef DIAL_H
#define DIAL_H

#include "zvgui_global.h"

#include <QAbstractSlider>

// A painted knob: the slider's value turns a bar across a round face.
class ZVGUI_EXPORT Dial : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit Dial(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // DIAL_H
