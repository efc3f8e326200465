/*
 * Simulates the unit's side of the line without any I/O. receive sets the clock and lets the
 * parser split the input into frames and noise. Noise is only echoed; each frame goes through
 * exchange, which decodes it, takes the faults planned for its request number, logs it and asks
 * answer for the reply. answer builds a fresh firmware object from the state for each request,
 * checks the addressing, runs the command and assembles the reply frame with the fault overrides
 * applied.
 */
#include "simdevice.h"

#include "simfirmware.h"
#include "simframereader.h"
#include "simframewriter.h"

namespace {

// The subscriber a reply claims to come from under the wrong-subscriber fault.
constexpr quint8 StrangeSubscriber = 2;

} // namespace

SimDevice::SimDevice(const SimProfile &profile)
    : m_state(profile)
{ }

QList<SimExchange> SimDevice::receive(const QByteArray &bytes, qint64 nowMs)
{
    m_state.setNow(nowMs);
    QList<SimExchange> exchanges;
    for (const SimRequestParser::Piece &piece : m_parser.feed(bytes)) {
        if (!piece.isFrame) {
            SimExchange noise; // echoed, never answered
            noise.echo = piece.bytes;
            exchanges.append(noise);
            continue;
        }
        exchanges.append(exchange(piece.bytes));
        // After an unplug, the pieces left over are dropped unanswered.
        if (exchanges.last().unplug)
            break;
    }
    return exchanges;
}

SimExchange SimDevice::exchange(const QByteArray &raw)
{
    const SimFrameReader::Result decoded = SimFrameReader::decode(raw);
    SimRequest request{raw, decoded.frame, decoded.valid, QByteArray()};
    const SimFaultPlan::Effects effects
            = m_faults.take(m_requests.size() + 1, decoded.frame.command);
    m_state.noteFrame();

    SimExchange exchange;
    if (effects.has(SimFault::Unplug)) {
        exchange.unplug = true;
    } else if (effects.has(SimFault::GarbledEcho)) {
        exchange.echo = raw;
        // Flips the lowest bit of the middle byte; a one-byte frame has its only byte flipped.
        exchange.echo[raw.size() / 2] = char(raw.at(raw.size() / 2) ^ 0x01);
    } else {
        exchange.echo = raw;
        // A broken frame is echoed but never answered.
        if (decoded.valid && !effects.has(SimFault::NoAnswer))
            exchange.reply = answer(decoded.frame, effects);
        request.reply = exchange.reply;
        exchange.replyDelayMs = effects.delayMs;
    }
    m_requests.append(request);
    return exchange;
}

QByteArray SimDevice::answer(const SimFrame &request, const SimFaultPlan::Effects &effects)
{
    // Made afresh per request, so a switch between bootloader and application takes effect on the
    // very next frame.
    const std::unique_ptr<SimFirmware> firmware = SimFirmware::running(m_state);
    const quint8 subscriber = firmware->subscriber();
    if (request.from != SimBus::Computer || request.to != subscriber)
        return QByteArray();
    SimOutcome outcome = firmware->handle(request.command, request.data);
    // A planned reply replaces the firmware's outcome even when the firmware would have stayed
    // silent.
    if (effects.replyData)
        outcome = SimAnswer{*effects.replyData, QByteArray()};
    if (!outcome)
        return QByteArray();

    SimFrame reply;
    reply.to = SimBus::Computer;
    reply.from = effects.has(SimFault::WrongSubscriber) ? StrangeSubscriber : subscriber;
    reply.command = effects.has(SimFault::WrongCommand) ? request.command ^ 1 : request.command;
    reply.data = outcome->data;
    SimFrameWriter::Crc crc = SimFrameWriter::Crc::None;
    // Whether a CRC goes out depends on the addresses, so the wrong-CRC fault has no effect on
    // frames that carry none.
    if (SimBus::carriesCrc(reply.to, subscriber))
        crc = effects.has(SimFault::WrongCrc) ? SimFrameWriter::Crc::Wrong
                                              : SimFrameWriter::Crc::Right;
    return effects.bytesBeforeReply + outcome->leadingBytes + SimFrameWriter::build(reply, crc);
}
