#ifndef CHIPBOOTLOADER_H
#define CHIPBOOTLOADER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>

// A microcontroller's built-in serial bootloader as the peer of a test: synchronisation byte,
// commands sent with their complement, address frames and data frames with an XOR checksum,
// 0x79 to acknowledge and 0x1F to refuse. No framing and no echo. It holds a flash area and the
// chip's 96-bit unique identifier. Feed it the bytes the host sends; it returns its answers.
class ChipBootloader
{
public:
    static constexpr quint32 FlashStart = 0x08000000;
    static constexpr quint32 UniqueIdAddress = 0x1FFFF7E8;
    static constexpr char Ack = char(0x79);
    static constexpr char Nack = char(0x1F);

    explicit ChipBootloader(int flashSize = 4096);

    // Takes bytes as they arrive and returns the answers to every request they complete.
    QByteArray receive(const QByteArray &bytes);

    // The supply was switched off: the chip restarts and waits for synchronisation.
    void powerOff();

    void setUniqueId(const QByteArray &bytes);
    void setFlash(quint32 address, const QByteArray &bytes);
    QByteArray flash(quint32 address, int size) const;
    bool isReadoutProtected() const;

    // The requests (one entry per complete request) since the last clearLog().
    QList<QByteArray> requests() const;
    void clearLog();
    // Sends these bytes instead of the answer to the request with this index in the log; the
    // bootloader goes on as if it had given its own answer.
    void overrideReply(int requestIndex, const QByteArray &reply);

private:
    enum class Stage { Sync, Command, ReadAddress, ReadCount, WriteAddress, WriteData, EraseCode };

    int requestLength() const;
    QByteArray answer(const QByteArray &request);
    QByteArray answerCommand(quint8 command);
    QByteArray answerAddress(const QByteArray &request, Stage next);
    QByteArray answerReadCount(const QByteArray &request);
    QByteArray answerWriteData(const QByteArray &request);
    QByteArray answerErase(const QByteArray &request);
    QByteArray restart(bool protect);
    QByteArray refuse();
    bool isReadable(quint32 address, int size) const;
    bool isWritable(quint32 address, int size) const;

    mutable QMutex m_mutex;
    Stage m_stage = Stage::Sync;
    QByteArray m_pending;
    QByteArray m_flash;
    QByteArray m_uniqueId;
    bool m_protected = false;
    quint32 m_address = 0;
    QList<QByteArray> m_requests;
    QHash<int, QByteArray> m_overrides;
};

#endif // CHIPBOOTLOADER_H
