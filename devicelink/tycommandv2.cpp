/*
 * Implements the second-generation identity reads. They match the base ones except that they read
 * the longer SizeWithInitCode block and also hand out its init code.
 */
#include "tycommandv2.h"
#include "applicationidentity_p.h"

TYCommandV2::TYCommandV2(const QString &portName)
    : TYCommand(portName)
{ }

TYCommandV2::TYCommandV2(const SYSPort &port)
    : TYCommand(port)
{ }

TYCommandV2::~TYCommandV2() = default;

bool TYCommandV2::getApplicationInfo(unsigned short &hardwareMajor, unsigned char &hardwareMinor,
                                     unsigned short &firmwareMajor, unsigned short &firmwareMinor,
                                     unsigned short &firmwarePatch, unsigned short &dataMajor,
                                     unsigned char &dataMinor, CortexSerial &serial,
                                     unsigned short &initCode)
{
    // The larger size is needed because the reply here also carries the init code.
    const auto info = ApplicationIdentity::read(*this, ApplicationIdentity::SizeWithInitCode);
    if (!info)
        return false;
    info->assignTo(hardwareMajor, hardwareMinor, firmwareMajor, firmwareMinor, firmwarePatch,
                   dataMajor, dataMinor, serial);
    initCode = info->initCode;
    return true;
}

bool TYCommandV2::getApplicationInfo(QString &hardware, QString &firmware, QString &data,
                                     QString &uniqueIdentifier, QString &initCode)
{
    const auto info = ApplicationIdentity::read(*this, ApplicationIdentity::SizeWithInitCode);
    if (!info)
        return false;
    info->assignTexts(hardware, firmware, data, uniqueIdentifier);
    initCode = QString::number(info->initCode);
    // The init code as text is in decimal.
    return true;
}

// Overridden so that callers holding a TYCommand pointer or reference still read the longer block
// from this generation.
bool TYCommandV2::getSerial(QString &uniqueIdentifier)
{
    const auto info = ApplicationIdentity::read(*this, ApplicationIdentity::SizeWithInitCode);
    if (!info)
        return false;
    uniqueIdentifier = info->uniqueIdentifier();
    return true;
}
