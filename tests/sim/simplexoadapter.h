#ifndef SIMPLEXOADAPTER_H
#define SIMPLEXOADAPTER_H

#include "simdevice.h"
#include "simfault.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What a simulated Plexo adapter is when it is switched on.
struct SimPlexoProfile
{
    QString description;
    quint8 hardware = 0;
    quint8 bootloader = 0;
    QByteArray serial;       // 12 bytes, in the order the adapter sends them
    int rebootMs = 1000;     // silent after a reset for this long
    int requestGapMs = 1000; // a quiet line this long ends bytes that make no whole request

    bool isValid() const { return serial.size() == 12; }

    // The kind "plexo" (profiles/plexo.json), or an invalid profile and the reason.
    static SimPlexoProfile load(QString *error = nullptr);
    static SimPlexoProfile fromJson(const QByteArray &json, QString *error = nullptr);
};

// One request as the adapter's log keeps it: the bytes that arrived, when each
// piece of them arrived, and what went back.
struct SimPlexoRequest
{
    QByteArray bytes;
    QList<qint64> pieceTimesMs; // since the adapter started
    QList<int> pieceSizes;
    bool recognised = false; // C1, C2 or CA followed by 00 00
    QByteArray reply;        // empty: silence

    quint8 command() const { return bytes.isEmpty() ? 0 : quint8(bytes.at(0)); }
    // The firmware image of an upload.
    QByteArray payload() const { return bytes.mid(3); }
};

// The adapter without its line: takes the bytes the computer sends and tells
// what to send back. No echo. The request names no length, but the adapter
// knows when one is whole: identity and reset are 3 bytes, an upload ends with
// the image its header sizes (see plexoImageSize). Bytes that never make a
// whole request end when the line stays quiet for the request gap; a writer
// held up between two pieces of an upload stays well inside that gap.
// It answers C1 00 00 with its identity, C2 00 00 with 02 00 00 (then stays
// silent while it reboots) and CA 00 00 + image with 0A 00 00 when the image
// is whole (see plexoImageIsWhole), else 0A 00 01; anything else is ignored.
// Faults it shows: NoAnswer, ReplyData (the whole reply replaced), SplitReply,
// SlowAnswer and Unplug; request numbers count the recognised requests.
// Not thread-safe.
class SimPlexoAdapter
{
public:
    explicit SimPlexoAdapter(const SimPlexoProfile &profile);

    // The bytes of one read of the line; answers every request they make whole.
    QList<SimExchange> receive(const QByteArray &bytes, qint64 nowMs);
    // Ends the open request with what arrived of it: the line has been quiet for the
    // request gap.
    QList<SimExchange> endOfRequest(qint64 nowMs);

    SimFaultPlan &faults() { return m_faults; }
    const QList<SimPlexoRequest> &requests() const { return m_requests; }
    // What arrived of the request not ended yet.
    QByteArray pendingBytes() const { return m_pending.bytes; }
    void clearRequests() { m_requests.clear(); }

    QByteArray serial() const { return m_serial; }
    // After this many more identity replies the adapter reports the other serial.
    void swapSerialAfter(int identityReplies, const QByteArray &serial);
    bool isRebooting(qint64 nowMs) const { return nowMs < m_rebootEndMs; }

private:
    QByteArray answer(const SimPlexoRequest &request, qint64 nowMs);
    QList<SimExchange> deliver(const QByteArray &reply, const SimFaultPlan::Effects &effects);

    SimPlexoProfile m_profile;
    QByteArray m_serial;
    SimFaultPlan m_faults;
    QList<SimPlexoRequest> m_requests;
    SimPlexoRequest m_pending;
    int m_recognised = 0;
    int m_swapAfter = -1;
    QByteArray m_swapSerial;
    qint64 m_rebootEndMs = 0;
};

// The simulator's own image format: payload length (32 bits) and CRC-16 of the
// payload (16 bits), both big-endian, then the payload.
bool plexoImageIsWhole(const QByteArray &image);
// The size of the image, header included, that the header at the start of the
// bytes names; -1 while fewer bytes than a header arrived.
qint64 plexoImageSize(const QByteArray &bytes);

#endif // SIMPLEXOADAPTER_H
