/*
 * Paints the side connector in the scheme of the main port: a black body inside a margin of a
 * tenth, a three-pixel band across its upper eighth, a light block of six holes, three labels
 * below and short grey strokes between labels and holes. The inner width is split into fifteen
 * slots, of which the hole block takes six. Sizes follow the widget's size, and hole colours come
 * from the pin statuses kept by AbstractPort.
 */
#include "typsideport.h"

#include <QPaintEvent>
#include <QPainter>

TYPSidePort::TYPSidePort(QWidget *parent)
    : AbstractPort(parent)
{ }

QSize TYPSidePort::minimumSizeHint() const
{
    return QSize(300, 180);
}

void TYPSidePort::paintEvent(QPaintEvent *event)
{
    const int mx = width() / 10;
    const int my = height() / 10;
    const int w = width() - 2 * mx;
    const int h = height() - 2 * my;
    const QColor edge(100, 100, 100);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRect(mx, my, w, h), 5, 5);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(edge);
    // Three adjacent one-pixel lines form a 3 px band at h/8.
    for (int line = 0; line < 3; ++line)
        painter.drawLine(mx, my + h / 8 + line, mx + w, my + h / 8 + line);

    painter.translate(mx, my);
    painter.setPen(QColor(199, 199, 199));
    const int f = h / 20;
    painter.setFont(labelFont(f));
    painter.translate(w / 10, h / 10 != 0 ? h / 10 : 1);

    const int inner = w - 2 * (w / 10);
    // Example: a 300 x 180 widget gives w = 240, inner = 240 - 48 = 192, c = 12, p = 5, p2 = 2, f
    // = 7 and r = 10.
    const int c = inner / 15;
    const int p = (7 * c) / 16;
    const int p2 = (7 * c) / 32;
    const int r = (3 * f) / 2;

    painter.setPen(edge);
    painter.setBrush(QColor(230, 230, 230));
    painter.drawRoundedRect(QRect(0, (3 * r) / 2, 6 * c, 4 * p), 2, 2);

    // Holes from the left; the second to fourth carry AUX2, RX2 and RX1.
    const int holePins[] = {-1, Aux2, Rx2, Rx1, -1, -1};
    for (int j = 0; j < 6; ++j) {
        const int pin = holePins[j];
        // Holes marked -1 take the undefined colour, as on the main port.
        const QColor fill = pin < 0 ? colorUndefined() : colorByStatus(pinStatus(uint(pin)));
        // Holes sit one slot apart, starting inner/30 - p2 in: 6 - 2 = 4 px in the example.
        paintHole(painter, QPoint(inner / 30 - p2 + j * c, (5 * r) / 2), p, fill, edge,
                  QColor(150, 150, 150));
    }

    painter.setPen(QColor(200, 200, 200));
    painter.setBrush(Qt::NoBrush);
    // Labels go 5p + 2r below the hole row's origin, 45 px in the example.
    painter.translate(0, 5 * p + 2 * r);
    const int shift = h / 40;
    painter.drawText(QRect(QPoint(-shift, 0), QPoint(2 * c - 1 - shift, r - 1)), Qt::AlignLeft,
                     QStringLiteral("AUX2"));
    painter.drawText(QRect(QPoint(2 * c, 0), QPoint(2 * c + (3 * c) / 2 - 1, r - 1)), Qt::AlignLeft,
                     QStringLiteral("RX2"));
    painter.drawText(QRect(QPoint((7 * c) / 2, 0), QPoint((7 * c) / 2 + (3 * c) / 2 - 1, r - 1)),
                     Qt::AlignRight, QStringLiteral("RX1"));

    painter.setPen(Qt::gray);
    const int top = -(h / 80);
    // In the example the strokes run from y = -1 up to y = 12 - 20 = -8.
    const int bottom = (5 * p) / 2 - 2 * r;
    painter.drawLine(c, top, c + (3 * p) / 4, bottom);
    painter.drawLine((3 * p) / 2 + 2 * c, top, (3 * p) / 2 + 2 * c, bottom);
    painter.drawLine(4 * c, top, 3 * c + 2 * p, bottom);
    event->accept();
}
