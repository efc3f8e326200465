/*
 * Paints a Led as a round lamp, two thirds of the widget's height across, beside its text, and
 * sizes the widget to match. Left to right, the lamp comes first. Right to left, the text starts
 * at the left edge and the lamp goes where rightToLeftLampLeft puts it; sizeHint uses the same
 * helper.
 */
#include "led.h"

#include <QPaintEvent>
#include <QPainter>

Led::Led(QWidget *parent)
    : IndicatorCheckBox(parent)
{ }

// Lamp and text as the painting places them, not the check box's indicator.
QSize Led::sizeHint() const
{
    const int h = indicatorHeight();
    if (layoutDirection() == Qt::RightToLeft)
        return QSize(rightToLeftLampLeft(h) + 2 * (h / 3) + 1, h);
    // Left to right, the text starts at five quarters of the height. With h = 24, a 40-pixel text
    // gives 70 by 24.
    return QSize(5 * h / 4 + textAdvance(), h);
}

// An empty or narrow text counts as 10 pixels wide.
int Led::rightToLeftLampLeft(int height) const
{
    const int width = textWidth();
    const int lampOffset = width > 9 ? width : 10;
    // The text width counts in whole steps of 10 pixels, each 12 wide. With a 35-pixel text and h
    // = 24: 3 * 12 + 18 - 8 = 46.
    return (lampOffset / 10) * 12 + 3 * height / 4 - height / 3;
}

void Led::paintEvent(QPaintEvent *event)
{
    const int h = height();
    const int lineHeight = fontMetrics().height();
    const int radius = h / 3;
    const int textY = h / 2 + lineHeight / 3;
    const QColor fill = isChecked() ? QColor(255, 165, 0) : QColor(Qt::black);

    QPainter painter(this);
    auto paintLamp = [&](int left) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(100, 100, 100), 1));
        painter.setBrush(fill);
        painter.drawEllipse(QRect(left, h / 2 - radius, 2 * radius, 2 * radius));
    };

    switch (layoutDirection()) {
    case Qt::LeftToRight:
        paintLamp(h / 2 - radius);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Qt::black);
        painter.drawText(5 * h / 4, textY, text());
        break;
    case Qt::RightToLeft:
        painter.drawText(0, textY, text());
        paintLamp(rightToLeftLampLeft(h));
        break;
    default:
        break;
    }
    event->accept();
}
