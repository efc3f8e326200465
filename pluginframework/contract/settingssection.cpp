/*
 * Keeps a section's settings as ExValue entries in a hash and reads and writes them as one binary
 * file. load runs readPairs, which checks the magic and the format version, then reads the count
 * and each key with its value through readValue. The pairs are collected in a list first, so they
 * reach the entries only after the whole file read cleanly. save filters the entries through
 * isStorable, writes them into a QSaveFile and commits only after a clean stream. sync merges
 * another section into this one through ExValue::sync.
 */
#include "settingssection_p.h"

#include "rotavislogging.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QVector>

#include <utility>

namespace {

// Written right after the magic; load passes over a file with any other version without a warning.
constexpr qint32 FormatVersion = 1;

using Pairs = QVector<std::pair<QString, QVariant>>;

// The value types a store file may hold. Each is read without trusting a count of the file for
// an allocation; a file with any other type is refused whole, so the writer skips them too.
bool isStorable(int type)
{
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
        return true;
    default:
        return false;
    }
}

// A short read leaves the stream's status bad; the callers check the status, not the returned
// value.
template<typename T>
QVariant readScalar(QDataStream &in)
{
    T value{};
    in >> value;
    return QVariant::fromValue(value);
}

// Grows the list only as strings arrive, so a large count ends at the end of the data.
QVariant readStringList(QDataStream &in)
{
    // The count is only an upper bound: the loop stops at the first read that leaves the stream
    // not Ok, and readPairs then reports the file as damaged.
    quint32 count = 0;
    in >> count;
    QStringList list;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString item;
        in >> item;
        list.append(item);
    }
    return list;
}

// A variant as the stream writes it: type, null flag, then the value of that type.
QVariant readValue(QDataStream &in)
{
    // The type id and null flag come in the layout QVariant's stream operator writes; the flag is
    // read only to stay in step with that layout.
    quint32 type = 0;
    qint8 isNull = 0;
    in >> type >> isNull;
    // Data that ends before the type leaves the status bad, which readPairs turns into Damaged.
    if (in.status() != QDataStream::Ok)
        return QVariant();
    switch (type) {
    // An invalid variant has nothing after its flag.
    case QMetaType::UnknownType:
        return QVariant();
    case QMetaType::Bool:
        return readScalar<bool>(in);
    case QMetaType::Int:
        return readScalar<qint32>(in);
    case QMetaType::UInt:
        return readScalar<quint32>(in);
    case QMetaType::LongLong:
        return readScalar<qint64>(in);
    case QMetaType::ULongLong:
        return readScalar<quint64>(in);
    case QMetaType::Double:
        return readScalar<double>(in);
    case QMetaType::QString:
        return readScalar<QString>(in);
    case QMetaType::QByteArray:
        return readScalar<QByteArray>(in);
    case QMetaType::QStringList:
        return readStringList(in);
    // Any type outside the storable list marks the stream as corrupt, so readPairs refuses the
    // whole file.
    default:
        in.setStatus(QDataStream::ReadCorruptData);
        return QVariant();
    }
}

// load warns only for WrongMagic and Damaged; NotOpened and OtherVersion pass in silence.
enum class ReadResult { Read, NotOpened, WrongMagic, OtherVersion, Damaged };

ReadResult readPairs(QFile &file, qint32 magic, Pairs &pairs)
{
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::NotOpened;
    QDataStream in(&file);
    qint32 fileMagic = 0;
    qint32 version = 0;
    in >> fileMagic;
    if (in.status() != QDataStream::Ok)
        return ReadResult::Damaged;
    if (fileMagic != magic)
        return ReadResult::WrongMagic;
    in >> version;
    if (in.status() != QDataStream::Ok)
        return ReadResult::Damaged;
    if (version != FormatVersion)
        return ReadResult::OtherVersion;

    // The same stream version that save sets after the header.
    in.setVersion(QDataStream::Qt_5_2);
    qint32 count = 0;
    in >> count;
    // save writes the count from a hash size, so a negative count can only come from a damaged
    // file.
    if (count < 0)
        return ReadResult::Damaged;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        in >> key;
        QVariant value = readValue(in);
        // A pair is appended even when its read failed; the status check after the loop then
        // refuses the whole list.
        pairs.append({key, value});
    }
    // Trailing bytes also count as damage, so a file that holds more than its count says is
    // refused.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return ReadResult::Damaged;
    return ReadResult::Read;
}

} // namespace

QVariant SettingsSection::value(const QString &key, const QVariant &defaultValue) const
{
    const auto it = m_entries.constFind(key);
    // The default is used only when the key is absent, not when its stored value is invalid.
    return it == m_entries.cend() ? defaultValue : it->value();
}

ExValue SettingsSection::entry(const QString &key) const
{
    // A default-constructed ExValue for a missing key.
    return m_entries.value(key);
}

QStringList SettingsSection::keys() const
{
    return m_entries.keys();
}

void SettingsSection::setValue(const QString &key, const QVariant &value)
{
    // Marked Modified; insertValue, which load uses, marks entries Unchanged instead.
    m_entries.insert(key, ExValue(value, ExValue::Modified));
}

void SettingsSection::insertValue(const QString &key, const QVariant &value)
{
    m_entries.insert(key, ExValue(value, ExValue::Unchanged));
}

void SettingsSection::clear()
{
    m_entries.clear();
}

void SettingsSection::sync(const SettingsSection &other)
{
    // Keys found only in the other section are copied with their state; shared keys go through
    // ExValue::sync.
    for (auto it = other.m_entries.cbegin(); it != other.m_entries.cend(); ++it) {
        const auto own = m_entries.find(it.key());
        if (own == m_entries.end())
            m_entries.insert(it.key(), it.value());
        else
            own->sync(it.value());
    }
}

// Entries already present stay. A loaded key overwrites the entry of the same name, marked
// Unchanged; an empty path changes nothing.
void SettingsSection::load(const QString &path, qint32 magic)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    Pairs pairs;
    switch (readPairs(file, magic, pairs)) {
    case ReadResult::Read:
        for (const auto &pair : qAsConst(pairs))
            insertValue(pair.first, pair.second);
        return;
    case ReadResult::WrongMagic:
        qCWarning(rotavisDevice).noquote() << "Wrong magic when trying to load" << path;
        return;
    case ReadResult::Damaged:
        qCWarning(rotavisDevice).noquote()
                << "Settings file" << path << "is damaged; its settings were not loaded";
        return;
    case ReadResult::NotOpened:
    case ReadResult::OtherVersion:
        return;
    }
}

// An empty path writes nothing and returns false.
bool SettingsSection::save(const QString &path, qint32 magic) const
{
    if (path.isEmpty())
        return false;

    QHash<QString, QVariant> storable;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        // Types that load would refuse are left out, each with a warning, so the written file can
        // always be read back.
        if (isStorable(it->value().userType()))
            storable.insert(it.key(), it->value());
        else
            qCWarning(rotavisDevice) << "Setting" << it.key() << "of type" << it->value().typeName()
                                     << "cannot be stored in" << path;
    }

    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(rotavisDevice) << "Cannot write settings file" << path << file.errorString();
        return false;
    }
    QDataStream out(&file);
    out << magic << FormatVersion;
    out.setVersion(QDataStream::Qt_5_2);
    // Counts only the storable entries, which is the number of pairs that follow.
    out << qint32(storable.size());
    for (auto it = storable.cbegin(); it != storable.cend(); ++it)
        out << it.key() << it.value();
    // When the stream failed, commit is never called; the QSaveFile is then dropped without
    // replacing the old file.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        qCWarning(rotavisDevice) << "Cannot write settings file" << path << file.errorString();
        return false;
    }
    return true;
}
