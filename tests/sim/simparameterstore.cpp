/*
 * Keeps the parameter table ordered by id and two value stores keyed by address that hold the same
 * addresses, since load fills both and the setters change only addresses already there.
 */
#include "simparameterstore.h"

void SimParameterStore::load(const QList<SimParameter> &parameters)
{
    m_table.clear();
    m_working.clear();
    for (const SimParameter &parameter : parameters) {
        m_table.insert(parameter.id, parameter);
        // Parameters sharing an address leave the value of the one listed last.
        m_working.insert(parameter.address, quint16(parameter.value));
    }
    m_spare = m_working;
}

void SimParameterStore::restoreDefaults()
{
    // Only the working store takes the defaults; where ids share an address, the highest id's
    // default wins.
    for (const SimParameter &parameter : qAsConst(m_table))
        m_working.insert(parameter.address, quint16(parameter.def));
}

const SimParameter *SimParameterStore::byId(quint16 id) const
{
    const auto it = m_table.constFind(id);
    return it == m_table.constEnd() ? nullptr : &it.value();
}

QList<SimParameter> SimParameterStore::fromId(quint16 first, int count) const
{
    QList<SimParameter> parameters;
    // Starts at the first id not below first; ids 8, 10, 12, 15 with fromId(9, 2) give 10 and 12,
    // with values from the working store.
    for (auto it = m_table.lowerBound(first); it != m_table.constEnd() && parameters.size() < count;
         ++it) {
        SimParameter parameter = it.value();
        parameter.value = m_working.value(parameter.address);
        parameters.append(parameter);
    }
    return parameters;
}

bool SimParameterStore::setValue(quint16 address, quint16 value)
{
    if (!contains(address))
        return false;
    m_working.insert(address, value);
    return true;
}

bool SimParameterStore::setSpareValue(quint16 address, quint16 value)
{
    if (!contains(address))
        return false;
    m_spare.insert(address, value);
    return true;
}

void SimParameterStore::copy(Copy direction)
{
    if (direction == Copy::SpareToWorking)
        m_working = m_spare;
    else
        m_spare = m_working;
}
