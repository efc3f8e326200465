/*
 * Implements an implicitly shared parameter entry whose record is copied only when a setter writes
 * to it. Every default-constructed entry points at one static record. Validity is decided by
 * comparing against that record's address, so an entry built with an id is valid even if all its
 * fields are zero.
 */
#include "zvdataentry.h"

class ZVDataEntryPrivate : public QSharedData
{
public:
    unsigned short id = 0;
    unsigned short address = 0;
    int min = 0;
    int max = 0;
    int def = 0;
    int currentValue = 0;
    int originalValue = 0;
};

namespace {

// Shared by every invalid entry; its own reference keeps it from being freed.
ZVDataEntryPrivate *nullRecord()
{
    // The extra reference taken at construction keeps the count above zero, so QSharedDataPointer
    // never deletes the static record when entries release it.
    struct NullRecord : ZVDataEntryPrivate
    {
        NullRecord() { ref.ref(); }
    };
    static NullRecord record;
    return &record;
}

} // namespace

ZVDataEntry::ZVDataEntry()
    : d(nullRecord())
{ }

ZVDataEntry::ZVDataEntry(unsigned short id)
    : d(new ZVDataEntryPrivate)
{
    d->id = id;
}

ZVDataEntry::ZVDataEntry(unsigned short id, unsigned short address, int min, int max, int def,
                         int value)
    : ZVDataEntry(id, address, min, max, def, value, value)
{ }

// The current value comes before the original one here, the reverse of TYEEPEntry's constructor
// order.
ZVDataEntry::ZVDataEntry(unsigned short id, unsigned short address, int min, int max, int def,
                         int value, int originalValue)
    : d(new ZVDataEntryPrivate)
{
    d->id = id;
    d->address = address;
    d->min = min;
    d->max = max;
    d->def = def;
    d->currentValue = value;
    d->originalValue = originalValue;
}

// Copies share the record. The QObject base is built fresh, since QObject itself cannot be copied.
ZVDataEntry::ZVDataEntry(const ZVDataEntry &other)
    : QObject()
    , d(other.d)
{ }

ZVDataEntry &ZVDataEntry::operator=(const ZVDataEntry &other)
{
    d = other.d;
    return *this;
}

ZVDataEntry::~ZVDataEntry() = default;

bool ZVDataEntry::isValid() const
{
    return d.constData() != nullRecord();
}

bool ZVDataEntry::isModified() const
{
    return d->currentValue != d->originalValue;
}

unsigned short ZVDataEntry::id() const
{
    return d->id;
}

unsigned short ZVDataEntry::address() const
{
    return d->address;
}

int ZVDataEntry::min() const
{
    return d->min;
}

int ZVDataEntry::max() const
{
    return d->max;
}

int ZVDataEntry::def() const
{
    return d->def;
}

int ZVDataEntry::value(ValueSelection selection) const
{
    return selection == OriginalValue ? d->originalValue : d->currentValue;
}

// Writing through d detaches. A setter called on an invalid entry therefore gives it a private
// record, and isValid then reports true.
void ZVDataEntry::setAddress(unsigned short address)
{
    d->address = address;
}

void ZVDataEntry::setMin(int min)
{
    d->min = min;
}

void ZVDataEntry::setMax(int max)
{
    d->max = max;
}

void ZVDataEntry::setDef(int def)
{
    d->def = def;
}

void ZVDataEntry::setValue(int value, ValueSelections selection)
{
    // Like every setter, it gives the entry a record of its own, even when nothing is selected.
    d.detach();
    if (selection.testFlag(CurrentValue))
        d->currentValue = value;
    if (selection.testFlag(OriginalValue))
        d->originalValue = value;
}
