/*
 * Builds parameter records. The six-argument constructor passes one value as both original and
 * chosen, so a new record is valid and starts unmodified.
 */
#include "tyeepentry.h"

TYEEPEntry::TYEEPEntry(unsigned short id, unsigned short address, int min, int max, int def,
                       int value)
    : TYEEPEntry(id, address, min, max, def, value, value)
{ }

TYEEPEntry::TYEEPEntry(unsigned short id, unsigned short address, int min, int max, int def,
                       int originalValue, int value)
    : m_valid(true)
    , m_id(id)
    , m_address(address)
    , m_min(min)
    , m_max(max)
    , m_def(def)
    , m_originalValue(originalValue)
    , m_value(value)
{ }

// With alsoOriginal set, modified() reports false again after the call.
void TYEEPEntry::setValue(int value, bool alsoOriginal)
{
    m_value = value;
    if (alsoOriginal)
        m_originalValue = value;
}
