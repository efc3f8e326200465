#ifndef ZVDATA_P_H
#define ZVDATA_P_H

#include "zvdata.h"
#include "zvdatamodel.h"

#include <QMap>
#include <QScopedPointer>
#include <QTimer>

#include <memory>

class TYCommand;

class ZVDataPrivate
{
    Q_DECLARE_PUBLIC(ZVData)

public:
    ZVDataPrivate(ZVData::Command command, const ZVDataEntryDescriptor *descriptor);
    virtual ~ZVDataPrivate();

    // The command set of the data set's generation on the device's port; null for a
    // generation outside the table.
    std::unique_ptr<TYCommand> commandSet() const;
    // One block of records from next on: false when the read failed.
    bool readBlock(int next, quint16 idTo, int idIncrement, QList<ZVDataEntry> &block) const;
    // Takes a record read from the unit. Outside a model reset the model hears of the
    // row at once, so a bound view stays right while a read without progress runs.
    void storeReadEntry(const ZVDataEntry &entry, bool modelResetting);
    QList<ZVDataEntry> pendingEntries() const;
    ZVDataEntry entryAt(int row) const;
    int rowOf(quint16 id) const;

    ZVData *q_ptr = nullptr;
    ZVDevice *device = nullptr;
    ZVData::Command command;
    bool loaded = false;
    bool autostore = true;
    QMap<quint16, ZVDataEntry> entries;
    QTimer autostoreTimer;
    const ZVDataEntryDescriptor *descriptor = nullptr;
    QScopedPointer<ZVDataModel> model;
};

#endif // ZVDATA_P_H
