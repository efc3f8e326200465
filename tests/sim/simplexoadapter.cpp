/*
 * Simulates an adapter whose requests are a command byte and two zero bytes, an upload adding an
 * image with a six-byte header of length and CRC. receive gathers read pieces into a pending
 * request and cuts whole ones off; endOfRequest logs each, answers recognised ones and applies the
 * fault plan; deliver turns the answer into timed exchanges.
 */
#include "simplexoadapter.h"

#include "simbytes.h"
#include "simcrc.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// Outside any namespace: the macro declares the resource's initialiser where it is used.
static void initPlexoProfileResources()
{
    Q_INIT_RESOURCE(rvsim_plexo);
}

namespace {

enum Command : quint8 { Identity = 0xC1, Reset = 0xC2, Upload = 0xCA };
constexpr int HeaderSize = 3;
constexpr int ImageHeaderSize = 6;

bool isRecognised(const QByteArray &bytes)
{
    // Bytes 1 and 2 must be zero and byte 0 one of the three commands; other bytes never become
    // whole here and wait for endOfRequest.
    if (bytes.size() < HeaderSize || bytes.at(1) != 0 || bytes.at(2) != 0)
        return false;
    const quint8 command = quint8(bytes.at(0));
    return command == Identity || command == Reset || command == Upload;
}

// The size of the request the bytes begin once it is known, else -1; bytes that
// begin no request never make one whole.
qint64 wholeSize(const QByteArray &bytes)
{
    if (!isRecognised(bytes))
        return -1;
    if (quint8(bytes.at(0)) != Upload)
        return HeaderSize;
    // An upload's size is known only once its six image-header bytes are in; length fields 0x0000
    // 0x0010 make 3 + 6 + 16 = 25 bytes.
    const qint64 image = plexoImageSize(bytes.mid(HeaderSize, ImageHeaderSize));
    return image < 0 ? -1 : HeaderSize + image;
}

QByteArray reply(quint8 code, const QByteArray &payload = QByteArray())
{
    QByteArray bytes(1, char(code));
    SimBytes::appendU16(bytes, quint16(payload.size()));
    return bytes + payload;
}

int number(const QJsonObject &object, const char *key, int min, int max, int fallback,
           QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return fallback;
    const double n = value.toDouble(min - 1.0);
    // A value that is not a whole number in range falls back with a message, only the first being
    // kept; rebootMs 1.5 gives 1000.
    if (!value.isDouble() || n != int(n) || n < min || n > max) {
        if (error && error->isEmpty())
            *error = QStringLiteral("\"%1\" must be a whole number from %2 to %3")
                             .arg(QLatin1String(key))
                             .arg(min)
                             .arg(max);
        return fallback;
    }
    return int(n);
}

} // namespace

SimPlexoProfile SimPlexoProfile::load(QString *error)
{
    initPlexoProfileResources();
    QFile file(QStringLiteral(":/rvsim/plexo/plexo.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return SimPlexoProfile();
    }
    return fromJson(file.readAll(), error);
}

SimPlexoProfile SimPlexoProfile::fromJson(const QByteArray &json, QString *error)
{
    QString problem;
    // JSON that does not parse gives an empty object, so every number falls back and the serial
    // check fails; that check runs only when no number failed.
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    SimPlexoProfile profile;
    profile.description = root.value(QLatin1String("description")).toString();
    profile.hardware = quint8(number(root, "hardware", 0, 255, 0, &problem));
    profile.bootloader = quint8(number(root, "bootloader", 0, 255, 0, &problem));
    profile.rebootMs = number(root, "rebootMs", 0, 600000, 1000, &problem);
    profile.requestGapMs = number(root, "requestGapMs", 1, 10000, 1000, &problem);
    profile.serial = QByteArray::fromHex(root.value(QLatin1String("serial")).toString().toLatin1());
    if (problem.isEmpty() && profile.serial.size() != 12)
        problem = QStringLiteral("\"serial\" must be 24 hex digits");
    if (!problem.isEmpty()) {
        if (error)
            *error = QStringLiteral("plexo: ") + problem;
        return SimPlexoProfile();
    }
    return profile;
}

SimPlexoAdapter::SimPlexoAdapter(const SimPlexoProfile &profile)
    : m_profile(profile)
    , m_serial(profile.serial)
{ }

QList<SimExchange> SimPlexoAdapter::receive(const QByteArray &bytes, qint64 nowMs)
{
    m_pending.bytes += bytes;
    m_pending.pieceTimesMs.append(nowMs);
    m_pending.pieceSizes.append(bytes.size());
    QList<SimExchange> exchanges;
    // Two pending bytes of an identity and a read of four: the first three make it whole, the last
    // three become the next request with this read's time, and the loop answers that one too.
    for (qint64 size = wholeSize(m_pending.bytes); size > 0 && size <= m_pending.bytes.size();
         size = wholeSize(m_pending.bytes)) {
        // Bytes after a whole request begin the next one. They came with this read: what
        // arrived before did not make the request whole.
        SimPlexoRequest next;
        const int extra = m_pending.bytes.size() - int(size);
        if (extra > 0) {
            next.bytes = m_pending.bytes.right(extra);
            next.pieceTimesMs.append(nowMs);
            next.pieceSizes.append(extra);
            m_pending.bytes.chop(extra);
            // The split-off bytes leave the last piece's size, so the sizes still add up to the
            // request.
            m_pending.pieceSizes.last() -= extra;
        }
        exchanges += endOfRequest(nowMs);
        m_pending = next;
    }
    return exchanges;
}

QList<SimExchange> SimPlexoAdapter::endOfRequest(qint64 nowMs)
{
    SimPlexoRequest request = m_pending;
    m_pending = SimPlexoRequest();
    if (request.bytes.isEmpty())
        return {};
    // Requests while rebooting are logged but not recognised, so they get no answer and do not
    // advance the fault count.
    request.recognised = isRecognised(request.bytes) && !isRebooting(nowMs);
    QList<SimExchange> exchanges;
    if (request.recognised) {
        // Faults count recognised requests only, from 1.
        const SimFaultPlan::Effects effects = m_faults.take(++m_recognised, request.command());
        // The answer is built even when a fault replaces or drops it, so an identity still counts
        // toward a serial swap and a reset still sets the reboot end.
        QByteArray bytes = answer(request, nowMs);
        if (effects.replyData)
            bytes = *effects.replyData;
        if (effects.has(SimFault::NoAnswer) || effects.has(SimFault::Unplug))
            bytes.clear();
        request.reply = bytes;
        exchanges = deliver(bytes, effects);
    }
    m_requests.append(request);
    return exchanges;
}

void SimPlexoAdapter::swapSerialAfter(int identityReplies, const QByteArray &serial)
{
    m_swapAfter = identityReplies;
    m_swapSerial = serial;
}

QByteArray SimPlexoAdapter::answer(const SimPlexoRequest &request, qint64 nowMs)
{
    switch (request.command()) {
    case Identity: {
        const QByteArray identity = reply(0x01,
                                          QByteArray(1, char(m_profile.hardware))
                                                  + char(m_profile.bootloader) + m_serial);
        // The swap follows building the reply: with 2, the second identity still carries the old
        // serial and the third the new one; 0 or less never swaps.
        if (m_swapAfter > 0 && --m_swapAfter == 0)
            m_serial = m_swapSerial;
        return identity;
    }
    case Reset:
        // The reboot lasts rebootMs from this request's time.
        m_rebootEndMs = nowMs + m_profile.rebootMs;
        return reply(0x02);
    default: // Upload
        return QByteArray::fromHex(plexoImageIsWhole(request.payload()) ? "0A0000" : "0A0001");
    }
}

QList<SimExchange> SimPlexoAdapter::deliver(const QByteArray &reply,
                                            const SimFaultPlan::Effects &effects)
{
    // An unplug sends nothing, not even part of the reply.
    if (effects.has(SimFault::Unplug)) {
        SimExchange unplug;
        unplug.unplug = true;
        return {unplug};
    }
    if (reply.isEmpty())
        return {};
    const int pieceSize = effects.has(SimFault::SplitReply) ? effects.splitBytes : reply.size();
    QList<SimExchange> exchanges;
    // A 17-byte reply in 8-byte pieces with a 5 ms gap and no delay goes out as 8, 8 and 1 bytes
    // at 0, 5 and 10 ms.
    for (int offset = 0, piece = 0; offset < reply.size(); offset += pieceSize, ++piece) {
        SimExchange exchange;
        exchange.reply = reply.mid(offset, pieceSize);
        exchange.replyDelayMs = effects.delayMs + piece * effects.splitGapMs;
        exchanges.append(exchange);
    }
    return exchanges;
}

bool plexoImageIsWhole(const QByteArray &image)
{
    const QByteArray payload = image.mid(ImageHeaderSize);
    // The image must be exactly as long as its header says, and bytes 4 and 5 must hold the CRC of
    // what follows the header.
    return plexoImageSize(image) == image.size()
            && SimBytes::u16(image, 4) == SimCrc::compute(payload);
}

qint64 plexoImageSize(const QByteArray &bytes)
{
    if (bytes.size() < ImageHeaderSize)
        return -1;
    // The length is 32 bits, its high half in bytes 0 and 1, and counts only the bytes after the
    // six-byte header.
    const quint32 length = (quint32(SimBytes::u16(bytes, 0)) << 16) | SimBytes::u16(bytes, 2);
    return ImageHeaderSize + qint64(length);
}
