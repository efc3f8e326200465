#include "zvdata.h"

#include "zvdata_p.h"
#include "zvdatamodel.h"
#include "zvdevice.h"

ZVDataPrivate::ZVDataPrivate(ZVData::Command command, const ZVDataEntryDescriptor *descriptor)
    : command(command)
    , descriptor(descriptor)
{ }

ZVDataPrivate::~ZVDataPrivate() = default;

ZVData::ZVData(ZVDevice *device, Command command, const ZVDataEntryDescriptor *descriptor)
    : ZVData(*new ZVDataPrivate(command, descriptor), device)
{ }

ZVData::ZVData(ZVDataPrivate &dd, ZVDevice *device)
    : QObject(device)
    , d_ptr(&dd)
{
    Q_D(ZVData);
    d->q_ptr = this;
    d->device = device;
    d->model = new ZVDataModel(this);
}

ZVData::~ZVData() = default;

ZVDevice *ZVData::device() const
{
    return d_func()->device;
}

ZVDataModel *ZVData::model() const
{
    return d_func()->model;
}

bool ZVData::isLoaded() const
{
    return d_func()->loaded;
}

int ZVData::pendingEntryCount() const
{
    return 0;
}

ZVDataEntry ZVData::entryById(quint16 id) const
{
    Q_UNUSED(id)
    return {};
}

QList<ZVDataEntry> ZVData::allEntries() const
{
    return {};
}

ZVDataEntryDescriptorEntry ZVData::describe(quint16 id) const
{
    Q_UNUSED(id)
    return {};
}

bool ZVData::setValue(quint16 id, qint32 value)
{
    return setValues({{id, value}});
}

bool ZVData::setValues(const QMap<quint16, qint32> &values)
{
    Q_UNUSED(values)
    return false;
}

void ZVData::setAutostore(bool autostore)
{
    Q_UNUSED(autostore)
}

void ZVData::reload(quint16 idFrom, quint16 idTo, int idIncrement, bool showProgress)
{
    Q_UNUSED(idFrom)
    Q_UNUSED(idTo)
    Q_UNUSED(idIncrement)
    Q_UNUSED(showProgress)
}

void ZVData::undoPendingEntries()
{ }

void ZVData::writePendingEntries()
{ }

bool ZVData::solveConstrains()
{
    return false;
}
