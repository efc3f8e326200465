/*
 * Holds one parameter record as a plain, copyable value. modified() compares the chosen value
 * against the stored one, and isValid() tells a record built from data from a default one.
 */
#ifndef TYEEPENTRY_H
#define TYEEPENTRY_H

#include "zvcom_global.h"

// A parameter record as a plain value: limits, default, the value stored on the device and the
// value chosen.
class ZVCOM_EXPORT TYEEPEntry
{
public:
    // Leaves the record invalid, with id and address 0xFFFF; only the other two constructors set
    // m_valid.
    TYEEPEntry() = default;
    TYEEPEntry(unsigned short id, unsigned short address, int min, int max, int def, int value);
    TYEEPEntry(unsigned short id, unsigned short address, int min, int max, int def,
               int originalValue, int value);

    bool isValid() const { return m_valid; }
    unsigned short id() const { return m_id; }
    unsigned short address() const { return m_address; }
    int min() const { return m_min; }
    int max() const { return m_max; }
    int def() const { return m_def; }
    int value() const { return m_value; }
    int originalValue() const { return m_originalValue; }
    // True only while setValue has changed the chosen value without alsoOriginal.
    bool modified() const { return m_value != m_originalValue; }

    void setValue(int value, bool alsoOriginal);

private:
    bool m_valid = false;
    unsigned short m_id = 0xFFFF;
    unsigned short m_address = 0xFFFF;
    int m_min = 0;
    int m_max = 0;
    int m_def = 0;
    int m_originalValue = 0;
    int m_value = 0;
};

#endif // TYEEPENTRY_H
