/*
 * Paints a CheckMark as its text beside a square as wide as the widget is tall. The square holds a
 * green tick when the box is checked and a red cross otherwise. The constructor makes the box
 * checkable and not auto-exclusive.
 */
#include "checkmark.h"

#include <QPainter>

CheckMark::CheckMark(QWidget *parent)
    : IndicatorCheckBox(parent)
{
    setCheckable(true);
    setAutoExclusive(false);
}

// Mark and text as the painting places them: the mark takes the height in
// width, the text a fifth of it more away.
QSize CheckMark::sizeHint() const
{
    const int h = indicatorHeight();
    const int textSpace = layoutDirection() == Qt::RightToLeft ? textWidth() : textAdvance();
    return QSize(textSpace + h / 5 + h, h);
}

void CheckMark::paintEvent(QPaintEvent *)
{
    const int h = height();
    // The base line sits two fifths of a font line below the middle, inside the room that
    // indicatorHeight leaves.
    const int textY = h / 2 + (2 * fontMetrics().height()) / 5;

    QPainter painter(this);
    switch (layoutDirection()) {
    case Qt::LeftToRight:
        painter.drawText(h + h / 5, textY, text());
        break;
    case Qt::RightToLeft:
        painter.drawText(0, textY, text());
        // Right to left, the text comes first, and the mark is shifted past the text's bounding
        // width plus the same gap of a fifth of the height.
        painter.translate(textWidth() + h / 5, 0);
        break;
    default:
        break;
    }

    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen;
    pen.setWidth(h / 5);
    pen.setJoinStyle(Qt::RoundJoin);
    if (isChecked()) {
        pen.setColor(QColor(0, 100, 0));
        painter.setPen(pen);
        // With h = 24 the tick runs from (3, 12) down to (12, 21) and up to (21, 3), drawn 4
        // pixels wide.
        painter.drawLine(h / 8, h / 2, h / 2, 7 * h / 8);
        painter.drawLine(h / 2, 7 * h / 8, 7 * h / 8, h / 8);
    } else {
        pen.setColor(QColor(255, 0, 0));
        painter.setPen(pen);
        // The cross is lowered by a fifth of the height. With h = 24 its strokes span x 6 to 18
        // and y 4 to 14 before that shift.
        painter.translate(0, h / 5);
        painter.drawLine(h / 4, h / 5, 3 * h / 4, 3 * h / 5);
        painter.drawLine(h / 4, 3 * h / 5, 3 * h / 4, h / 5);
    }
}
