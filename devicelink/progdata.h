#ifndef PROGDATA_H
#define PROGDATA_H

#include "zvcom_global.h"

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QDataStream;
QT_END_NAMESPACE

class ProgDataPrivate;
class TYUpdate;

// The data of a production programming run: either the chunks of an update
// image, each with its length prefix, or byte segments by start address.
// Copies share one record; adding data changes it for every copy, so a holder
// that must not affect the others calls detach() first.
class ZVCOM_EXPORT ProgData
{
public:
    enum DataType : qint32 { ChunkData = 0, SegmentData = 1 };
    enum SerializeVersion : qint32 { SerializeVersion100 = 100 };

    ProgData();
    explicit ProgData(DataType type);
    ProgData(const ProgData &other);
    ProgData &operator=(const ProgData &other);
    virtual ~ProgData();

    // False only for the null container that the default constructor makes.
    bool isValid() const;
    DataType dataType() const;
    quint32 dataSize() const;
    QList<QByteArray> chunkData() const;
    QMap<unsigned int, QByteArray> segmentData() const;

    bool addChunkData(const QByteArray &chunk);
    // Joins the segment with the segments it touches; refuses an overlap.
    bool addSegment(unsigned int address, const QByteArray &data);

    void detach();

    bool serialize(QDataStream &stream, SerializeVersion version = SerializeVersion100) const;
    bool serializeChunkData(QDataStream &stream, SerializeVersion version) const;
    bool serializeSegmentData(QDataStream &stream, SerializeVersion version) const;
    bool unserializeChunkData(QDataStream &stream);
    bool unserializeSegmentData(QDataStream &stream);

    static ProgData fromData(const QByteArray &bytes);
    static ProgData unserialize(QDataStream &stream);
    static ProgData fromFile(const QString &path);
    static ProgData fromTYUpdate(const TYUpdate &update);
    static ProgData fromUpdateOutput(const QByteArray &bytes);
    static ProgData fromIntelHexFile(const QString &path);
    static ProgData fromIntelHexData(const QStringList &lines);

private:
    void detachFromNull();

    QExplicitlySharedDataPointer<ProgDataPrivate> d;
};

#endif // PROGDATA_H
