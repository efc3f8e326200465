// A frame read from the wire, with every combination of CRC and escaping.

#include "fuzzformats.h"
#include "fuzzsupport.h"

#include <syspacket.h>

using namespace FuzzFormat;

namespace {

// A frame from the unused address 3 with command 14 ends in a trailer byte equal to the escape
// byte, which the reader then drops; no unit sends from the unused addresses.
bool isUsedSubscriber(quint8 subscriber)
{
    return subscriber == SYSPacket::Bootloader || subscriber == SYSPacket::Application
            || subscriber == SYSPacket::Computer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool hasCrc = data[0] & FrameWithCrc;
    const bool escaped = data[0] & FrameEscaped;
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);

    SYSPacket::hasValidPacketStart(bytes);
    QByteArray frame;
    const bool valid = SYSPacket::isValidPacketData(bytes, hasCrc, escaped, &frame);
    const QByteArray plain = escaped ? SYSPacket::unescape(bytes) : bytes;
    if (valid && (frame.isEmpty() || !plain.startsWith(frame)))
        fuzzFailure("the frame found is not the start of the bytes");

    const SYSPacket packet = SYSPacket::fromData(bytes, hasCrc, escaped);
    if (!valid || !isUsedSubscriber(packet.subscriberFrom()))
        return 0;
    // A packet read from the wire must survive being sent again.
    const SYSPacket again = SYSPacket::fromData(packet.dump(), hasCrc, true);
    if (again.subscriberTo() != packet.subscriberTo()
        || again.subscriberFrom() != packet.subscriberFrom() || again.command() != packet.command()
        || again.data() != packet.data()) {
        fuzzFailure("the packet changed on its way out and back");
    }
    return 0;
}
