/*
 * Implements the third-generation commands. The reset takes three codes, writes batch up to 15
 * values per request from a local copy that is drained as it is sent, and a connect handshake
 * checks the unit's echo of the init code.
 */
#include "tycommandv3.h"
#include "devicelinkguards.h"
#include "tycommand_p.h"

#include <zvcore.h>

using namespace ApplicationCommand;

namespace {

constexpr int MaxValuesPerWrite = 15;
// The first byte of a write is this flag ORed with the count. For example, 20 values go out as
// 0x8F with 15 pairs, then 0x85 with 5 pairs.
constexpr char ValueCountFlag = char(0x80);

} // namespace

TYCommandV3::TYCommandV3(const QString &portName)
    : TYCommandV2(portName)
{ }

TYCommandV3::TYCommandV3(const SYSPort &port)
    : TYCommandV2(port)
{ }

TYCommandV3::~TYCommandV3() = default;

bool TYCommandV3::resetDevice(ResetAction action)
{
    return exchange(*this).runReset(action, "RBF");
}

bool TYCommandV3::setValues(const QHash<unsigned short, int> &values, StorageTarget target)
{
    SYSExchange application = exchange(*this);
    QHash<unsigned short, int> pending = values;
    while (!pending.isEmpty()) {
        quint8 command;
        if (!writeCommand(target, command))
            return false;
        const int count = qMin(pending.size(), MaxValuesPerWrite);
        QByteArray request(1, char(ValueCountFlag | count));
        auto it = pending.begin();
        for (int i = 0; i < count; ++i) {
            request += ZVCore::toByteArrayBigEndian(it.key());
            request += ZVCore::toByteArrayBigEndian(quint16(it.value()));
            // Erasing as it goes drains the copy, so the loop ends. A failed request stops the
            // loop with the later batches unsent.
            it = pending.erase(it);
        }
        if (!application.runAcknowledged(command, request))
            return false;
    }
    return true;
}

bool TYCommandV3::PCConnect(unsigned short initCode)
{
    // Sends the guard, then the complement of the init code. For example, 0x1234 goes out as
    // 0xEDCB, and the reply must be exactly 12 34 00.
    const QByteArray request
            = DeviceLinkGuards::ConnectGuard + ZVCore::toByteArrayBigEndian(quint16(~initCode));
    QByteArray reply;
    return exchange(*this).runExact(Connect, request, 3, reply)
            && reply == ZVCore::toByteArrayBigEndian(initCode) + char(0x00);
}
