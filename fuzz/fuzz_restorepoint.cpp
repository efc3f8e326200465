// A restore-point file. One that reads must be written back whole.

#include "fuzzsupport.h"

#include <restorepoint.h>

namespace {

// Compares every field a round trip could change, the hash included, so an export that drops or
// alters an entry shows up as a difference.
bool sameContents(const RestorePoint &a, const RestorePoint &b)
{
    return a.profile() == b.profile() && a.uniqueIdentifier() == b.uniqueIdentifier()
            && a.firmwareVersion() == b.firmwareVersion() && a.description() == b.description()
            && a.entries() == b.entries() && a.calcHash() == b.calcHash();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzScratchFile(fuzzBytes(data, size), QStringLiteral("input.rsp"));
    const RestorePoint restorePoint = RestorePoint::importFromFile(path);
    // Only inputs that read as a valid restore point are held to the round-trip rule.
    if (!restorePoint.isValid())
        return 0;

    // Writing empty bytes first truncates the copy, so a failed export cannot leave an earlier
    // run's file to be read back.
    const QString copyPath = fuzzScratchFile(QByteArray(), QStringLiteral("copy.rsp"));
    if (!restorePoint.exportToFile(copyPath))
        fuzzFailure("a restore point that reads cannot be written");
    // Reads the written copy again and compares it with the first reading.
    if (!sameContents(RestorePoint::importFromFile(copyPath), restorePoint))
        fuzzFailure("a restore point changed on its way out and back");
    return 0;
}
