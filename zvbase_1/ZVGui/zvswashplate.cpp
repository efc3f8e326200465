/*
 * Keeps servo angles, ratios and colours for a swashplate view and paints it. The servo setters
 * normalise or clamp, return early on no change, emit their signal and repaint. Angle signals add
 * the rotation, which is the slider value only while useGlobalRotation is set. paintEvent scales
 * every spoke and circle against the largest active ratio, so only the proportions of the ratios
 * show.
 */
#include "zvswashplate.h"
#include "zvswashplate_p.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

int ZVSwashplatePrivate::rotation() const
{
    Q_Q(const ZVSwashplate);
    return useGlobalRotation ? q->value() : 0;
}

ZVSwashplate::ZVSwashplate(QWidget *parent)
    : QAbstractSlider(parent)
    , d_ptr(new ZVSwashplatePrivate(this))
{ }

ZVSwashplate::~ZVSwashplate() = default;

ZVSwashplate::SwashType ZVSwashplate::type() const
{
    Q_D(const ZVSwashplate);
    return d->type;
}

bool ZVSwashplate::useGlobalRotation() const
{
    Q_D(const ZVSwashplate);
    return d->useGlobalRotation;
}

int ZVSwashplate::angle(int servo) const
{
    Q_D(const ZVSwashplate);
    return d->isServo(servo) ? d->angles[servo] : 0;
}

int ZVSwashplate::ratio(int servo) const
{
    Q_D(const ZVSwashplate);
    return d->isServo(servo) ? d->ratios[servo] : 0;
}

QColor ZVSwashplate::color(int servo) const
{
    Q_D(const ZVSwashplate);
    return d->isServo(servo) ? d->colors[servo] : QColor();
}

// Emits every servo's angle plus the given value, clamped or not and whether
// or not the rotation is drawn: mixer pages follow the raw rotation.
void ZVSwashplate::setValue(int value)
{
    Q_D(ZVSwashplate);
    // The base class clamps the stored value to the slider range and emits valueChanged.
    QAbstractSlider::setValue(value);
    // Reports only the servos of the current type, three or four, and reports them even when the
    // value did not change.
    for (int servo = 0; servo < d->servoCount(); ++servo)
        emit angleChanged(servo, d->angles[servo] + value);
}

void ZVSwashplate::setType(ZVSwashplate::SwashType type)
{
    Q_D(ZVSwashplate);
    d->type = type;
    repaint();
}

void ZVSwashplate::setGlobalRotation(bool globalRotation)
{
    Q_D(ZVSwashplate);
    d->useGlobalRotation = globalRotation;
    repaint();
}

void ZVSwashplate::setAngle(int servo, int angle)
{
    Q_D(ZVSwashplate);
    if (!d->isServo(servo))
        return;
    // Wraps negative angles into 0..359, so -30 becomes 330 and -360 becomes 0. Positive angles
    // are kept as given, so 400 stays 400.
    if (angle < 0) {
        angle %= 360;
        if (angle < 0)
            angle += 360;
    }
    if (d->angles[servo] == angle)
        return;
    d->angles[servo] = angle;
    // Emitted for any servo 0..3, even the fourth on a three-point plate.
    emit angleChanged(servo, angle + d->rotation());
    repaint();
}

void ZVSwashplate::setRatio(int servo, int ratio)
{
    Q_D(ZVSwashplate);
    if (!d->isServo(servo))
        return;
    // A ratio of 0 draws that spoke as a dot at the centre.
    ratio = std::max(ratio, 0);
    if (d->ratios[servo] == ratio)
        return;
    d->ratios[servo] = ratio;
    emit ratioChanged(servo, ratio);
    repaint();
}

void ZVSwashplate::setColor(int servo, const QColor &color)
{
    Q_D(ZVSwashplate);
    if (!d->isServo(servo) || d->colors[servo] == color)
        return;
    d->colors[servo] = color;
    emit colorChanged(servo, color);
    repaint();
}

void ZVSwashplatePrivate::paintDirectionArrow(QPainter &painter) const
{
    Q_Q(const ZVSwashplate);
    const int h = q->height();
    painter.setPen(QPen(QColor(0, 0, 0, 128), 1));
    // A vertical double-headed arrow at x 15, inset 20 pixels from the top and bottom, in
    // half-transparent black.
    painter.drawLine(15, 20, 15, h - 20);
    painter.drawLine(15, 20, 10, 25);
    painter.drawLine(15, 20, 20, 25);
    painter.drawLine(15, h - 20, 10, h - 25);
    painter.drawLine(15, h - 20, 20, h - 25);
}

void ZVSwashplate::paintEvent(QPaintEvent *)
{
    Q_D(ZVSwashplate);
    QPainter painter(this);
    d->paintDirectionArrow(painter);

    const int w = width();
    const int h = height();
    const int side = std::min(w, h);
    // Leaves a 30-pixel margin on each side; a side of 60 or less draws everything at the centre.
    const int diameter = side > 60 ? side - 60 : 0;
    const int servos = d->servoCount();
    // Only the active servos count, so a large fourth ratio does not shrink a three-point plate.
    const int largest
            = std::max(0, *std::max_element(d->ratios.begin(), d->ratios.begin() + servos));
    const int cx = w / 2;
    const int cy = h / 2;

    painter.setRenderHint(QPainter::Antialiasing);

    // With every ratio at 0 there is no scale: no circles, and each spoke
    // collapses to a dot at the centre.
    if (largest > 0) {
        for (int servo = 0; servo < servos; ++servo) {
            QColor circleColor = d->colors[servo];
            circleColor.setAlpha(96);
            painter.setPen(QPen(circleColor, 1, Qt::DotLine));
            // The product is taken in 64 bits before dividing. With diameter 240 and largest 1000,
            // ratio 1000 gives radius 120 and ratio 500 gives 60.
            const int k = static_cast<int>(qint64(d->ratios[servo]) * diameter / largest) / 2;
            painter.drawEllipse(QRect(cx - k, cy - k, 2 * k, 2 * k));
        }
    }

    for (int servo = 0; servo < servos; ++servo) {
        painter.setPen(QPen(QColor(0, 0, 0, 128), 2));
        const double theta
                = static_cast<double>(static_cast<float>(d->rotation() + d->angles[servo])) * M_PI
                / 180;
        const double length
                = largest > 0 ? double(diameter) * d->ratios[servo] / largest * 0.5 : 0.0;
        // Angle 0 points up and angles grow clockwise, because y is subtracted in screen
        // coordinates; 90 degrees points right.
        const int x = static_cast<int>(cx + std::sin(theta) * length);
        const int y = static_cast<int>(cy - std::cos(theta) * length);
        painter.drawLine(cx, cy, x, y);

        painter.setPen(QPen(d->colors[servo], 3));
        painter.drawEllipse(QRect(QPoint(x - 2, y - 2), QPoint(x + 1, y + 1)));
    }
}
