/*
 * Private data behind AbstractPort: a back pointer to the owning widget, a map from unsigned keys
 * to ints, and three fixed state colours.
 */
#ifndef ABSTRACTPORT_P_H
#define ABSTRACTPORT_P_H

#include "abstractport.h"

#include <QMap>

class AbstractPortPrivate
{
    Q_DECLARE_PUBLIC(AbstractPort)

public:
    explicit AbstractPortPrivate(AbstractPort *widget)
        : q_ptr(widget)
    { }

    AbstractPort *q_ptr;
    QMap<uint, int> pins;
    QColor undefined{139, 90, 29};
    QColor operational{118, 238, 0};
    QColor faulty{238, 0, 0};
};

#endif // ABSTRACTPORT_P_H
