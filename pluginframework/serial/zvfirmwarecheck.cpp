/*
 * Decides whether downloaded firmware may be flashed. A nonzero checksum from the content list
 * must equal the Qt checksum of the bytes, and the update's target hardware major must equal the
 * unit's when both are known. The first failing test gives the refusal text; an empty text means
 * both tests passed.
 */
#include "zvfirmwarecheck_p.h"

#include <dknetdatadescriptor.h>
#include <tyupdate.h>

namespace {

// The major of a target hardware text such as "2.1" or "2.x"; -1 when unknown.
int targetMajor(const TYUpdate &update)
{
    bool ok = false;
    // Only the text before the first dot counts: "2.1" and "2.x" both give 2, while "x.1" or an
    // empty text fails to convert and gives -1.
    const int major = update.targetHW().section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return ok ? major : -1;
}

} // namespace

QString ZVFirmwareCheck::refusal(const DKNetDataDescriptor &descriptor, const QByteArray &data,
                                 const TYUpdate &update, int hardwareMajor)
{
    const int expected = descriptor.checksum();
    // A checksum of 0 counts as none given, so such content skips this test.
    if (expected != 0 && int(qChecksum(data.constData(), uint(data.size()))) != expected)
        return tr("The downloaded firmware does not match its checksum in the content list. "
                  "Nothing was written to the device.");
    const int target = targetMajor(update);
    // Example: target "3.0" on hardware 2 is refused, while a target of -1 or hardware 0 passes.
    if (target >= 0 && hardwareMajor > 0 && target != hardwareMajor)
        return tr("The firmware is made for hardware %1, this device has hardware %2. "
                  "Nothing was written to the device.")
                .arg(update.targetHW())
                .arg(hardwareMajor);
    return QString();
}
