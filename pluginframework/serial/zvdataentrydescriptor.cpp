#include "zvdataentrydescriptor.h"

ZVDataEntryDescriptor::ZVDataEntryDescriptor() = default;

ZVDataEntryDescriptorEntry ZVDataEntryDescriptor::entry(quint16 id) const
{
    Q_UNUSED(id)
    return {};
}

void ZVDataEntryDescriptor::addDescriptor(quint16 id, const ZVDataEntryDescriptorEntry &entry)
{
    Q_UNUSED(id)
    Q_UNUSED(entry)
}
