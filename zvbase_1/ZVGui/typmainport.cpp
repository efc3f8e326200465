/*
 * Paints the main connector inside a margin of a tenth of the widget on each side: a rounded black
 * body, a row of labels, eight columns of three holes on dark blocks, a two-hole power-switch
 * socket under the last column and a plug outline below. Every size is derived from the inner
 * width w and height h, so the drawing scales with the widget. Hole colours come from the pin
 * statuses kept by AbstractPort, through pinColor.
 */
#include "typmainport.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor holeEdge(120, 120, 120);
const QColor holeRing(61, 61, 61);
const QColor blockColor(43, 43, 43);

// Columns from left to right; -1 marks a hole that carries no signal.
const struct PinColumn
{
    // Only the APR column uses all three holes, RUD, PIT and AUX from top to bottom; both loops
    // read exactly eight entries.
    const char *label;
    int top;
    int middle;
    int bottom;
} columns[] = {
        {"SYS", TYPMainPort::Sys, -1, -1},
        {"APR", TYPMainPort::Rud, TYPMainPort::Pit, TYPMainPort::Aux},
        {"ELE", TYPMainPort::Ele, -1, -1},
        {"AIL", TYPMainPort::Ail, -1, -1},
        {"CH1", TYPMainPort::Ch1, -1, -1},
        {"CH2", TYPMainPort::Ch2, -1, -1},
        {"CH3", TYPMainPort::Ch3, -1, -1},
        {"CH4", TYPMainPort::Ch4, -1, -1},
};

} // namespace

TYPMainPort::TYPMainPort(QWidget *parent)
    : AbstractPort(parent)
{ }

QSize TYPMainPort::minimumSizeHint() const
{
    return QSize(220, 180);
}

QColor TYPMainPort::pinColor(int pin) const
{
    // Negative marks a hole with no signal and gets the undefined colour; any other value is
    // looked up through the pin's stored status.
    return pin < 0 ? colorUndefined() : colorByStatus(pinStatus(uint(pin)));
}

void TYPMainPort::paintEvent(QPaintEvent *event)
{
    // Example: a 220 x 180 widget gives margins of 22 and 18 and a body of 176 x 144.
    const int mx = width() / 10;
    const int my = height() / 10;
    const int w = width() - 2 * mx;
    const int h = height() - 2 * my;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRect(mx, my, w, h), 5, 5);

    painter.translate(mx, my);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(199, 199, 199));
    // Label font size is a twentieth of the body height, 7 for h = 144; the translate below moves
    // down by at least one pixel when it is zero.
    const int f = h / 20;
    painter.setFont(labelFont(f));
    painter.translate(w / 40, f != 0 ? f : 1);

    const int inner = w - 2 * (w / 40);
    // Eight equal slots: with w = 176, inner = 176 - 2 * 4 = 168 and c = 21.
    const int c = inner / 8;
    for (int k = 0; k < 8; ++k) {
        painter.drawText(QRect(QPoint(k * c, 0), QPoint(k * c + c - 1, f)), Qt::AlignCenter,
                         QString::fromLatin1(columns[k].label));
    }

    // Hole size p is 7/16 of a slot and p2 half of that: c = 21 gives p = 9 and p2 = 4. With g = 8
    // and q = 12 the hole rows fall at y = 20, 37 and 54.
    const int p = (7 * c) / 16;
    const int p2 = (7 * c) / 32;
    const int g = f + 1;
    const int q = (3 * g) / 2;
    const int x0 = inner / 16;
    const int y1 = g + q;
    const int y2 = y1 + p + g;
    const int y3 = y2 + p + g;

    for (int k = 0; k < 8; ++k) {
        const int xk = k * c;
        painter.setPen(blockColor);
        painter.setBrush(blockColor);
        // Dark block behind each column's three holes, starting p2 into the slot.
        painter.drawRoundedRect(QRect(xk + p2, g + q - p2, c - (9 * p) / 10, 3 * p + 2 * q), 2, 2);
        // Hole x is the slot start plus inner/16 less p2: 10 - 4 = 6 px into the slot in the
        // example.
        const int hole = xk + x0 - p2;
        paintHole(painter, QPoint(hole, y1), p, pinColor(columns[k].top), holeEdge, holeRing);
        paintHole(painter, QPoint(hole, y2), p, pinColor(columns[k].middle), holeEdge, holeRing);
        paintHole(painter, QPoint(hole, y3), p, pinColor(columns[k].bottom), holeEdge, holeRing);
    }

    painter.setPen(blockColor);
    painter.setBrush(blockColor);
    // Block for the power-switch socket under the last column; both of its holes take the single
    // PowerSwitch status.
    painter.drawRoundedRect(QRect(8 * c - 2 * p, y3 - 2 * p + h / 4 + (3 * p) / 2, c - (8 * p) / 10,
                                  2 * q + (3 * p) / 2),
                            2, 2);
    const QColor powerSwitch = pinColor(PowerSwitch);
    const int socket = 7 * c + x0 - p2;
    paintHole(painter, QPoint(socket, y3 + h / 4), p, powerSwitch, holeEdge, holeRing);
    paintHole(painter, QPoint(socket, y3 + (3 * h) / 8), p, powerSwitch, holeEdge, holeRing);

    // The plug outline starts three quarters of a slot in and h/7 below the lowest hole row;
    // paintPlug draws in these translated coordinates.
    painter.translate((3 * c) / 4, y3 + h / 7);
    paintPlug(painter, w, h, c, f);
    event->accept();
}

// Draws a double outline six slots wide, two filled rectangles at its top and four bars. Each bar
// call adds its offset to the translation and undoes only its rotation, so the offsets add up from
// one bar to the next.
void TYPMainPort::paintPlug(QPainter &painter, int w, int h, int c, int f) const
{
    painter.setPen(holeRing);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRect(0, 0, 6 * c, (3 * h) / 8), 3, 3);
    painter.drawRoundedRect(QRect(1, 1, 6 * c - 2, (3 * h) / 8 - 2), 3, 3);

    painter.setBrush(colorUndefined());
    painter.translate(w / 12, h / 6);
    painter.drawRect(QRect(0, 0, w / 10, f));
    painter.drawRect(QRect(6 * c - w / 4, 0, w / 10, f));

    auto bar = [&](int dx, int dy, qreal angle) {
        painter.translate(dx, dy);
        painter.rotate(angle);
        painter.drawRect(QRect(0, 0, h / 8, w / 25));
        painter.rotate(-angle);
    };
    bar(w / 7, 0, -90);
    bar(w / 25, w / 25, 90);
    bar(6 * c - w / 4 + w / 50 - (2 * w) / 7, -(w / 25), -90);
    bar(w / 25, w / 25, 90);
}
