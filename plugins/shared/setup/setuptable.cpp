/*
 * Builds row tables for forms whose widgets are named as a prefix plus an index. names makes the
 * widget names, numbered pairs them with consecutive values, and withLinkCell marks the first cell
 * to tint its contents. servoDirections gives four fixed three-servo cells, and row wraps one
 * parameter.
 */
#include "setuptable.h"

namespace SetupTable {

QStringList names(const char *prefix, int count)
{
    QStringList list;
    // A count of 0 or less gives an empty list.
    for (int k = 0; k < count; ++k)
        list << QLatin1String(prefix) + QString::number(k);
    return list;
}

Cells numbered(const char *prefix, int count, int firstValue)
{
    Cells cells;
    const QStringList frames = names(prefix, count);
    // For example, numbered("cell", 3, 1) gives cell0 = 1, cell1 = 2 and cell2 = 3.
    for (int k = 0; k < count; ++k)
        cells.append({frames.at(k), {firstValue + k}});
    return cells;
}

Cells withLinkCell(const char *prefix, int count)
{
    Cells cells = numbered(prefix, count);
    cells[0].tintsContents = true;
    return cells;
}

Cells servoDirections(const char *prefix)
{
    const QStringList frames = names(prefix, 4);
    // Servo 1 is always 1. The cells give the header's four combinations, with -1 for reversed.
    return {{frames.at(0), {1, -1, -1}},
            {frames.at(1), {1, 1, -1}},
            {frames.at(2), {1, -1, 1}},
            {frames.at(3), {1, 1, 1}}};
}

SetupRows::OptionRow row(quint16 id, const char *property, const char *group, const Cells &cells,
                         const QVector<quint16> &followers)
{
    return {{id}, {QByteArray(property)}, QLatin1String(group), cells, followers};
}

} // namespace SetupTable
