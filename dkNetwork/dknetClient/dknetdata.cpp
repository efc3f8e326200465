/*
 * Wraps a content descriptor with its bytes and a cache state. The constructor marks an item
 * cacheable only when it is a valid common-data PDF with a plain file name. Bytes count as up to
 * date only when they match the descriptor's checksum. Items go to a cache folder as a descriptor
 * file plus a bytes file, and are read back the same way.
 */
#include "dknetdata.h"

#include "dknetcachefiles_p.h"

#include <QFile>

namespace {
bool isCacheable(const DKNetDataDescriptor &descriptor)
{
    return descriptor.isValid() && descriptor.dataType() == dkn::CommonData
            && descriptor.contentType() == dkn::PDFDocument
            && DKNetCacheFiles::isPlainFileName(descriptor.filename());
}
} // namespace

DKNetData::DKNetData() = default;

DKNetData::DKNetData(const DKNetDataDescriptor &descriptor, const QByteArray &bytes)
    : DKNetDataDescriptor(descriptor)
{
    if (!isCacheable(descriptor))
        return;
    m_cacheState = CanCache;
    if (!bytes.isEmpty())
        setData(bytes);
}

bool DKNetData::isValid() const
{
    // The bytes are checked with qChecksum against the checksum that the descriptor carries.
    return DKNetDataDescriptor::isValid()
            && int(qChecksum(m_data.constData(), uint(m_data.size()))) == checksum();
}

bool DKNetData::setData(const QByteArray &bytes)
{
    if (!m_cacheState.testFlag(CanCache))
        return false;
    m_data = bytes;
    // IsCached is set even when the checksum fails; only IsUpToDate depends on the match, and the
    // return value reports it.
    m_cacheState = CacheState(CanCache | IsCached);
    if (!isValid())
        return false;
    m_cacheState |= IsUpToDate;
    return true;
}

bool DKNetData::writeToFile(const QString &folder) const
{
    // The descriptor file goes first; if writing it fails, no bytes file is written.
    if (!m_cacheState.testFlag(CanCache) || !DKNetDataDescriptor::writeToFile(folder))
        return false;
    return DKNetCacheFiles::writeFile(folder + filename(), m_data);
}

bool DKNetData::removeCachedData(const QString &folder)
{
    if (!m_cacheState.testFlag(CanCache) || !m_cacheState.testFlag(IsCached))
        return false;
    if (!QFile::remove(folder + filename()))
        return false;
    m_cacheState = CanCache;
    return true;
}

DKNetData DKNetData::fromFile(const QString &folder, const QString &descriptorFileName)
{
    const DKNetDataDescriptor descriptor
            = DKNetDataDescriptor::fromFile(folder + descriptorFileName);
    if (!isCacheable(descriptor))
        return DKNetData();

    QFile file(folder + descriptor.filename());
    if (!file.open(QIODevice::ReadOnly))
        return DKNetData();

    DKNetData item(descriptor, file.readAll());
    item.m_cacheState |= LocallyCachedOnly;
    // Only files whose bytes pass the checksum come back; anything else gives an empty item.
    return item.m_cacheState.testFlag(IsUpToDate) ? item : DKNetData();
}
