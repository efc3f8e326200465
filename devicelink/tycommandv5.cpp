/*
 * Implements the fifth-generation commands. Discovery fetches self-describing records in one
 * request. Menu operations share one command number and differ by a sub-code byte. The spectrum,
 * log and debug reads accept any reply of at least their minimum size.
 */
#include "tycommandv5.h"
#include "tycommand_p.h"

#include <zvcore.h>

using namespace ApplicationCommand;

namespace {

// The first byte of every Menu request.
enum MenuCode : char {
    EnterMenu = 0,
    Status = 1,
    StickControl = 2,
    GetPreset = 3,
    SetPreset = 4,
    ResetMenuPoint = 5
};

// A discovery record holds id, min, max, default and value, each 2 bytes.
constexpr int RecordSize = 10;
constexpr int DebugValueSize = 4;

QByteArray menuRequest(MenuCode code, TYCommandV5::MenuPoint menuPoint)
{
    // Both parts of the menu point are truncated to one byte each.
    return QByteArray(1, code) + char(menuPoint.first) + char(menuPoint.second);
}

// Limits, default and value are signed exactly when the minimum is negative.
ZVDataEntry entryOf(const QByteArray &record)
{
    using SYSCommandData::uint16At;
    const unsigned short id = uint16At(record, 0);
    const int min = qint16(uint16At(record, 2));
    const auto number = [&record, min](int offset) {
        const quint16 raw = uint16At(record, offset);
        return min < 0 ? int(qint16(raw)) : int(raw);
    };
    // The id also serves as the address. For example, raw min 0xFFF6 is -10, so max, default and
    // value are read as signed too.
    return ZVDataEntry(id, id, min, number(4), number(6), number(8));
}

} // namespace

TYCommandV5::TYCommandV5(const QString &portName)
    : TYCommandV4(portName)
{ }

TYCommandV5::TYCommandV5(const SYSPort &port)
    : TYCommandV4(port)
{ }

TYCommandV5::~TYCommandV5() = default;

bool TYCommandV5::discoverEEPEntries(QList<ZVDataEntry> &entries, unsigned short firstId,
                                     unsigned short lastId, unsigned char count)
{
    entries.clear();
    // One request carrying the caller's count, with no check for 0.
    const QByteArray request = ZVCore::toByteArrayBigEndian(firstId) + char(count);
    QByteArray reply;
    if (!exchange(*this).runAtLeast(Discovery, request, 1, reply))
        return false;
    // A trailing partial record is ignored. A reply shorter than one record yields no entries but
    // still returns true.
    for (int at = 0; at + RecordSize <= reply.size(); at += RecordSize) {
        const ZVDataEntry entry = entryOf(reply.mid(at, RecordSize));
        // Records beyond lastId are dropped.
        if (entry.id() <= lastId)
            entries.append(entry);
    }
    return true;
}

bool TYCommandV5::sendEnterMenu(MenuPoint menuPoint)
{
    return exchange(*this).runAcknowledged(Menu, menuRequest(EnterMenu, menuPoint));
}

bool TYCommandV5::sendExitMenu()
{
    // Leaving the menu is entering menu point (0, 0).
    return sendEnterMenu(MenuPoint(0, 0));
}

bool TYCommandV5::getStatus(QByteArray &status)
{
    return exchange(*this).runAtLeast(Menu, QByteArray(1, Status), 1, status);
}

bool TYCommandV5::sendStickControl(unsigned char channel, short value)
{
    // The low 16 bits of value, big-endian.
    const QByteArray request = QByteArray(1, StickControl) + char(channel)
            + ZVCore::toByteArrayBigEndian(quint16(value));
    return exchange(*this).runAcknowledged(Menu, request);
}

bool TYCommandV5::sendGetPresetMenuCommand(MenuPoint menuPoint, unsigned char &value)
{
    QByteArray reply;
    if (!exchange(*this).runAtLeast(Menu, menuRequest(GetPreset, menuPoint), 1, reply))
        return false;
    // Only the first byte of the reply is used.
    value = quint8(reply.at(0));
    return true;
}

bool TYCommandV5::sendSetPresetMenuCommand(MenuPoint menuPoint, unsigned char value)
{
    return exchange(*this).runAcknowledged(Menu, menuRequest(SetPreset, menuPoint) + char(value));
}

bool TYCommandV5::sendResetMenuCommand(MenuPoint menuPoint)
{
    return exchange(*this).runAcknowledged(Menu, menuRequest(ResetMenuPoint, menuPoint));
}

bool TYCommandV5::getFFt(QByteArray &samples, FftAxis axis)
{
    return exchange(*this).runAtLeast(Spectrum, QByteArray(1, char(axis)), 1, samples);
}

bool TYCommandV5::getLogData(QByteArray &log)
{
    return exchange(*this).runAtLeast(Log, {}, 1, log);
}

bool TYCommandV5::sendDebugCommand(unsigned int &value)
{
    QByteArray reply;
    // Debug shares its number with LiveData but sends no data. The reply must be at least 4 bytes.
    if (!exchange(*this).runAtLeast(Debug, {}, DebugValueSize, reply))
        return false;
    // The first word is the high half. For example, words 0x0001 and 0x0002 give 0x00010002.
    value = (quint32(SYSCommandData::uint16At(reply, 0)) << 16)
            | SYSCommandData::uint16At(reply, 2);
    return true;
}
