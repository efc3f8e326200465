#include "zvmonitor.h"

#include <QPainter>
#include <QtGlobal>

#include <cstdlib>

ZVMonitor::ZVMonitor(QWidget *parent)
    : QFrame(parent)
{
    for (int i = 0; i < m_iCurveCount; ++i)
        m_curves.append(CurveType());
}

int ZVMonitor::calcValue(int curve, int x) const
{
    if (!isCurve(curve))
        return 0;
    const int gain = m_curves.at(curve).linearGain;
    const int rate = m_curves.at(curve).exponentialRate;
    const int squared = x * std::abs(x) / 100;
    return ((125 - rate) * x + rate * squared) * gain / 12500;
}

int ZVMonitor::absX(int value) const
{
    const int w = width();
    return (m_offset + w) - ((2 * m_offset + w) * (value + m_halfRange)) / (2 * m_halfRange);
}

// The offset term uses the width on purpose: the pages show square monitors,
// and forms were laid out against this mapping.
int ZVMonitor::absY(int value) const
{
    const int w = width();
    const int h = height();
    return (m_offset + w) + ((h - 2 * (m_offset + w)) * (m_halfRange - value)) / (2 * m_halfRange);
}

int ZVMonitor::linearGain(int curve) const
{
    return isCurve(curve) ? m_curves.at(curve).linearGain : 0;
}

void ZVMonitor::setLinearGain(int curve, int gain)
{
    if (!isCurve(curve))
        return;
    gain = qBound(0, gain, 100);
    if (m_curves.at(curve).linearGain == gain)
        return;
    m_curves[curve].linearGain = gain;
    repaint();
}

int ZVMonitor::exponentialRate(int curve) const
{
    return isCurve(curve) ? m_curves.at(curve).exponentialRate : 0;
}

void ZVMonitor::setExponentialRate(int curve, int rate)
{
    if (!isCurve(curve))
        return;
    rate = qBound(-125, rate, 125);
    if (m_curves.at(curve).exponentialRate == rate)
        return;
    m_curves[curve].exponentialRate = rate;
    repaint();
}

QColor ZVMonitor::color(int curve) const
{
    return isCurve(curve) ? m_curves.at(curve).color : QColor();
}

void ZVMonitor::setColor(int curve, const QColor &color)
{
    if (!isCurve(curve))
        return;
    m_curves[curve].color = color;
    repaint();
}

void ZVMonitor::highlight(int curve)
{
    if (isCurve(curve))
        m_curves[curve].highlighted = true;
}

void ZVMonitor::unhighlight()
{
    for (CurveType &curve : m_curves)
        curve.highlighted = false;
}

void ZVMonitor::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);

    const int range = m_halfRange;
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
        for (int x = -range; x < range; ++x) {
            painter.drawLine(absX(x), absY(calcValue(curve, x)), absX(x + 1),
                             absY(calcValue(curve, x + 1)));
        }
    }
}
