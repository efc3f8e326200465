/*
 * Enlarges the font of each descendant widget that carries the increment property by that
 * property's value.
 */
#include "zvfontincrements.h"

#include <QVariant>
#include <QWidget>

void zvRaiseFontPointSizes(QWidget *root)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const QVariant increment = widget->property("fontPointSizeIncrement");
        if (!increment.isValid())
            continue;
        QFont font = widget->font();
        // Adds to the current size: 10 pt with increment 2 becomes 12, and a second call makes it
        // 14.
        font.setPointSize(font.pointSize() + increment.toInt());
        widget->setFont(font);
    }
}
