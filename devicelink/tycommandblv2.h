#ifndef TYCOMMANDBLV2_H
#define TYCOMMANDBLV2_H

#include "tycommandbl.h"

class CortexSerial;

// The extended bootloader: two more reset codes, a chunk transfer that also collects the bytes
// sent before the acknowledgement, and an information block with the chip serial.
class ZVCOM_EXPORT TYCommandBLV2 : public TYCommandBL
{
public:
    enum ResetAction {
        ResetToApplication = 0,
        ResetToBootloader = 1,
        ResetCodeM = 2,
        ResetCodeP = 3
    };

    explicit TYCommandBLV2(const QString &portName);
    explicit TYCommandBLV2(const SYSPort &port);
    ~TYCommandBLV2() override;

    bool resetDevice(ResetAction action);

    bool transferUpdateDataWithIntermediateData(const QByteArray &chunk, int intermediateLength,
                                                QByteArray &intermediate, unsigned int extraWaitMs);

    using TYCommandBL::getBootloaderInfo;
    bool getBootloaderInfo(unsigned short &id, unsigned short &hardwareMajor,
                           unsigned char &hardwareMinor, CortexSerial &serial);
    // The id in decimal, "major.minor" and serial form 0.
    bool getBootloaderInfo(QString &id, QString &hardwareVersion, QString &uniqueIdentifier);
};

#endif // TYCOMMANDBLV2_H
