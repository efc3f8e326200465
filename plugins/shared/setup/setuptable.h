#ifndef SETUPTABLE_H
#define SETUPTABLE_H

#include "setuprows.h"

#include <QStringList>

// Builders of a setup page's row table, for forms that number their widgets: prefix0,
// prefix1, ...
namespace SetupTable {

// The button properties that carry a cell's value.
constexpr char ValueProperty[] = "value";
constexpr char ZVValueProperty[] = "ZVValue";

using Cells = QVector<SetupRows::Cell>;

// Widget names prefix0 to prefix<count - 1>.
QStringList names(const char *prefix, int count);
// Cells prefix0, prefix1, ... for the values first, first + 1, ...
Cells numbered(const char *prefix, int count, int firstValue = 0);
// Numbered cells from 0 whose first cell holds a link beside its button: the tint covers it.
Cells withLinkCell(const char *prefix, int count);
// The swash-plate servo directions of the setup menu's row I: cells prefix0 to prefix3 for
// servos 1 to 3 as (nor, rev, rev), (nor, nor, rev), (nor, rev, nor) and (nor, nor, nor).
Cells servoDirections(const char *prefix);
// A row of one parameter.
SetupRows::OptionRow row(quint16 id, const char *property, const char *group, const Cells &cells,
                         const QVector<quint16> &followers = {});

} // namespace SetupTable

#endif // SETUPTABLE_H
