/*
 * Implements the fourth-generation commands. Each information item is a two-byte reply selected by
 * one request byte, and two helpers decode the numeric items. The live-data query works out its
 * exact reply length from the number of bits set in the mask.
 */
#include "tycommandv4.h"
#include "tycommand_p.h"

#include <zvcore.h>

using namespace ApplicationCommand;

namespace {

constexpr int ItemSize = 2;
constexpr int LastItem = 10;

int bitsSet(char mask)
{
    int count = 0;
    // Each pass clears the lowest set bit. For example, mask 0x0B takes 3 passes.
    for (quint8 bits = quint8(mask); bits; bits &= quint8(bits - 1))
        ++count;
    return count;
}

// An information item that holds one big-endian number.
bool readNumberItem(TYCommandV4 &command, TYCommandV4::ApplicationInfo item, unsigned short &number)
{
    QByteArray value;
    if (!command.getApplicationInfo(item, value))
        return false;
    number = ZVCore::toUint16BigEndian(value);
    return true;
}

} // namespace

TYCommandV4::TYCommandV4(const QString &portName)
    : TYCommandV3(portName)
{ }

TYCommandV4::TYCommandV4(const SYSPort &port)
    : TYCommandV3(port)
{ }

TYCommandV4::~TYCommandV4() = default;

bool TYCommandV4::getApplicationInfo(ApplicationInfo item, QByteArray &value)
{
    // The unsigned cast makes negative values fail as well as those above 10.
    if (unsigned(item) > LastItem)
        return false;
    // The reply must be exactly ItemSize bytes.
    return exchange(*this).runExact(Information, QByteArray(1, char(item)), ItemSize, value);
}

bool TYCommandV4::getApplicationFeatures(unsigned short &features)
{
    return readNumberItem(*this, ApplicationFeatures, features);
}

bool TYCommandV4::getApplicationSvnRevision(unsigned short &revision)
{
    return readNumberItem(*this, ApplicationSvnRevision, revision);
}

bool TYCommandV4::getLiveData(char first, char mask, QByteArray &data)
{
    const QByteArray request = QByteArray(1, first) + mask;
    // Example: mask 0x0B expects 2 + 2 × 3 = 8 bytes.
    return exchange(*this).runExact(LiveData, request, 2 + 2 * bitsSet(mask), data);
}
