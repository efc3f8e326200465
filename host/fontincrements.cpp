/*
 * Walks every descendant of root, but not root itself, and adds each widget's integer increment to
 * its current point size.
 */
#include "fontincrements.h"

#include <QVariant>
#include <QWidget>

void applyFontPointSizeIncrements(QWidget *root)
{
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const QVariant increment = widget->property("fontPointSizeIncrement");
        if (!increment.isValid())
            continue;
        QFont font = widget->font();
        font.setPointSize(font.pointSize() + increment.toInt());
        widget->setFont(font);
    }
}
