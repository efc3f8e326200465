#ifndef EXVALUE_H
#define EXVALUE_H

#include "rotaviscontract_global.h"

#include <QVariant>

// One setting of a settings store: the value, whether it was changed since it was inserted or
// loaded, and when it was last set, so that a changed copy of a store can be merged back.
class ROTAVISCONTRACT_EXPORT ExValue
{
public:
    enum State { Unchanged = 0, Modified = 1 };

    explicit ExValue(const QVariant &value = QVariant(), State state = Modified);
    ExValue(const ExValue &other) = default;
    ExValue &operator=(const ExValue &other) = default;
    virtual ~ExValue();

    QVariant value() const;
    State state() const;
    // Milliseconds since the epoch.
    qint64 timeStamp() const;

    // Keeps the time stamp.
    void setState(State state);
    // An equal value changes nothing; another one is stored as modified, stamped now.
    void setValue(const QVariant &value);
    // Takes over the other's value and time stamp unless the values are equal and the other's
    // stamp is not later.
    void sync(const ExValue &other);

    bool operator==(const ExValue &other) const;
    bool operator!=(const ExValue &other) const { return !(*this == other); }

private:
    QVariant m_value;
    State m_state;
    qint64 m_timeStamp;
};

#endif // EXVALUE_H
