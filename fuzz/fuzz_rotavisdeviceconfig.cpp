// A settings store file. One that loads must be written back and read again unchanged.

#include "fuzzsupport.h"

#include <rotavisdeviceconfig.h>

#include <QDataStream>

namespace {

// A value as the file holds it, so that equal bytes count as equal (a NaN among them).
QByteArray streamed(const QVariant &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_2);
    out << value;
    return bytes;
}

bool sameContents(const RotavisDeviceConfig &a, const RotavisDeviceConfig &b)
{
    QStringList keys = a.keys();
    QStringList otherKeys = b.keys();
    keys.sort();
    otherKeys.sort();
    if (keys != otherKeys)
        return false;
    for (const QString &key : qAsConst(keys)) {
        if (streamed(a.value(key)) != streamed(b.value(key)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString unit = QStringLiteral("0123456789ABCDEF01234567");
    RotavisDeviceConfig loaded(
            unit, fuzzScratchFile(fuzzBytes(data, size), QStringLiteral("input.rvdata")));
    loaded.load();
    if (loaded.keys().isEmpty())
        return 0;

    RotavisDeviceConfig copy(unit, fuzzScratchFile(QByteArray(), QStringLiteral("copy.rvdata")));
    copy.sync(loaded);
    if (!copy.save())
        fuzzFailure("a store that loaded cannot be written");
    RotavisDeviceConfig reloaded(unit, copy.filePath());
    reloaded.load();
    if (!sameContents(reloaded, loaded))
        fuzzFailure("a store changed on its way out and back");
    return 0;
}
