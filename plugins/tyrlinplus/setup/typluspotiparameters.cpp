/*
 * Holds the dial parameter choices as a read-only table model whose two QVariantList columns are
 * built once in the constructor. rowCount, columnCount and data read only those columns.
 * headerData makes its labels from the section number alone.
 */
#include "typluspotiparameters.h"

#include <typlusfbleepdescriptor.h>

namespace {
// In the order the unit's dial menu lists them.
const quint16 DialParameterIds[] = {274, 275, 276, 210, 211, 212, 214, 215, 217, 219, 220,
                                    242, 246, 244, 227, 228, 229, 255, 260, 264, 263, 273};
} // namespace

TYPlusPotiParameters::TYPlusPotiParameters()
{
    // Row 0 is the "-" entry with id 0, so with the 22 ids in DialParameterIds the model has 23
    // rows. For example, id 210 with descriptor name N gives the text "N (210)" and the id 210.
    QVariantList texts{QStringLiteral("-")};
    QVariantList ids{0};
    const TYPlusFBLEEPDescriptor *names = TYPlusFBLEEPDescriptor::instance();
    for (quint16 id : DialParameterIds) {
        texts << names->entry(id).name + QStringLiteral(" (") + QString::number(id)
                        + QLatin1Char(')');
        ids << int(id);
    }
    m_columns << texts << ids;
}

TYPlusPotiParameters::~TYPlusPotiParameters() = default;

int TYPlusPotiParameters::rowCount(const QModelIndex &) const
{
    // Both columns have the same length, so the first column's size is the row count, and the
    // index parent is ignored.
    return m_columns.first().size();
}

int TYPlusPotiParameters::columnCount(const QModelIndex &) const
{
    return m_columns.size();
}

QVariant TYPlusPotiParameters::data(const QModelIndex &index, int role) const
{
    // Only the display role carries data, and an index outside the columns or rows returns an
    // empty QVariant.
    if (role != Qt::DisplayRole || index.column() < 0 || index.column() >= m_columns.size()
        || index.row() < 0 || index.row() >= m_columns.at(index.column()).size())
        return QVariant();
    return m_columns.at(index.column()).at(index.row());
}

QVariant TYPlusPotiParameters::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Section 3 gives "H_3" horizontally and "V_3" vertically, for any section number.
    const QString prefix
            = orientation == Qt::Horizontal ? QStringLiteral("H_") : QStringLiteral("V_");
    return prefix + QString::number(section);
}
