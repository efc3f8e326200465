/*
 * Holds the record shared behind RestorePoint; QSharedData supplies the reference count that lets
 * copies share it until one of them is changed.
 */
#ifndef RESTOREPOINT_P_H
#define RESTOREPOINT_P_H

#include "restorepoint.h"

#include <QSharedData>

class RestorePointPrivate : public QSharedData
{
public:
    QString path;
    QString filename;
    qint32 profile = 0;
    QString uniqueIdentifier;
    QString firmwareVersion;
    QDateTime created;
    QString description;
    QMap<quint16, qint32> entries;
};

#endif // RESTOREPOINT_P_H
