// A ".upd" file: the update image as hexadecimal text.

#include "fuzzsupport.h"

#include <exactbuffer.h>
#include <tyupdate.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzScratchFile(fuzzBytes(data, size), QStringLiteral("input.upd"));
    const TYUpdate update = TYUpdate::fromFile(path);

    // The image read from the text, without slack behind its last byte.
    const ExactBuffer image(TYUpdate::readFile(path));
    if (TYUpdate::fromData(image.bytes()).isReady() != update.isReady())
        fuzzFailure("the file and its bytes read differently");
    return 0;
}
