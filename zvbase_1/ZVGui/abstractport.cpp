/*
 * Keeps a map from pin number to status, and three status colours, for the connector widgets built
 * on it. Subclasses set statuses through setPinStatus, which repaints only on a change, and find
 * colours with colorByStatus. clear forgets every pin, so all read back as Undefined. paintHole
 * and labelFont are drawing helpers that use no state.
 */
#include "abstractport.h"

#include "abstractport_p.h"

#include <QPainter>

AbstractPort::AbstractPort(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new AbstractPortPrivate(this))
{ }

AbstractPort::~AbstractPort() = default;

int AbstractPort::pinStatus(uint pin) const
{
    Q_D(const AbstractPort);
    // A pin missing from the map reads as Undefined.
    return d->pins.value(pin, Undefined);
}

void AbstractPort::setPinStatus(uint pinNumber, int status)
{
    Q_D(AbstractPort);
    const auto it = d->pins.constFind(pinNumber);
    // An unchanged status returns without repainting. Setting a pin that is not in the map to
    // Undefined still stores it and repaints.
    if (it != d->pins.constEnd() && it.value() == status)
        return;
    d->pins.insert(pinNumber, status);
    // repaint paints at once rather than scheduling an update, so each change is drawn before the
    // call returns.
    repaint();
}

void AbstractPort::clear()
{
    Q_D(AbstractPort);
    d->pins.clear();
    repaint();
}

QColor AbstractPort::colorByStatus(int status) const
{
    switch (status) {
    case Operational:
        return colorOperational();
    case Undefined:
        return colorUndefined();
    // Every status other than Operational and Undefined, not just Faulty, is shown in the faulty
    // colour.
    default:
        return colorFaulty();
    }
}

QColor AbstractPort::colorUndefined() const
{
    Q_D(const AbstractPort);
    return d->undefined;
}

QColor AbstractPort::colorOperational() const
{
    Q_D(const AbstractPort);
    return d->operational;
}

QColor AbstractPort::colorFaulty() const
{
    Q_D(const AbstractPort);
    return d->faulty;
}

void AbstractPort::setColorUndefined(const QColor &color)
{
    Q_D(AbstractPort);
    d->undefined = color;
    repaint();
}

void AbstractPort::setColorOperational(const QColor &color)
{
    Q_D(AbstractPort);
    d->operational = color;
    repaint();
}

void AbstractPort::setColorFaulty(const QColor &color)
{
    Q_D(AbstractPort);
    d->faulty = color;
    repaint();
}

void AbstractPort::paintHole(QPainter &painter, const QPoint &topLeft, int diameter,
                             const QColor &fill, const QColor &edge, const QColor &ring)
{
    painter.setPen(edge);
    painter.setBrush(fill);
    painter.drawEllipse(QRect(topLeft, QSize(diameter, diameter)));
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    // The ring is the circle grown by one pixel on each side: its top left moves up and left by
    // one, and its size grows by two.
    painter.drawEllipse(QRect(topLeft - QPoint(1, 1), QSize(diameter + 2, diameter + 2)));
}

QFont AbstractPort::labelFont(int pixelSize)
{
    QFont font;
    // Zero or negative sizes keep the default font's size.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}
