#include "zvswashplate.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

ZVSwashplate::ZVSwashplate(QWidget *parent)
    : QAbstractSlider(parent)
{ }

int ZVSwashplate::angle(int servo) const
{
    return isServo(servo) ? m_angles[servo] : 0;
}

int ZVSwashplate::ratio(int servo) const
{
    return isServo(servo) ? m_ratios[servo] : 0;
}

QColor ZVSwashplate::color(int servo) const
{
    return isServo(servo) ? m_colors[servo] : QColor();
}

// Emits every servo's angle plus the given value, clamped or not and whether
// or not the rotation is drawn: mixer pages follow the raw rotation.
void ZVSwashplate::setValue(int value)
{
    QAbstractSlider::setValue(value);
    for (int servo = 0; servo < servoCount(); ++servo)
        emit angleChanged(servo, m_angles[servo] + value);
}

void ZVSwashplate::setType(ZVSwashplate::SwashType type)
{
    m_type = type;
    repaint();
}

void ZVSwashplate::setGlobalRotation(bool globalRotation)
{
    m_useGlobalRotation = globalRotation;
    repaint();
}

void ZVSwashplate::setAngle(int servo, int angle)
{
    if (!isServo(servo))
        return;
    if (angle < 0) {
        angle %= 360;
        if (angle < 0)
            angle += 360;
    }
    if (m_angles[servo] == angle)
        return;
    m_angles[servo] = angle;
    emit angleChanged(servo, angle + rotation());
    repaint();
}

void ZVSwashplate::setRatio(int servo, int ratio)
{
    if (!isServo(servo))
        return;
    ratio = std::max(ratio, 0);
    if (m_ratios[servo] == ratio)
        return;
    m_ratios[servo] = ratio;
    emit ratioChanged(servo, ratio);
    repaint();
}

void ZVSwashplate::setColor(int servo, const QColor &color)
{
    if (!isServo(servo) || m_colors[servo] == color)
        return;
    m_colors[servo] = color;
    emit colorChanged(servo, color);
    repaint();
}

void ZVSwashplate::paintDirectionArrow(QPainter &painter)
{
    const int h = height();
    painter.setPen(QPen(QColor(0, 0, 0, 128), 1));
    painter.drawLine(15, 20, 15, h - 20);
    painter.drawLine(15, 20, 10, 25);
    painter.drawLine(15, 20, 20, 25);
    painter.drawLine(15, h - 20, 10, h - 25);
    painter.drawLine(15, h - 20, 20, h - 25);
}

void ZVSwashplate::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintDirectionArrow(painter);

    const int w = width();
    const int h = height();
    const int side = std::min(w, h);
    const int diameter = side > 60 ? side - 60 : 0;
    const int servos = servoCount();
    const int largest = std::max(0, *std::max_element(m_ratios.begin(), m_ratios.begin() + servos));
    const int cx = w / 2;
    const int cy = h / 2;

    painter.setRenderHint(QPainter::Antialiasing);

    // With every ratio at 0 there is no scale: no circles, and each spoke
    // collapses to a dot at the centre.
    if (largest > 0) {
        for (int servo = 0; servo < servos; ++servo) {
            QColor circleColor = m_colors[servo];
            circleColor.setAlpha(96);
            painter.setPen(QPen(circleColor, 1, Qt::DotLine));
            const int k = static_cast<int>(qint64(m_ratios[servo]) * diameter / largest) / 2;
            painter.drawEllipse(QRect(cx - k, cy - k, 2 * k, 2 * k));
        }
    }

    for (int servo = 0; servo < servos; ++servo) {
        painter.setPen(QPen(QColor(0, 0, 0, 128), 2));
        const double theta = static_cast<double>(static_cast<float>(rotation() + m_angles[servo]))
                * M_PI / 180;
        const double length
                = largest > 0 ? double(diameter) * m_ratios[servo] / largest * 0.5 : 0.0;
        const int x = static_cast<int>(cx + std::sin(theta) * length);
        const int y = static_cast<int>(cy - std::cos(theta) * length);
        painter.drawLine(cx, cy, x, y);

        painter.setPen(QPen(m_colors[servo], 3));
        painter.drawEllipse(QRect(QPoint(x - 2, y - 2), QPoint(x + 1, y + 1)));
    }
}
