#ifndef PROGDATA_P_H
#define PROGDATA_P_H

#include "progdata.h"

#include <QMultiMap>
#include <QSharedData>

class ProgDataPrivate : public QSharedData
{
public:
    explicit ProgDataPrivate(ProgData::DataType type)
        : type(type)
    { }

    ProgData::DataType type;
    QList<QByteArray> chunks;
    // A stream may name one start address twice; both segments are kept.
    QMultiMap<unsigned int, QByteArray> segments;
};

#endif // PROGDATA_P_H
