/*
 * Stores a backup of device parameter values in a file and reads it back. Copies of a RestorePoint
 * share one private record, and one global null record marks the invalid point; the setters check
 * isValid, so they never change the null record. exportToFile writes the magic text and version in
 * Qt 4.0 stream format, then the fields and entries in Qt 5.2 format, then a SHA-256 digest from
 * calcHash. importFromFile reads the same layout and also accepts the older date-time format. It
 * rebuilds the point through the public constructor and setters, and rejects it unless the
 * recomputed digest matches.
 */
#include "restorepoint.h"
#include "restorepoint_p.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

namespace {

const char Magic[] = "RestorePoint";

enum FormatVersion : qint32 {
    FormatWithDateTime = 0x00010000, // read only
    FormatWithSeconds = 0x00010001
};

// Stands for an unset time, or one that whole seconds in 32 bits cannot hold.
constexpr quint32 NoTime = 0xFFFFFFFFu;

constexpr int RandomNameDigits = 15;

// Every default or rejected RestorePoint shares this one record, and isValid compares against its
// address.
Q_GLOBAL_STATIC_WITH_ARGS(QSharedDataPointer<RestorePointPrivate>, nullRecord,
                          (new RestorePointPrivate))

void registerRestorePointTypes()
{
    qRegisterMetaType<RestorePoint>("RestorePoint");
    qRegisterMetaType<QList<RestorePoint>>();
    qRegisterMetaType<RestorePoint::Profile>("RestorePoint::Profile");
}
// Registers the types with the meta-type system at library load, so they can pass through QVariant
// and queued connections.
Q_CONSTRUCTOR_FUNCTION(registerRestorePointTypes)

quint32 toFileSeconds(const QDateTime &time)
{
    // An invalid time, a time before the epoch, and a count of 4294967295 seconds or more all
    // become NoTime.
    if (!time.isValid())
        return NoTime;
    const qint64 seconds = time.toSecsSinceEpoch();
    if (seconds < 0 || seconds >= qint64(NoTime))
        return NoTime;
    return quint32(seconds);
}

QDateTime fromFileSeconds(quint32 seconds)
{
    // Only a zero count reads back as an unset QDateTime; any other value, NoTime included,
    // becomes that many seconds after the epoch.
    return seconds == 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(seconds);
}

// The count comes from the file: it never sizes anything, and the loop ends
// at the first stream error, so a damaged count costs one failed read.
QMap<quint16, qint32> readEntries(QDataStream &in)
{
    QMap<quint16, qint32> entries;
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        qint32 value = 0;
        in >> id >> value;
        // An entry is kept only if both of its numbers were read. Ids are cut to 16 bits, so ids 1
        // and 65537 land on the same key, and the later one wins.
        if (in.status() == QDataStream::Ok)
            entries.insert(quint16(id), value);
    }
    return entries;
}

QString joinedPath(const QString &path, const QString &filename)
{
    return QDir(path).filePath(filename);
}

} // namespace

RestorePoint::RestorePoint()
    : d(*nullRecord)
{ }

RestorePoint::RestorePoint(Profile profile, const QString &uniqueIdentifier,
                           const QString &firmwareVersion)
    : d(*nullRecord)
{
    // An empty identifier or firmware version leaves the point on the null record, so the result
    // is invalid.
    if (uniqueIdentifier.isEmpty() || firmwareVersion.isEmpty())
        return;
    d = new RestorePointPrivate;
    d->profile = profile;
    d->uniqueIdentifier = uniqueIdentifier;
    d->firmwareVersion = firmwareVersion;
    d->created = QDateTime::currentDateTime();
}

RestorePoint::RestorePoint(const RestorePoint &other)
    : QObject()
    , d(other.d)
{ }

RestorePoint &RestorePoint::operator=(const RestorePoint &other)
{
    d = other.d;
    return *this;
}

RestorePoint::~RestorePoint() = default;

bool RestorePoint::isValid() const
{
    // Valid means any record other than the shared null one. A default-built point becomes valid
    // only by assignment from a valid one.
    return d.constData() != nullRecord->constData();
}

RestorePoint::Profile RestorePoint::profile() const
{
    return Profile(d->profile);
}

QString RestorePoint::uniqueIdentifier() const
{
    return d->uniqueIdentifier;
}

QString RestorePoint::firmwareVersion() const
{
    return d->firmwareVersion;
}

QString RestorePoint::description() const
{
    return d->description;
}

QDateTime RestorePoint::created() const
{
    return d->created;
}

QMap<quint16, qint32> RestorePoint::entries() const
{
    return d->entries;
}

void RestorePoint::setPath(const QString &path)
{
    if (isValid())
        d->path = path;
}

void RestorePoint::setFilename(const QString &filename)
{
    if (isValid())
        d->filename = filename;
}

void RestorePoint::setCreated(const QDateTime &created)
{
    if (isValid())
        d->created = created;
}

void RestorePoint::setDescription(const QString &comment)
{
    if (isValid())
        d->description = comment;
}

void RestorePoint::addEntries(const QMap<quint16, qint32> &entries)
{
    if (!isValid())
        return;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        d->entries.insert(it.key(), it.value());
}

void RestorePoint::addEntry(ushort id, int value)
{
    addEntries({{id, value}});
}

bool RestorePoint::writeToFile(const QString &path, const QString &filename)
{
    if (!isValid())
        return false;
    // mkdir creates only the last folder of path, so a missing parent folder makes the write fail.
    if (!QDir(path).exists() && !QDir().mkdir(path))
        return false;

    // The name falls back from the argument, to the name already stored, to a fresh random name
    // that is free in path.
    QString name = filename;
    if (name.isEmpty())
        name = d.constData()->filename;
    if (name.isEmpty())
        name = randomFilename(path);
    if (name.isEmpty())
        return false;

    d->path = path;
    d->filename = name;
    return save();
}

bool RestorePoint::save() const
{
    // Writes to the stored folder and name; save creates no folders, so the folder must still
    // exist.
    if (!isValid() || !QDir(d->path).exists())
        return false;
    return exportToFile(joinedPath(d->path, d->filename));
}

// Written through QSaveFile: a failed write leaves an earlier file whole.
bool RestorePoint::exportToFile(const QString &filePath) const
{
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QDataStream out(&file);
    // Header and body use separate stream versions, and importFromFile sets the same two in the
    // same order to read them back.
    out.setVersion(QDataStream::Qt_4_0);
    out << QString::fromLatin1(Magic) << qint32(FormatWithSeconds);

    out.setVersion(QDataStream::Qt_5_2);
    // The time goes out as a 64-bit number holding an unsigned 32-bit count, NoTime for none;
    // importFromFile rejects anything outside that range.
    out << d->profile << d->uniqueIdentifier << d->firmwareVersion
        << qint64(toFileSeconds(d->created)) << d->description << qint32(d->entries.size());
    for (auto it = d->entries.cbegin(); it != d->entries.cend(); ++it)
        out << qint32(it.key()) << it.value();
    // The digest covers the field values, not the bytes written, so import recomputes it from the
    // rebuilt point.
    out << calcHash();

    // Flushed here because commit() does not notice when the last buffered
    // bytes fail to reach the disk.
    if (out.status() != QDataStream::Ok || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void RestorePoint::removeFromFilesystem()
{
    const RestorePointPrivate *record = d.constData();
    if (isValid() && !record->filename.isEmpty() && QDir(record->path).exists())
        QFile::remove(joinedPath(record->path, record->filename));
}

RestorePoint RestorePoint::importFromFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return RestorePoint();

    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_0);
    QString magic;
    qint32 version = 0;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != QLatin1String(Magic))
        return RestorePoint();
    if (version != FormatWithSeconds && version != FormatWithDateTime) {
        qDebug() << "Unknown RestorePoint version:" << quint32(version);
        return RestorePoint();
    }

    in.setVersion(QDataStream::Qt_5_2);
    qint32 profile = 0;
    QString uniqueIdentifier;
    QString firmwareVersion;
    QDateTime created;
    QString description;
    QByteArray digest;
    in >> profile >> uniqueIdentifier >> firmwareVersion;
    // Newer files hold whole seconds and older ones a streamed QDateTime; calcHash reduces both to
    // the same 32-bit count.
    if (version == FormatWithSeconds) {
        qint64 seconds = 0;
        in >> seconds;
        // Written as an unsigned 32-bit count; the digest would not see a
        // change to the upper half.
        if (seconds < 0 || seconds > qint64(NoTime))
            return RestorePoint();
        created = fromFileSeconds(quint32(seconds));
    } else {
        in >> created;
    }
    in >> description;
    const QMap<quint16, qint32> entries = readEntries(in);
    in >> digest;

    // A file cut short ends in a stream error before its digest is complete.
    if (in.status() != QDataStream::Ok)
        return RestorePoint();
    // Profile values outside 1 to 5 are rejected before a point is built.
    if (profile < Tyrlin_FBL || profile > KM5x1_FBL)
        return RestorePoint();

    // Building through the public constructor also turns an empty identifier or firmware text into
    // an invalid point. The constructor's current time is then replaced by the file's.
    RestorePoint restorePoint(Profile(profile), uniqueIdentifier, firmwareVersion);
    if (!restorePoint.isValid())
        return RestorePoint();
    restorePoint.setCreated(created);
    restorePoint.setDescription(description);
    restorePoint.addEntries(entries);
    if (restorePoint.calcHash() != digest)
        return RestorePoint();
    return restorePoint;
}

RestorePoint RestorePoint::loadFromFile(const QString &path, const QString &filename)
{
    if (!QDir(path).exists())
        return RestorePoint();
    // Any failure gives an invalid point, on which the two setters do nothing, so a bad file
    // yields a plain null point.
    RestorePoint restorePoint = importFromFile(joinedPath(path, filename));
    restorePoint.setPath(path);
    restorePoint.setFilename(filename);
    return restorePoint;
}

QList<RestorePoint> RestorePoint::loadAll(const QString &path)
{
    QList<RestorePoint> restorePoints;
    const QDir dir(path);
    if (!dir.exists())
        return restorePoints;

    // Only files ending in .rsp, sorted by name ignoring case; files that fail to load are left
    // out without notice.
    const QStringList names
            = dir.entryList({QStringLiteral("*.rsp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        const RestorePoint restorePoint = loadFromFile(path, name);
        if (restorePoint.isValid())
            restorePoints.append(restorePoint);
    }
    return restorePoints;
}

QString RestorePoint::randomFilename(const QString &path)
{
    static QRandomGenerator generator{quint32(QDateTime::currentSecsSinceEpoch())};

    const QDir dir(path);
    if (!dir.exists())
        return QString();

    QString name;
    do {
        name.clear();
        for (int i = 0; i < RandomNameDigits; ++i)
            name += QChar('0' + generator.bounded(10));
        name += QLatin1String(".rsp");
    } while (dir.exists(name));
    return name;
}

// SHA-256 over the fields as decimal numbers and Latin-1 texts; a code unit
// above U+00FF counts as '?'.
QByteArray RestorePoint::calcHash() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(d->profile));
    hash.addData(d->uniqueIdentifier.toLatin1());
    hash.addData(d->firmwareVersion.toLatin1());
    // The time is hashed as its 32-bit file count, so two times within the same second give the
    // same digest.
    hash.addData(QByteArray::number(toFileSeconds(d->created)));
    hash.addData(d->description.toLatin1());
    for (auto it = d->entries.cbegin(); it != d->entries.cend(); ++it) {
        hash.addData(QByteArray::number(int(it.key())));
        hash.addData(QByteArray::number(it.value()));
    }
    return hash.result();
}
