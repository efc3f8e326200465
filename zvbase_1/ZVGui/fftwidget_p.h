#ifndef FFTWIDGET_P_H
#define FFTWIDGET_P_H

#include "FftWidget.h"

class QPainter;

class FftWidgetPrivate
{
    Q_DECLARE_PUBLIC(FftWidget)

public:
    explicit FftWidgetPrivate(FftWidget *view)
        : q_ptr(view)
    { }

    void paintLabels(QPainter &painter, int step, int bars) const;

    FftWidget *q_ptr;
    // An empty spectrum is drawn before the first block.
    QVector<float> points = QVector<float>(128, 0.0f);
    int samplingInterval = 128;
    int margin = 2;
};

#endif // FFTWIDGET_P_H
