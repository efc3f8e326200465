/*
 * Computes and draws the response curves. calcValue blends a straight line with x·|x|/100 by the
 * rate and scales the result by the gain. absX and absY turn values into pixels, and paintEvent
 * joins the two. The gain and rate setters clamp their input, skip unchanged values and otherwise
 * repaint at once.
 */
#include "zvmonitor.h"
#include "zvmonitor_p.h"

#include <QPainter>
#include <QtGlobal>

#include <cstdlib>

ZVMonitor::ZVMonitor(QWidget *parent)
    : QFrame(parent)
    , d_ptr(new ZVMonitorPrivate(this))
{
    Q_D(ZVMonitor);
    for (int i = 0; i < m_iCurveCount; ++i)
        d->curves.append(CurveType());
}

ZVMonitor::~ZVMonitor() = default;

int ZVMonitor::calcValue(int curve, int x) const
{
    Q_D(const ZVMonitor);
    if (!d->isCurve(curve))
        return 0;
    const int gain = d->curves.at(curve).linearGain;
    const int rate = d->curves.at(curve).exponentialRate;
    // The quadratic term keeps the sign of x and equals x at ±100: x=50 gives 25 and x=-50 gives
    // -25.
    const int squared = x * std::abs(x) / 100;
    // At rate 0 this is gain·x/100, and at x=100 it is gain for any rate. With x=50 and gain 100,
    // rate 125 gives 125·25·100/12500 = 25, and rate -125 gives (250·50 - 125·25)·100/12500 = 75.
    // Division truncates toward zero.
    return ((125 - rate) * x + rate * squared) * gain / 12500;
}

int ZVMonitor::absX(int value) const
{
    Q_D(const ZVMonitor);
    const int w = width();
    // With offset 0 and width 300, value -150 maps to pixel 300, 0 to 150 and 150 to 0, so the
    // input axis runs right to left.
    return (d->offset + w) - ((2 * d->offset + w) * (value + d->halfRange)) / (2 * d->halfRange);
}

// The offset term uses the width on purpose: the pages show square monitors,
// and forms were laid out against this mapping.
int ZVMonitor::absY(int value) const
{
    Q_D(const ZVMonitor);
    const int w = width();
    const int h = height();
    // For a square 300-pixel widget with offset 0, value 150 maps to row 300 and -150 to row 0, so
    // larger values are drawn lower.
    return (d->offset + w)
            + ((h - 2 * (d->offset + w)) * (d->halfRange - value)) / (2 * d->halfRange);
}

int ZVMonitor::linearGain(int curve) const
{
    Q_D(const ZVMonitor);
    return d->isCurve(curve) ? d->curves.at(curve).linearGain : 0;
}

void ZVMonitor::setLinearGain(int curve, int gain)
{
    Q_D(ZVMonitor);
    if (!d->isCurve(curve))
        return;
    gain = qBound(0, gain, 100);
    if (d->curves.at(curve).linearGain == gain)
        return;
    d->curves[curve].linearGain = gain;
    repaint();
}

int ZVMonitor::exponentialRate(int curve) const
{
    Q_D(const ZVMonitor);
    return d->isCurve(curve) ? d->curves.at(curve).exponentialRate : 0;
}

void ZVMonitor::setExponentialRate(int curve, int rate)
{
    Q_D(ZVMonitor);
    if (!d->isCurve(curve))
        return;
    // This range keeps the linear weight 125 - rate between 0 and 250.
    rate = qBound(-125, rate, 125);
    if (d->curves.at(curve).exponentialRate == rate)
        return;
    d->curves[curve].exponentialRate = rate;
    repaint();
}

QColor ZVMonitor::color(int curve) const
{
    Q_D(const ZVMonitor);
    return d->isCurve(curve) ? d->curves.at(curve).color : QColor();
}

void ZVMonitor::setColor(int curve, const QColor &color)
{
    Q_D(ZVMonitor);
    if (!d->isCurve(curve))
        return;
    // Repaints even when the colour is unchanged.
    d->curves[curve].color = color;
    repaint();
}

void ZVMonitor::highlight(int curve)
{
    Q_D(ZVMonitor);
    if (d->isCurve(curve))
        d->curves[curve].highlighted = true;
}

void ZVMonitor::unhighlight()
{
    Q_D(ZVMonitor);
    for (CurveType &curve : d->curves)
        curve.highlighted = false;
}

void ZVMonitor::paintEvent(QPaintEvent *event)
{
    Q_D(ZVMonitor);
    QFrame::paintEvent(event);

    const int range = d->halfRange;
    QPainter painter(this);

    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(absX(-range), absY(0), absX(range), absY(0));
    painter.drawLine(absX(0), absY(-range), absX(0), absY(range));

    painter.setPen(QPen(Qt::lightGray, 1));
    for (int y : {100, -100})
        painter.drawLine(absX(-range), absY(y), absX(range), absY(y));
    for (int x : {100, -100})
        painter.drawLine(absX(x), absY(-range), absX(x), absY(range));

    painter.setRenderHint(QPainter::Antialiasing);
    for (int curve = 0; curve < m_iCurveCount; ++curve) {
        painter.setPen(QPen(color(curve), 2));
        // Draws one segment per unit of input, so each curve is 300 segments when halfRange is
        // 150.
        for (int x = -range; x < range; ++x) {
            painter.drawLine(absX(x), absY(calcValue(curve, x)), absX(x + 1),
                             absY(calcValue(curve, x + 1)));
        }
    }
}
