#ifndef DKNETDATA_H
#define DKNETDATA_H

#include "dknetdatadescriptor.h"

#include <QByteArray>

// A content item with its bytes and its state in the disk cache. Only common
// PDF documents with a plain file name are ever cached.
class DKNETCLIENT_EXPORT DKNetData : public DKNetDataDescriptor
{
public:
    enum CacheStateFlag {
        CanCache = 1,
        LocallyCachedOnly = 2,
        IsCached = 4,
        IsUpToDate = 8,
    };
    Q_DECLARE_FLAGS(CacheState, CacheStateFlag)

    DKNetData();
    // Bytes given with an item that cannot be cached are dropped.
    explicit DKNetData(const DKNetDataDescriptor &descriptor,
                       const QByteArray &bytes = QByteArray());

    // The descriptor is valid and the bytes match its checksum.
    bool isValid() const override;

    QByteArray data() const { return m_data; }
    CacheState cacheState() const { return m_cacheState; }

    // Attaches bytes to a cacheable item; true when they match the checksum.
    bool setData(const QByteArray &bytes);

    // The cache: a folder (ending with a separator) holding, per item, its
    // content descriptor file and its bytes under its file name.
    bool writeToFile(const QString &folder) const;
    bool removeCachedData(const QString &folder);
    static DKNetData fromFile(const QString &folder, const QString &descriptorFileName);

private:
    QByteArray m_data;
    CacheState m_cacheState;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DKNetData::CacheState)

#endif // DKNETDATA_H
