#ifndef ZVDATAENTRY_H
#define ZVDATAENTRY_H

#include "zvcom_global.h"

#include <QObject>
#include <QSharedDataPointer>

class ZVDataEntryPrivate;

// One device parameter: its limits, its default, the value stored on the device (original) and
// the value the user chose (current). An implicitly shared value: copies share one record until
// one of them is changed. A default-constructed entry is invalid.
class ZVCOM_EXPORT ZVDataEntry : public QObject
{
    Q_OBJECT

public:
    enum ValueSelection { CurrentValue = 1, OriginalValue = 2 };
    Q_DECLARE_FLAGS(ValueSelections, ValueSelection)
    Q_FLAG(ValueSelections)

    ZVDataEntry();
    explicit ZVDataEntry(unsigned short id);
    ZVDataEntry(unsigned short id, unsigned short address, int min, int max, int def, int value);
    ZVDataEntry(unsigned short id, unsigned short address, int min, int max, int def, int value,
                int originalValue);
    ZVDataEntry(const ZVDataEntry &other);
    ZVDataEntry &operator=(const ZVDataEntry &other);
    ~ZVDataEntry() override;

    bool isValid() const;
    // The user's value differs from the one stored on the device.
    bool isModified() const;

    unsigned short id() const;
    unsigned short address() const;
    int min() const;
    int max() const;
    int def() const;
    // The original value for OriginalValue, the current value for any other selection.
    int value(ValueSelection selection = CurrentValue) const;

public slots:
    void setAddress(unsigned short address);
    void setMin(int min);
    void setMax(int max);
    void setDef(int def);
    void setValue(int value, ZVDataEntry::ValueSelections selection = CurrentValue);

private:
    QSharedDataPointer<ZVDataEntryPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZVDataEntry::ValueSelections)

#endif // ZVDATAENTRY_H
