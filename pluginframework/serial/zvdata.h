#ifndef ZVDATA_H
#define ZVDATA_H

#include "zvdataentrydescriptor.h"

#include <zvdataentry.h>

#include <QList>
#include <QMap>
#include <QObject>

class ZVDataModel;
class ZVDataPrivate;
class ZVDevice;

// A device's parameter memory: every record the unit reported, keyed by id, with
// the value on the unit and the value the user chose. Changed values stay pending
// until written, by autostore 1000 ms after the last change or on request.
class ZVData : public QObject
{
    Q_OBJECT

public:
    enum Command { CommandV1 = 0, CommandV2 = 1, CommandV3 = 2, CommandV4 = 3, CommandV5 = 4 };
    Q_ENUM(Command)

    // The device owns the data set; the name table may be null.
    ZVData(ZVDevice *device, Command command, const ZVDataEntryDescriptor *descriptor);
    ~ZVData() override;

    ZVDataModel *model() const;
    bool isLoaded() const;
    int pendingEntryCount() const;
    ZVDataEntry entryById(quint16 id) const;
    QList<ZVDataEntry> allEntries() const;
    ZVDataEntryDescriptorEntry describe(quint16 id) const;

    bool setValue(quint16 id, qint32 value);
    bool setValues(const QMap<quint16, qint32> &values);

signals:
    void entryDefinitionChanged(const ZVDataEntry &entry);
    void entryChanged(const ZVDataEntry &entry);
    void pendingEntryCountChanged(int count);
    void progressViewUpdated(quint8 level);
    void dataUpdateFinished();
    // A value was set or undone, not written. A read or a write reports entryChanged
    // instead, so that each change is shown once.
    void entryPendingChanged(const ZVDataEntry &entry);

public slots:
    void setAutostore(bool autostore);
    void reload(quint16 idFrom, quint16 idTo, int idIncrement = 16, bool showProgress = true);
    void undoPendingEntries();
    void writePendingEntries();
    // Family hook for dependent values: corrects them with setValue() and returns true,
    // or returns false when nothing needed a correction.
    virtual bool solveConstrains();

protected:
    ZVData(ZVDataPrivate &dd, ZVDevice *device);
    ZVDevice *device() const;

    QScopedPointer<ZVDataPrivate> d_ptr;

private:
    // The model reads the entries by row.
    friend class ZVDataModel;

    Q_DECLARE_PRIVATE(ZVData)
};

#endif // ZVDATA_H
