#ifndef DKNETDATADESCRIPTOR_H
#define DKNETDATADESCRIPTOR_H

#include "dkn.h"
#include "dknetclient_global.h"

#include <QDateTime>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QStringList>

class DKNetDataDescriptorPrivate;

// One content item as the service lists it. Implicitly shared; nothing
// changes a descriptor once it is made.
class DKNETCLIENT_EXPORT DKNetDataDescriptor
{
public:
    // The null descriptor.
    DKNetDataDescriptor();
    DKNetDataDescriptor(dkn::DataType dataType, int id, dkn::DeviceType deviceType,
                        dkn::ContentType contentType, const QString &description,
                        const QString &filename, int checksum, const QString &status,
                        const QString &error, const QDateTime &created, const QDateTime &modified);
    DKNetDataDescriptor(const DKNetDataDescriptor &other);
    DKNetDataDescriptor &operator=(const DKNetDataDescriptor &other);
    virtual ~DKNetDataDescriptor();

    // Whether this is not the null descriptor.
    virtual bool isValid() const;

    static DKNetDataDescriptor commonData(int id, dkn::DeviceType deviceType,
                                          dkn::ContentType contentType, const QString &description,
                                          const QString &filename, int checksum,
                                          const QDateTime &created, const QDateTime &modified);
    static DKNetDataDescriptor customData(int id, dkn::DeviceType deviceType,
                                          dkn::ContentType contentType, const QString &description,
                                          const QString &status, const QString &error,
                                          const QDateTime &created, const QDateTime &modified);

    dkn::DataType dataType() const;
    int id() const;
    dkn::DeviceType deviceType() const;
    dkn::ContentType contentType() const;
    QString description() const;
    QString filename() const;
    QString status() const;
    int checksum() const;
    QString error() const;
    QDateTime created() const;
    QDateTime modified() const;

    void detach();

    // Content descriptor files of the cache. A cache folder is a path that
    // ends with a separator.
    bool writeToFile(const QString &folder) const;
    static DKNetDataDescriptor fromFile(const QString &path);
    static QStringList listDescriptorFiles(const QString &folder);

private:
    QSharedDataPointer<DKNetDataDescriptorPrivate> d;
};

// Travels in the content widgets' signals, also across queued connections.
Q_DECLARE_METATYPE(DKNetDataDescriptor)

#endif // DKNETDATADESCRIPTOR_H
