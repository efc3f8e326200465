#ifndef ZVDATA_P_H
#define ZVDATA_P_H

#include "zvdata.h"

#include <QMap>
#include <QTimer>

class ZVDataPrivate
{
    Q_DECLARE_PUBLIC(ZVData)

public:
    ZVDataPrivate(ZVData::Command command, const ZVDataEntryDescriptor *descriptor);
    virtual ~ZVDataPrivate();

    ZVData *q_ptr = nullptr;
    ZVDevice *device = nullptr;
    ZVData::Command command;
    bool loaded = false;
    bool autostore = true;
    QMap<quint16, ZVDataEntry> entries;
    QTimer autostoreTimer;
    const ZVDataEntryDescriptor *descriptor = nullptr;
    ZVDataModel *model = nullptr;
};

#endif // ZVDATA_P_H
