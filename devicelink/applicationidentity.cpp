/*
 * Reads a unit's application information reply and splits it into hardware, firmware and data
 * versions, a serial and an optional init code. The result can be handed out as numbers or as
 * version texts.
 */
#include "applicationidentity_p.h"
#include "tycommand_p.h"

std::optional<ApplicationIdentity> ApplicationIdentity::read(SYSPort &port, int size)
{
    QByteArray reply;
    // The reply is parsed only when the exchange succeeds; otherwise the caller gets no identity
    // at all.
    if (!ApplicationCommand::exchange(port).runExact(ApplicationCommand::Information, {}, size,
                                                     reply)) {
        return std::nullopt;
    }
    return ApplicationIdentity(reply);
}

// The hardware major takes twelve bits, byte 10 and the high nibble of byte 11, and the minor
// takes the low nibble of byte 11. For example, 0x12 and 0x34 give major 0x123 (291) and minor 4.
// Byte 2 is skipped between the data versions.
ApplicationIdentity::ApplicationIdentity(const QByteArray &reply)
    : hardwareMajor(quint16((quint8(reply.at(10)) << 4) | (quint8(reply.at(11)) >> 4)))
    , hardwareMinor(quint8(reply.at(11)) & 0x0F)
    , firmwareMajor(SYSCommandData::uint16At(reply, 4))
    , firmwareMinor(SYSCommandData::uint16At(reply, 6))
    , firmwarePatch(SYSCommandData::uint16At(reply, 8))
    , dataMajor(SYSCommandData::uint16At(reply, 0))
    , dataMinor(quint8(reply.at(3)))
    , serial(SYSCommandData::serialAt(reply, 12))
    , initCode(reply.size() >= SizeWithInitCode ? SYSCommandData::uint16At(reply, Size) : 0)
{ }

void ApplicationIdentity::assignTo(unsigned short &hardwareMajor, unsigned char &hardwareMinor,
                                   unsigned short &firmwareMajor, unsigned short &firmwareMinor,
                                   unsigned short &firmwarePatch, unsigned short &dataMajor,
                                   unsigned char &dataMinor, CortexSerial &serial) const
{
    hardwareMajor = this->hardwareMajor;
    hardwareMinor = this->hardwareMinor;
    firmwareMajor = this->firmwareMajor;
    firmwareMinor = this->firmwareMinor;
    firmwarePatch = this->firmwarePatch;
    dataMajor = this->dataMajor;
    dataMinor = this->dataMinor;
    serial = this->serial;
}

void ApplicationIdentity::assignTexts(QString &hardware, QString &firmware, QString &data,
                                      QString &uniqueIdentifier) const
{
    hardware = SYSCommandData::versionText(hardwareMajor, hardwareMinor);
    // The firmware text is the three numbers joined by dots, so 5, 0 and 3 give "5.0.3".
    firmware = QStringLiteral("%1.%2.%3").arg(firmwareMajor).arg(firmwareMinor).arg(firmwarePatch);
    data = SYSCommandData::versionText(dataMajor, dataMinor);
    uniqueIdentifier = this->uniqueIdentifier();
}

QString ApplicationIdentity::uniqueIdentifier() const
{
    return serial.toString(CortexSerial::UniqueIdentifier);
}
