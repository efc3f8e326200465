#ifndef TYCOMMANDBL_H
#define TYCOMMANDBL_H

#include "sysport.h"

// The commands every unit's bootloader understands: reset, transfer of one update chunk and
// the hardware version. Bootloader frames carry no CRC.
class ZVCOM_EXPORT TYCommandBL : public SYSPort
{
public:
    enum ResetAction { ResetToApplication = 0, ResetToBootloader = 1 };

    explicit TYCommandBL(const QString &portName);
    explicit TYCommandBL(const SYSPort &port);
    ~TYCommandBL() override;

    bool resetDevice(ResetAction action);

    // Sends one chunk of an update image, its length prefix included. Each wait of the
    // transaction lasts the port's time-out plus extraWaitMs.
    bool transferUpdateData(const QByteArray &chunk, unsigned int extraWaitMs);

    bool getBootloaderInfo(unsigned short &hardwareMajor, unsigned char &hardwareMinor);
    // "major.minor" in decimal.
    bool getBootloaderInfo(QString &hardwareVersion);
};

#endif // TYCOMMANDBL_H
