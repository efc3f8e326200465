/*
 * Holds a device's parameter records in a map keyed by id. reload reads them block by block from
 * the unit; setValues changes them, and writePendingEntries writes them back. ZVDataPrivate picks
 * the TYCommand generation for the device's port and keeps the map in id order, which is also the
 * row order of ZVDataModel. Changes stay pending until the single-shot autostore timer or a direct
 * call writes them. A complete reload must set loaded before changes or writes are taken. Calls
 * that can run events hold a RotavisDeviceScope and stop once the device is ejected.
 */
#include "zvdata.h"

#include "zvdata_p.h"
#include "zvdatamodel.h"
#include "zvdevice.h"
#include "zvmessageview.h"

#include <rotavisdevicescope.h>
#include <tycommandv5.h>

#include <QScopedPointer>

#include <iterator>

namespace {

constexpr int AutostoreDelayMs = 1000;
// Generations 1 to 4 ask for at most this many ids per discovery request.
constexpr unsigned char DiscoveryBlockSize = 16;

// 100 once next has passed idTo; beyond it for the last block, as the panel's callers expect.
int progressLevel(int idFrom, int idTo, int next)
{
    // For example, idFrom 0, idTo 100 and next 32 give 100 - 68*100/100 = 32; next 112 gives 112,
    // which reload clamps for the panel.
    if (idFrom >= idTo)
        return 100;
    return 100 - (idTo - next) * 100 / (idTo - idFrom);
}

} // namespace

ZVDataPrivate::ZVDataPrivate(ZVData::Command command, const ZVDataEntryDescriptor *descriptor)
    : command(command)
    , descriptor(descriptor)
{ }

ZVDataPrivate::~ZVDataPrivate() = default;

// Each call builds a new command set on the device's port handle; the switch names every Command
// value, so null comes only from a value outside the enum.
std::unique_ptr<TYCommand> ZVDataPrivate::commandSet() const
{
    const SYSPort &port = device->port();
    switch (command) {
    case ZVData::CommandV1:
        return std::make_unique<TYCommand>(port);
    case ZVData::CommandV2:
        return std::make_unique<TYCommandV2>(port);
    case ZVData::CommandV3:
        return std::make_unique<TYCommandV3>(port);
    case ZVData::CommandV4:
        return std::make_unique<TYCommandV4>(port);
    case ZVData::CommandV5:
        return std::make_unique<TYCommandV5>(port);
    }
    return nullptr;
}

// The fifth generation gets the whole remaining range and the step, and decides itself how many
// records come back. Older generations read a fixed window: next 32 with step 16 asks for ids 32
// to 47.
bool ZVDataPrivate::readBlock(int next, quint16 idTo, int idIncrement,
                              QList<ZVDataEntry> &block) const
{
    const std::unique_ptr<TYCommand> commands = commandSet();
    if (!commands)
        return false;
    if (command == ZVData::CommandV5)
        return commands->discoverEEPEntries(block, quint16(next), idTo, quint8(idIncrement));
    // Every generation before the fifth reads through the first generation's discovery.
    return commands->TYCommand::discoverEEPEntries(
            block, quint16(next), quint16(next + idIncrement - 1), DiscoveryBlockSize);
}

// During a reset, or for an id already present, the record only replaces the old one; outside a
// reset a known id then signals dataChanged across its row.
void ZVDataPrivate::storeReadEntry(const ZVDataEntry &entry, bool modelResetting)
{
    const bool known = entries.contains(entry.id());
    if (modelResetting || known) {
        entries.insert(entry.id(), entry);
        if (!modelResetting) {
            const int row = rowOf(entry.id());
            emit model->dataChanged(model->index(row, 0),
                                    model->index(row, model->columnCount() - 1));
        }
        return;
    }
    // The row is the count of ids below the new one: with ids 10, 20 and 30, id 25 lands at row 2.
    const auto position = entries.lowerBound(entry.id());
    const int row = int(std::distance(entries.begin(), position));
    model->beginInsertRows(QModelIndex(), row, row);
    // Inserting at the lower-bound hint keeps the map position equal to the row announced to the
    // model.
    entries.insert(position, entry.id(), entry);
    model->endInsertRows();
}

QList<ZVDataEntry> ZVDataPrivate::pendingEntries() const
{
    // Collected in id order from the map.
    QList<ZVDataEntry> pending;
    for (const ZVDataEntry &entry : entries) {
        if (entry.isModified())
            pending.append(entry);
    }
    return pending;
}

ZVDataEntry ZVDataPrivate::entryAt(int row) const
{
    // Walks the map from its start, so the cost grows with the row; the row must be below the
    // entry count.
    return *std::next(entries.cbegin(), row);
}

int ZVDataPrivate::rowOf(quint16 id) const
{
    // For an id that is absent this gives the entry count.
    return int(std::distance(entries.cbegin(), entries.constFind(id)));
}

ZVData::ZVData(ZVDevice *device, Command command, const ZVDataEntryDescriptor *descriptor)
    : ZVData(*new ZVDataPrivate(command, descriptor), device)
{ }

// Subclasses pass their own private object; ZVDataPrivate's virtual destructor lets d_ptr delete
// it whole.
ZVData::ZVData(ZVDataPrivate &dd, ZVDevice *device)
    : QObject(device)
    , d_ptr(&dd)
{
    Q_D(ZVData);
    d->q_ptr = this;
    d->device = device;
    d->model.reset(new ZVDataModel(this));
    // Single-shot, so each start schedules one write.
    d->autostoreTimer.setSingleShot(true);
    // A coarse timer may fire early; the write is due 1000 ms after the last change.
    d->autostoreTimer.setTimerType(Qt::PreciseTimer);
    d->autostoreTimer.setInterval(AutostoreDelayMs);
    connect(&d->autostoreTimer, &QTimer::timeout, this, &ZVData::writePendingEntries);
}

ZVData::~ZVData() = default;

ZVDevice *ZVData::device() const
{
    return d_func()->device;
}

ZVDataModel *ZVData::model() const
{
    return d_func()->model.data();
}

bool ZVData::isLoaded() const
{
    return d_func()->loaded;
}

int ZVData::pendingEntryCount() const
{
    Q_D(const ZVData);
    return int(std::count_if(d->entries.cbegin(), d->entries.cend(),
                             [](const ZVDataEntry &entry) { return entry.isModified(); }));
}

ZVDataEntry ZVData::entryById(quint16 id) const
{
    return d_func()->entries.value(id);
}

QList<ZVDataEntry> ZVData::allEntries() const
{
    return d_func()->entries.values();
}

ZVDataEntryDescriptorEntry ZVData::describe(quint16 id) const
{
    Q_D(const ZVData);
    return d->descriptor ? d->descriptor->entry(id) : ZVDataEntryDescriptorEntry();
}

bool ZVData::setValue(quint16 id, qint32 value)
{
    return setValues({{id, value}});
}

// Stops the timer first, so a write cannot fire half-way through the change. Returns false before
// a complete load. Unknown ids show an error and are skipped, which still returns true; values
// equal to the current one change nothing.
bool ZVData::setValues(const QMap<quint16, qint32> &values)
{
    Q_D(ZVData);
    d->autostoreTimer.stop();
    if (!d->loaded)
        return false;

    // The error panel lets events run: when the device is ejected meanwhile, nothing more
    // is taken.
    const RotavisDeviceScope scope(d->device);
    QList<ZVDataEntry> changed;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const auto entry = d->entries.find(value.key());
        if (entry == d->entries.end()) {
            d->device->showError(tr("Problem while writing data"),
                                 tr("An error occured when trying to write a setting to the "
                                    "device.\n Parameter with Id %1 does not exist!")
                                         .arg(value.key()));
            if (scope.ejected())
                return false;
            continue;
        }
        if (entry->value(ZVDataEntry::CurrentValue) == value.value())
            continue;
        entry->setValue(value.value(), ZVDataEntry::CurrentValue);
        changed.append(*entry);
    }
    // Signalled only after the loop, so receivers see every new value already set.
    for (const ZVDataEntry &entry : qAsConst(changed))
        emit entryPendingChanged(entry);
    // Emitted even when no value changed.
    emit pendingEntryCountChanged(pendingEntryCount());

    // A hook that corrected something has run a nested pass, which started the timer.
    if (!solveConstrains() && d->autostore && pendingEntryCount() > 0)
        d->autostoreTimer.start();
    return true;
}

void ZVData::setAutostore(bool autostore)
{
    Q_D(ZVData);
    d->autostoreTimer.stop();
    d->autostore = autostore;
    if (autostore && pendingEntryCount() > 0)
        d->autostoreTimer.start();
}

void ZVData::reload(quint16 idFrom, quint16 idTo, int idIncrement, bool showProgress)
{
    Q_D(ZVData);
    // A step below one would never get past idTo.
    const int step = qMax(1, idIncrement);
    // The progress panel and the signals below let events run: when the device is ejected
    // among them, the read ends where it stands.
    const RotavisDeviceScope scope(d->device);

    QScopedPointer<ZVMessageView, QScopedPointerDeleteLater> panel;
    if (showProgress) {
        panel.reset(new ZVMessageView(d->device, ZVMessageView::Progress));
        panel->setHeader(tr("Collecting Information"));
        panel->setCurrentTask(tr("Reading data from device..."));
        panel->setDescription(tr("Reading setup data - please wait.\nThis Window will be closed "
                                 "automatically when finished."));
        panel->resetProgress();
        if (scope.ejected())
            return;
    }
    // While the read runs, setValues and writePendingEntries refuse to act.
    d->loaded = false;
    // Only with the progress panel are the old entries dropped inside a model reset; without it,
    // read records merge into the existing map row by row.
    if (showProgress) {
        d->model->beginResetModel();
        d->entries.clear();
        d->device->overrideView(panel.data());
    }

    bool complete = true;
    // Counted in int, so that an idTo of 0xFFFF cannot wrap next.
    int next = idFrom;
    do {
        QList<ZVDataEntry> block;
        if (!d->readBlock(next, idTo, step, block)) {
            complete = false;
            break;
        }
        // The fifth generation goes on after the last id it returned: a block ending at id 57
        // gives next 58. An empty block falls back to adding the step.
        if (d->command == CommandV5 && !block.isEmpty())
            next = block.last().id() + 1;
        else
            next += step;
        for (const ZVDataEntry &entry : qAsConst(block)) {
            d->storeReadEntry(entry, showProgress);
            emit entryDefinitionChanged(entry);
            emit entryChanged(entry);
        }

        const int level = progressLevel(idFrom, idTo, next);
        if (panel)
            panel->setProgress(qMin(level, 100));
        emit progressViewUpdated(quint8(level));
        if (scope.ejected()) {
            complete = false;
            break;
        }
    } while (next <= idTo);

    // An ejected device stays ejected.
    if (d->device->currentState() != RotavisDevice::Ejected)
        d->device->setState(RotavisDevice::Ready);
    // Only a complete read reports the pending count and the end of the update, and marks the data
    // as loaded.
    if (complete) {
        emit pendingEntryCountChanged(pendingEntryCount());
        emit dataUpdateFinished();
        d->loaded = true;
    }
    // Also after a failed read: the model and the page stack must not stay on a read that
    // has ended.
    if (showProgress) {
        d->model->endResetModel();
        if (!scope.ejected())
            d->device->withdrawView(panel.data());
    }
    if (!complete)
        d->device->ejectDevice();
}

// Sets the original value of each pending entry as its current value through setValues. That call
// emits entryPendingChanged and refuses before a complete load.
void ZVData::undoPendingEntries()
{
    Q_D(ZVData);
    d->autostoreTimer.stop();
    QMap<quint16, qint32> storedValues;
    for (const ZVDataEntry &entry : d->pendingEntries())
        storedValues.insert(entry.id(), entry.value(ZVDataEntry::OriginalValue));
    setValues(storedValues);
}

void ZVData::writePendingEntries()
{
    Q_D(ZVData);
    // An ejected unit is sent nothing more, not even by the autostore timer of a device that
    // an operation still holds.
    if (!d->loaded || d->device->currentState() == RotavisDevice::Ejected)
        return;
    const QList<ZVDataEntry> pending = d->pendingEntries();
    if (pending.isEmpty())
        return;

    // The error panel lets events run.
    const RotavisDeviceScope scope(d->device);
    // One command set serves the whole write of every pending entry at the primary target.
    const std::unique_ptr<TYCommand> commands = d->commandSet();
    if (!commands || !commands->setValues(pending, TYCommand::PrimaryTarget)) {
        d->device->showError(tr("Problem while writing data"),
                             tr("A permanent error occured while trying to write data to the "
                                "device.\nPlease check all connections and try again or contact "
                                "service."));
        // After a failed write the entries stay pending, and the timer is not started again.
        return;
    }
    for (ZVDataEntry entry : pending) {
        // After a successful write, the current and the original value both take the written
        // value.
        entry.setValue(entry.value(), ZVDataEntry::CurrentValue | ZVDataEntry::OriginalValue);
        d->entries.insert(entry.id(), entry);
        const int row = d->rowOf(entry.id());
        // Only the columns from name to description are reported as changed.
        emit d->model->dataChanged(d->model->index(row, ZVDataModel::NameColumn),
                                   d->model->index(row, ZVDataModel::DescriptionColumn));
        emit entryChanged(entry);
    }
    emit pendingEntryCountChanged(pendingEntryCount());
}

bool ZVData::solveConstrains()
{
    // The base data set corrects nothing, so setValues always goes on to start the autostore
    // timer.
    return false;
}
