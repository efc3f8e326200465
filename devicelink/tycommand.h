#ifndef TYCOMMAND_H
#define TYCOMMAND_H

#include "sysport.h"
#include "zvdataentry.h"

#include <QHash>
#include <QList>

class CortexSerial;

// The application protocol of the first firmware generation: reset, identity, parameter
// discovery, reads and writes, and the copy between the unit's parameter stores. Later
// generations derive from it. Every operation reports failure only by its result and writes
// its outputs only on success.
class ZVCOM_EXPORT TYCommand : public SYSPort
{
public:
    enum ResetAction { ResetToApplication = 0, ResetToBootloader = 1 };

    // Which write command a value goes with; every caller uses PrimaryTarget.
    enum StorageTarget {
        SecondaryTarget = 0, // command 5
        PrimaryTarget = 1    // command 4
    };

    enum StorageCopyDirection { CopyDirectionA9 = 0, CopyDirectionAA = 1 };

    explicit TYCommand(const QString &portName);
    explicit TYCommand(const SYSPort &port);
    ~TYCommand() override;

    bool resetDevice(ResetAction action);

    bool getApplicationInfo(unsigned short &hardwareMajor, unsigned char &hardwareMinor,
                            unsigned short &firmwareMajor, unsigned short &firmwareMinor,
                            unsigned short &firmwarePatch, unsigned short &dataMajor,
                            unsigned char &dataMinor, CortexSerial &serial);
    bool getApplicationInfo(QString &hardware, QString &firmware, QString &data,
                            QString &uniqueIdentifier);
    virtual bool getSerial(QString &uniqueIdentifier);

    // Fills entries with the parameters from firstId to lastId, asking blockSize ids at a
    // time (1 to 255; 0 fails without sending). A failure leaves the entries found so far.
    virtual bool discoverEEPEntries(QList<ZVDataEntry> &entries, unsigned short firstId,
                                    unsigned short lastId, unsigned char blockSize);
    bool discoverEEPEntry(unsigned short id, unsigned short &address, int &min, int &max, int &def,
                          int &value);

    bool getValue(unsigned short address, int &value, bool isSigned);

    bool setValue(const ZVDataEntry &entry, StorageTarget target);
    bool setValue(unsigned short address, int value, StorageTarget target);
    // Writes each entry's current value; of two entries with one address the later one wins.
    bool setValues(const QList<ZVDataEntry> &entries, StorageTarget target);
    // Writes the low 16 bits of each value at its address. Not atomic: a failure leaves the
    // values written before it.
    virtual bool setValues(const QHash<unsigned short, int> &values, StorageTarget target);

    bool copyEEP(StorageCopyDirection direction);
};

#endif // TYCOMMAND_H
