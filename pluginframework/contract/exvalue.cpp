/*
 * A variant value with a state and the millisecond time of its last change. setValue marks a real
 * change as Modified with a new time stamp. sync copies another value when it differs or is newer.
 * Equality compares value, state and time stamp together.
 */
#include "exvalue.h"

#include <QDateTime>

ExValue::ExValue(const QVariant &value, State state)
    : m_value(value)
    , m_state(state)
    , m_timeStamp(QDateTime::currentMSecsSinceEpoch())
{ }

ExValue::~ExValue() = default;

QVariant ExValue::value() const
{
    return m_value;
}

ExValue::State ExValue::state() const
{
    return m_state;
}

qint64 ExValue::timeStamp() const
{
    return m_timeStamp;
}

// Changes only the state; the value and time stamp stay.
void ExValue::setState(State state)
{
    m_state = state;
}

void ExValue::setValue(const QVariant &value)
{
    // Setting an equal value changes nothing, not even the state or the time stamp.
    if (value == m_value)
        return;
    m_value = value;
    m_state = Modified;
    m_timeStamp = QDateTime::currentMSecsSinceEpoch();
}

void ExValue::sync(const ExValue &other)
{
    // A differing value is copied even if it is older. An equal value stamped later still brings
    // its stamp and marks the value Modified.
    if (other.m_value == m_value && other.m_timeStamp <= m_timeStamp)
        return;
    m_value = other.m_value;
    m_timeStamp = other.m_timeStamp;
    m_state = Modified;
}

bool ExValue::operator==(const ExValue &other) const
{
    return m_value == other.m_value && m_state == other.m_state && m_timeStamp == other.m_timeStamp;
}
