#ifndef NAMETABLECHECKS_H
#define NAMETABLECHECKS_H

#include <zvdataentrydescriptor.h>

#include <QList>
#include <QtTest>

#include <algorithm>

// Reading a family's parameter-name table, for its QtTest programs. The table's own library
// (a family's devices) brings zvdataentrydescriptor.h.

// The ids a table names, in ascending order.
inline QList<quint16> namedIds(const ZVDataEntryDescriptor &table)
{
    QList<quint16> ids;
    for (int id = 0; id <= 0xFFFF; ++id) {
        if (!table.entry(quint16(id)).name.isEmpty())
            ids.append(quint16(id));
    }
    return ids;
}

// first to last, both included.
inline QList<quint16> idRange(quint16 first, quint16 last)
{
    QList<quint16> ids;
    for (int id = first; id <= last; ++id)
        ids.append(quint16(id));
    return ids;
}

// The ids from first to last, both included.
inline QList<quint16> idsIn(const QList<quint16> &ids, quint16 first, quint16 last)
{
    QList<quint16> result;
    std::copy_if(ids.cbegin(), ids.cend(), std::back_inserter(result),
                 [=](quint16 id) { return id >= first && id <= last; });
    return result;
}

inline int countIn(const QList<quint16> &ids, quint16 first, quint16 last)
{
    return idsIn(ids, first, last).size();
}

// FBL 5.0 banks 2 and 3 name each id of bank 1 (10000 on) 1000 and 2000 higher, with
// "_Fm2" and "_Fm3" appended.
inline void compareLaterBanksWithTheFirst(const ZVDataEntryDescriptor &table,
                                          const QList<quint16> &bank1)
{
    for (const quint16 id : bank1) {
        const QString name = table.entry(id).name;
        QCOMPARE(table.entry(quint16(id + 1000)).name, name + QLatin1String("_Fm2"));
        QCOMPARE(table.entry(quint16(id + 2000)).name, name + QLatin1String("_Fm3"));
    }
}

#endif // NAMETABLECHECKS_H
