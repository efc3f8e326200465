#ifndef ZVDATAENTRYDESCRIPTOR_H
#define ZVDATAENTRYDESCRIPTOR_H

#include <QMap>
#include <QString>

struct ZVDataEntryDescriptorEntry
{
    QString name;
    QString longDescription;
};

// The names and long descriptions of a device family's parameters. Each family
// fills its single table in init(), called from its constructor.
class ZVDataEntryDescriptor
{
public:
    ZVDataEntryDescriptor();

    virtual ZVDataEntryDescriptorEntry entry(quint16 id) const;
    // A later record for the same id replaces the earlier one.
    void addDescriptor(quint16 id, const ZVDataEntryDescriptorEntry &entry);

protected:
    virtual void init() = 0;

private:
    QMap<quint16, ZVDataEntryDescriptorEntry> m_entries;
};

#endif // ZVDATAENTRYDESCRIPTOR_H
