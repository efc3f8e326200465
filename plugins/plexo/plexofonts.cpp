/*
 * Enlarges the fonts of the widgets under a root that carry a point-size increment property.
 */
#include "plexofonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

void raiseFontPointSizes(QWidget *root)
{
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *child : children) {
        const QVariant increment = child->property("fontPointSizeIncrement");
        if (!increment.isValid())
            continue;
        QFont font = child->font();
        // The increment adds to the current size, so 9 plus 3 gives 12, and a second call on the
        // same form would add it again.
        font.setPointSize(font.pointSize() + increment.toInt());
        child->setFont(font);
    }
}
