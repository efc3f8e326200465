#ifndef SIMPARAMETERSTORE_H
#define SIMPARAMETERSTORE_H

#include "simprofile.h"

#include <QHash>

// The unit's parameter memory: the table it reports, and two stores of
// values by address. Writes with command 4 and every read use the working
// store; command 5 writes the spare one, and the copy command moves all
// values between them.
class SimParameterStore
{
public:
    enum class Copy {
        SpareToWorking, // code 0xA9
        WorkingToSpare, // code 0xAA
    };

    void load(const QList<SimParameter> &parameters);
    void restoreDefaults();

    const SimParameter *byId(quint16 id) const;
    // Up to count parameters with ids from first on, ascending.
    QList<SimParameter> fromId(quint16 first, int count) const;

    bool contains(quint16 address) const { return m_working.contains(address); }
    quint16 value(quint16 address) const { return m_working.value(address); }
    quint16 spareValue(quint16 address) const { return m_spare.value(address); }
    // False, changing nothing, for an address the unit does not have.
    bool setValue(quint16 address, quint16 value);
    bool setSpareValue(quint16 address, quint16 value);
    void copy(Copy direction);

private:
    QMap<quint16, SimParameter> m_table;
    QHash<quint16, quint16> m_working;
    QHash<quint16, quint16> m_spare;
};

#endif // SIMPARAMETERSTORE_H
