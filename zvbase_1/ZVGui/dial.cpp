#include "dial.h"

#include <QPainter>

Dial::Dial(QWidget *parent)
    : QAbstractSlider(parent)
{ }

void Dial::paintEvent(QPaintEvent *)
{
    // Every measure follows the width; the height only places the centre.
    const int w = width();
    const int radius = w / 5;
    const int a = w / 40;
    const int d = w / 20;
    const int e = w / 10;
    const int f = w / 50;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(w / 2, height() / 2);

    painter.setPen(QPen(Qt::lightGray, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(QPoint(-radius, -radius), QPoint(radius - 1, radius - 1)));

    painter.setPen(Qt::lightGray);
    painter.setBrush(Qt::lightGray);
    if (maximum() != minimum()) {
        painter.save();
        painter.rotate(value() * 210 / (maximum() - minimum()));
        // Exact corners: the bar is 2a thick and ends a short of the face's rim.
        painter.drawRect(QRectF(QPointF(-(radius - a), -a), QPointF(radius - a, a)));
        painter.restore();
    }

    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.save();
    painter.rotate(270);
    for (int tick = 0; tick < 13; ++tick) {
        painter.drawLine(-(radius + a), 0, -(radius + a + d), 0);
        painter.rotate(15);
    }
    painter.restore();

    painter.save();
    painter.translate(-(radius + e + f), 0);
    painter.setBrush(Qt::black);
    const QPoint pointer[] = {{0, 0}, {-a, -d}, {e, 0}, {-a, d}, {0, 0}};
    painter.drawPolygon(pointer, 5, Qt::WindingFill);
    painter.restore();

    // Sized in pixels like every other measure, whatever the font resolution.
    painter.translate(-d, d);
    if (e > 0) {
        QFont font = painter.font();
        font.setPixelSize(e);
        painter.setFont(font);
    }
    painter.drawText(radius, radius + a, QStringLiteral("-"));
    painter.drawText(radius - a, -(radius + a), QStringLiteral("+"));
}
