/*
 * Stores a family's parameter names and descriptions by id; an unknown id gives an empty record.
 */
#include "zvdataentrydescriptor.h"

ZVDataEntryDescriptor::ZVDataEntryDescriptor() = default;

ZVDataEntryDescriptorEntry ZVDataEntryDescriptor::entry(quint16 id) const
{
    return m_entries.value(id);
}

void ZVDataEntryDescriptor::addDescriptor(quint16 id, const ZVDataEntryDescriptorEntry &entry)
{
    m_entries.insert(id, entry);
}
