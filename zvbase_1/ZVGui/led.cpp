#include "led.h"

#include <QPaintEvent>
#include <QPainter>

Led::Led(QWidget *parent)
    : IndicatorCheckBox(parent)
{ }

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
    case Qt::RightToLeft: {
        painter.drawText(0, textY, text());
        const int textWidth = fontMetrics().boundingRect(text()).width();
        const int lampOffset = textWidth > 9 ? textWidth : 10;
        paintLamp((lampOffset / 10) * 12 + 3 * h / 4 - radius);
        break;
    }
    default:
        break;
    }
    event->accept();
}
