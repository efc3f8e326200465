// A content descriptor file of the disk cache, read alone and with the cached file it names.
// A descriptor that reads must be written back whole, and no name in it may reach a file
// outside the cache folder.

#include "fuzzformats.h"
#include "fuzzsupport.h"

#include <dknetdata.h>

#include <QDir>
#include <QFile>

using namespace FuzzFormat;

namespace {

const char DescriptorName[] = "1.dkndatadescriptor";
const char OutsideContents[] = "outside the cache";

// The cache folder with its cached file, and a file beside the folder.
QString cacheFolder()
{
    const QDir scratch(fuzzScratchFolder());
    if (!scratch.mkpath(QStringLiteral("cache")) || !scratch.mkpath(QStringLiteral("copy")))
        fuzzFailure("cannot make the cache folder");
    fuzzScratchFile(CachedFileContents, QLatin1String("cache/") + QLatin1String(CachedFileName));
    fuzzScratchFile(OutsideContents, QLatin1String(CachedFileName));
    return scratch.filePath(QStringLiteral("cache")) + QLatin1Char('/');
}

bool sameContents(const DKNetDataDescriptor &a, const DKNetDataDescriptor &b)
{
    return a.dataType() == b.dataType() && a.id() == b.id() && a.deviceType() == b.deviceType()
            && a.contentType() == b.contentType() && a.description() == b.description()
            && a.filename() == b.filename() && a.status() == b.status()
            && a.checksum() == b.checksum() && a.error() == b.error() && a.created() == b.created()
            && a.modified() == b.modified();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString cache = cacheFolder();
    const QString path = fuzzScratchFile(fuzzBytes(data, size),
                                         QLatin1String("cache/") + QLatin1String(DescriptorName));

    const DKNetData item = DKNetData::fromFile(cache, QLatin1String(DescriptorName));
    if (item.isValid() && item.data() == OutsideContents)
        fuzzFailure("a descriptor reached a file outside the cache folder");

    const DKNetDataDescriptor descriptor = DKNetDataDescriptor::fromFile(path);
    if (!descriptor.isValid())
        return 0;
    const QString copyFolder = QDir(fuzzScratchFolder()).filePath(QStringLiteral("copy/"));
    if (!descriptor.writeToFile(copyFolder))
        fuzzFailure("a descriptor that reads cannot be written");
    const QString copy
            = copyFolder + QString::number(descriptor.id()) + QLatin1String(".dkndatadescriptor");
    if (!sameContents(DKNetDataDescriptor::fromFile(copy), descriptor))
        fuzzFailure("a descriptor changed on its way out and back");
    QFile::remove(copy);
    return 0;
}
