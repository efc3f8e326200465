/*
 * Implements the first-generation application protocol on SYSPort. Every operation builds a
 * request, runs it through an SYSExchange bound to application packets by exchange(), and checks
 * the reply's size or contents before using it. The identity reads share ApplicationIdentity::read
 * at the base Size. Discovery walks the id range in blocks and fetches each present parameter's
 * current value through getValue. Writes send one address per request, with writeCommand picking
 * the command number for the target.
 */
#include "tycommand.h"
#include "applicationidentity_p.h"
#include "devicelinkguards.h"
#include "tycommand_p.h"

#include <zvcore.h>

namespace {

// A one-byte record: the id has no parameter, and the next record belongs to the next id.
constexpr quint8 AbsentRecord = 0xFF;
// A present record spans PresentRecordSize bytes: this marker, a 2-byte address, then min, max and
// default at 2 bytes each, which gives 1 + 2 + 6 = 9.
constexpr quint8 PresentRecord = 0x00;
constexpr int PresentRecordSize = 9;

// The limits and default of a record are signed when they cannot be an unsigned range.
void readLimits(const QByteArray &record, int &min, int &max, int &def)
{
    using SYSCommandData::uint16At;
    const quint16 rawMin = uint16At(record, 0);
    const quint16 rawMax = uint16At(record, 2);
    const quint16 rawDef = uint16At(record, 4);
    // For example, raw words 0xFF9C and 0x0064 have min > max, so all three are read as signed:
    // -100 to 100. Raw 0 to 0xFFFF stays unsigned, 0 to 65535.
    if (rawMin <= rawMax) {
        min = rawMin;
        max = rawMax;
        def = rawDef;
    } else {
        min = qint16(rawMin);
        max = qint16(rawMax);
        def = qint16(rawDef);
    }
}

} // namespace

namespace ApplicationCommand {

bool writeCommand(TYCommand::StorageTarget target, quint8 &command)
{
    // Any other value, such as a cast integer, falls through to false.
    switch (target) {
    case TYCommand::PrimaryTarget:
        command = WritePrimary;
        return true;
    case TYCommand::SecondaryTarget:
        command = WriteSecondary;
        return true;
    }
    return false;
}

} // namespace ApplicationCommand

using namespace ApplicationCommand;

TYCommand::TYCommand(const QString &portName)
    : SYSPort(portName, 3)
{ }

TYCommand::TYCommand(const SYSPort &port)
    : SYSPort(port)
{ }

TYCommand::~TYCommand() = default;

bool TYCommand::resetDevice(ResetAction action)
{
    // Later generations pass longer code strings here for their extra reset actions.
    return exchange(*this).runReset(action, "RB");
}

bool TYCommand::getApplicationInfo(unsigned short &hardwareMajor, unsigned char &hardwareMinor,
                                   unsigned short &firmwareMajor, unsigned short &firmwareMinor,
                                   unsigned short &firmwarePatch, unsigned short &dataMajor,
                                   unsigned char &dataMinor, CortexSerial &serial)
{
    // A failed exchange or a short reply gives no info, and the outputs are left untouched.
    const auto info = ApplicationIdentity::read(*this, ApplicationIdentity::Size);
    if (!info)
        return false;
    info->assignTo(hardwareMajor, hardwareMinor, firmwareMajor, firmwareMinor, firmwarePatch,
                   dataMajor, dataMinor, serial);
    return true;
}

bool TYCommand::getApplicationInfo(QString &hardware, QString &firmware, QString &data,
                                   QString &uniqueIdentifier)
{
    const auto info = ApplicationIdentity::read(*this, ApplicationIdentity::Size);
    if (!info)
        return false;
    info->assignTexts(hardware, firmware, data, uniqueIdentifier);
    return true;
}

bool TYCommand::getSerial(QString &uniqueIdentifier)
{
    const auto info = ApplicationIdentity::read(*this, ApplicationIdentity::Size);
    if (!info)
        return false;
    uniqueIdentifier = info->uniqueIdentifier();
    return true;
}

// Example: ids 0 to 40 with blockSize 16 are asked as blocks 0–15, 16–31 and 32–40, the last with
// a count of 9. Each request is the start id, big-endian, plus the count.
bool TYCommand::discoverEEPEntries(QList<ZVDataEntry> &entries, unsigned short firstId,
                                   unsigned short lastId, unsigned char blockSize)
{
    entries.clear();
    // A block of no ids would never advance.
    if (blockSize == 0)
        return false;
    SYSExchange application = exchange(*this);
    // Counted in int, so that a last id of 0xFFFF cannot wrap the block start.
    for (int blockStart = firstId; blockStart <= lastId;) {
        const int count = qMin(lastId - blockStart + 1, int(blockSize));
        const QByteArray request = ZVCore::toByteArrayBigEndian(quint16(blockStart)) + char(count);
        QByteArray reply;
        // Every id takes at least one byte, so a reply shorter than count cannot cover the block.
        if (!application.run(Discovery, request, reply) || reply.size() < count)
            return false;

        quint16 id = quint16(blockStart);
        // id advances once per record, absent or present, so records must arrive in id order with
        // none skipped.
        for (int at = 0; at < reply.size(); ++id) {
            const quint8 marker = quint8(reply.at(at));
            if (marker == AbsentRecord) {
                ++at;
                continue;
            }
            // An unknown marker or a present record cut short ends the whole discovery as a
            // failure.
            if (marker != PresentRecord || at + PresentRecordSize > reply.size())
                return false;
            const quint16 address = SYSCommandData::uint16At(reply, at + 1);
            int min, max, def, value;
            readLimits(reply.mid(at + 3, 6), min, max, def);
            // The current value is read as signed exactly when the limits turned out signed.
            if (!getValue(address, value, min < 0))
                return false;
            entries.append(ZVDataEntry(id, address, min, max, def, value));
            at += PresentRecordSize;
        }
        blockStart += count;
    }
    return true;
}

bool TYCommand::discoverEEPEntry(unsigned short id, unsigned short &address, int &min, int &max,
                                 int &def, int &value)
{
    QList<ZVDataEntry> entries;
    // The range holds a single id, so the block size only has to be at least 1. An absent id gives
    // false.
    if (!discoverEEPEntries(entries, id, id, 16))
        return false;
    for (const ZVDataEntry &entry : qAsConst(entries)) {
        if (entry.id() == id) {
            address = entry.address();
            min = entry.min();
            max = entry.max();
            def = entry.def();
            value = entry.value();
            return true;
        }
    }
    return false;
}

bool TYCommand::getValue(unsigned short address, int &value, bool isSigned)
{
    QByteArray reply;
    // The reply is exactly 3 bytes: the 16-bit value, then a status byte that must be 0.
    if (!exchange(*this).runExact(ReadValue, ZVCore::toByteArrayBigEndian(address), 3, reply)
        || reply.at(2) != 0x00) {
        return false;
    }
    const quint16 raw = SYSCommandData::uint16At(reply, 0);
    // Example: raw 0xFFFE gives -2 when signed and 65534 when not.
    value = isSigned ? int(qint16(raw)) : int(raw);
    return true;
}

bool TYCommand::setValue(const ZVDataEntry &entry, StorageTarget target)
{
    // An invalid entry fails without anything being sent.
    return entry.isValid() && setValue(entry.address(), entry.value(), target);
}

bool TYCommand::setValue(unsigned short address, int value, StorageTarget target)
{
    return setValues(QHash<unsigned short, int>{{address, value}}, target);
}

bool TYCommand::setValues(const QList<ZVDataEntry> &entries, StorageTarget target)
{
    QHash<unsigned short, int> values;
    for (const ZVDataEntry &entry : entries) {
        if (!entry.isValid())
            return false;
        // Keyed by address, so a later entry with the same address overwrites the earlier one.
        values.insert(entry.address(), entry.value());
    }
    return setValues(values, target);
}

bool TYCommand::setValues(const QHash<unsigned short, int> &values, StorageTarget target)
{
    SYSExchange application = exchange(*this);
    // QHash order is arbitrary, so the writes go out in no set order. An empty hash returns true
    // without sending.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        quint8 command;
        if (!writeCommand(target, command))
            return false;
        // Request: address, a count byte of 1, then the low 16 bits of the value.
        const QByteArray request = ZVCore::toByteArrayBigEndian(it.key()) + char(0x01)
                + ZVCore::toByteArrayBigEndian(quint16(it.value()));
        if (!application.runAcknowledged(command, request))
            return false;
    }
    return true;
}

bool TYCommand::copyEEP(StorageCopyDirection direction)
{
    char code;
    switch (direction) {
    case CopyDirectionA9:
        code = char(0xA9);
        break;
    case CopyDirectionAA:
        code = char(0xAA);
        break;
    // Any other direction fails without sending.
    default:
        return false;
    }
    // The request is the guard byte followed by the direction code, and the unit must acknowledge
    // it.
    return exchange(*this).runAcknowledged(CopyStores,
                                           QByteArray(1, DeviceLinkGuards::CopyGuard) + code);
}
