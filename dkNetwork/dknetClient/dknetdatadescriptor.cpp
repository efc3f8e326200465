/*
 * Holds the fields of one content item in an implicitly shared record, writes the record to a
 * binary descriptor file of the cache and reads it back. Every default-made descriptor points at
 * one shared empty record, and isValid() tells the null descriptor apart by that record.
 * writeToFile() and fromFile() must agree on field order and on stream versions. fromFile() also
 * checks the file header and rejects unknown type codes. listDescriptorFiles() finds the candidate
 * files in a folder.
 */
#include "dknetdatadescriptor.h"

#include "dknetcachefiles_p.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTimeZone>

namespace {
// Header written before every descriptor; fromFile() refuses a file whose tag or version differs,
// so a change to the field layout needs a new version value.
const char FileTag[] = "DKNetDataDescriptor";
const qint32 FileFormatVersion = 0x00010000;

// Type codes read from a file are checked against the known enum values before they are cast, so a
// damaged or foreign file yields the null descriptor.
bool isDataType(qint32 code)
{
    return code == dkn::CommonData || code == dkn::CustomData;
}

bool isDeviceType(qint32 code)
{
    // A range test, so it counts on the device type enumerators from Tyrlin to Aerlo being
    // contiguous; a device type outside that range makes such a file read as the null descriptor.
    return code >= dkn::Tyrlin && code <= dkn::Aerlo;
}

bool isContentType(qint32 code)
{
    return code == dkn::Firmware || code == dkn::PDFDocument;
}

// A file can name a time zone that this system does not know. Qt reads such a
// time (and may even call it valid) but crashes writing it back, so it reads
// as no time.
QDateTime knownTimeOrNone(const QDateTime &time)
{
    const bool knownZone = time.timeSpec() != Qt::TimeZone || time.timeZone().isValid();
    return time.isValid() && knownZone ? time : QDateTime();
}
} // namespace

class DKNetDataDescriptorPrivate : public QSharedData
{
public:
    // A fresh record holds zero codes, empty strings and invalid times.
    dkn::DataType dataType = dkn::DataType(0);
    int id = 0;
    dkn::DeviceType deviceType = dkn::DeviceType(0);
    dkn::ContentType contentType = dkn::ContentType(0);
    QString description;
    QString filename;
    QString status;
    int checksum = 0;
    QString error;
    QDateTime created;
    QDateTime modified;
};

namespace {
// One lazily built empty record, shared by every default-constructed descriptor; isValid()
// compares against its address.
struct SharedNullDescriptor
{
    QSharedDataPointer<DKNetDataDescriptorPrivate> record{new DKNetDataDescriptorPrivate};
};
Q_GLOBAL_STATIC(SharedNullDescriptor, sharedNullDescriptor)
} // namespace

// Copies of the null descriptor share the same record, so they stay null.
DKNetDataDescriptor::DKNetDataDescriptor()
    : d(sharedNullDescriptor()->record)
{ }

// Each descriptor made here gets a record of its own and so is valid, even when every value passed
// is zero or empty.
DKNetDataDescriptor::DKNetDataDescriptor(dkn::DataType dataType, int id, dkn::DeviceType deviceType,
                                         dkn::ContentType contentType, const QString &description,
                                         const QString &filename, int checksum,
                                         const QString &status, const QString &error,
                                         const QDateTime &created, const QDateTime &modified)
    : d(new DKNetDataDescriptorPrivate)
{
    d->dataType = dataType;
    d->id = id;
    d->deviceType = deviceType;
    d->contentType = contentType;
    d->description = description;
    d->filename = filename;
    d->checksum = checksum;
    d->status = status;
    d->error = error;
    d->created = created;
    d->modified = modified;
}

DKNetDataDescriptor::DKNetDataDescriptor(const DKNetDataDescriptor &other) = default;
DKNetDataDescriptor &DKNetDataDescriptor::operator=(const DKNetDataDescriptor &other) = default;
DKNetDataDescriptor::~DKNetDataDescriptor() = default;

bool DKNetDataDescriptor::isValid() const
{
    // Goes by identity, not content: a descriptor counts as null only while it points at the
    // shared empty record.
    return d.constData() != sharedNullDescriptor()->record.constData();
}

DKNetDataDescriptor DKNetDataDescriptor::commonData(int id, dkn::DeviceType deviceType,
                                                    dkn::ContentType contentType,
                                                    const QString &description,
                                                    const QString &filename, int checksum,
                                                    const QDateTime &created,
                                                    const QDateTime &modified)
{
    // Common items always carry the status "done" and no error; the list model shows that status
    // as "ready".
    return DKNetDataDescriptor(dkn::CommonData, id, deviceType, contentType, description, filename,
                               checksum, QStringLiteral("done"), QString(), created, modified);
}

DKNetDataDescriptor DKNetDataDescriptor::customData(int id, dkn::DeviceType deviceType,
                                                    dkn::ContentType contentType,
                                                    const QString &description,
                                                    const QString &status, const QString &error,
                                                    const QDateTime &created,
                                                    const QDateTime &modified)
{
    // Custom items carry no file name and a checksum of 0; status and error come from the caller.
    return DKNetDataDescriptor(dkn::CustomData, id, deviceType, contentType, description, QString(),
                               0, status, error, created, modified);
}

dkn::DataType DKNetDataDescriptor::dataType() const
{
    return d->dataType;
}

int DKNetDataDescriptor::id() const
{
    return d->id;
}

dkn::DeviceType DKNetDataDescriptor::deviceType() const
{
    return d->deviceType;
}

dkn::ContentType DKNetDataDescriptor::contentType() const
{
    return d->contentType;
}

QString DKNetDataDescriptor::description() const
{
    return d->description;
}

QString DKNetDataDescriptor::filename() const
{
    return d->filename;
}

QString DKNetDataDescriptor::status() const
{
    return d->status;
}

int DKNetDataDescriptor::checksum() const
{
    return d->checksum;
}

QString DKNetDataDescriptor::error() const
{
    return d->error;
}

QDateTime DKNetDataDescriptor::created() const
{
    return d->created;
}

QDateTime DKNetDataDescriptor::modified() const
{
    return d->modified;
}

void DKNetDataDescriptor::detach()
{
    // Detaching the null descriptor copies the shared empty record, after which isValid() reports
    // true.
    d.detach();
}

bool DKNetDataDescriptor::writeToFile(const QString &folder) const
{
    // Fails before anything is written when the cache folder cannot be made.
    if (!DKNetCacheFiles::makeFolder(folder))
        return false;

    QByteArray contents;
    QDataStream out(&contents, QIODevice::WriteOnly);
    // Tag and version go out in the Qt 4.0 stream format, so a reader can check them before it
    // sets the body's format. The body uses Qt 5.2, which also fixes how the times are encoded.
    out.setVersion(QDataStream::Qt_4_0);
    out << QString::fromLatin1(FileTag) << FileFormatVersion;
    out.setVersion(QDataStream::Qt_5_2);
    // Two zero words sit as reserved slots between error and the times; fromFile() reads them and
    // ignores them.
    out << qint32(d->dataType) << qint32(d->id) << qint32(d->deviceType) << qint32(d->contentType)
        << d->description << d->filename << d->status << qint32(d->checksum) << d->error
        << qint32(0) << qint32(0) << d->created << d->modified;

    // The file name is the item id plus the descriptor suffix, so id 42 gives "42" followed by the
    // suffix. The folder must already end with a separator, since nothing is inserted between the
    // two.
    return DKNetCacheFiles::writeFile(folder + QString::number(d->id)
                                              + QLatin1String(DKNetCacheFiles::DescriptorSuffix),
                                      contents);
}

DKNetDataDescriptor DKNetDataDescriptor::fromFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives the null descriptor.
    if (!file.open(QIODevice::ReadOnly))
        return DKNetDataDescriptor();

    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_4_0);
    QString tag;
    qint32 version = 0;
    in >> tag >> version;
    // Any other tag or version gives the null descriptor, including a file too short to hold them,
    // which leaves the tag empty.
    if (tag != QLatin1String(FileTag) || version != FileFormatVersion)
        return DKNetDataDescriptor();

    in.setVersion(QDataStream::Qt_5_2);
    // Reads in the same order and stream version that writeToFile() uses; both reserved words land
    // in one unused variable.
    qint32 dataType = 0, id = 0, deviceType = 0, contentType = 0, checksum = 0, reserved = 0;
    QString description, filename, status, error;
    QDateTime created, modified;
    in >> dataType >> id >> deviceType >> contentType >> description >> filename >> status
            >> checksum >> error >> reserved >> reserved >> created >> modified;
    // One code outside the known values rejects the whole file.
    if (!isDataType(dataType) || !isDeviceType(deviceType) || !isContentType(contentType))
        return DKNetDataDescriptor();

    // Times in a zone this system does not know become invalid times instead of failing the read.
    return DKNetDataDescriptor(dkn::DataType(dataType), id, dkn::DeviceType(deviceType),
                               dkn::ContentType(contentType), description, filename, checksum,
                               status, error, knownTimeOrNone(created), knownTimeOrNone(modified));
}

QStringList DKNetDataDescriptor::listDescriptorFiles(const QString &folder)
{
    // Returns bare file names, not paths, in no set order, so the folder must be put in front of a
    // name before it goes to fromFile(). An absent or unreadable folder gives an empty list.
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        return QStringList();
    return dir.entryList({QLatin1Char('*') + QLatin1String(DKNetCacheFiles::DescriptorSuffix)},
                         QDir::Files, QDir::NoSort);
}
