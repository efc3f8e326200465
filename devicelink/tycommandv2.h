/*
 * Declares the second-generation application commands. The getApplicationInfo overloads add an
 * init-code output and, in the absence of a using-declaration, hide the base class overloads.
 * getSerial overrides the base virtual.
 */
#ifndef TYCOMMANDV2_H
#define TYCOMMANDV2_H

#include "tycommand.h"

// Second generation: the application information carries the init code of the keep-alive
// handshake.
class ZVCOM_EXPORT TYCommandV2 : public TYCommand
{
public:
    explicit TYCommandV2(const QString &portName);
    explicit TYCommandV2(const SYSPort &port);
    ~TYCommandV2() override;

    bool getApplicationInfo(unsigned short &hardwareMajor, unsigned char &hardwareMinor,
                            unsigned short &firmwareMajor, unsigned short &firmwareMinor,
                            unsigned short &firmwarePatch, unsigned short &dataMajor,
                            unsigned char &dataMinor, CortexSerial &serial,
                            unsigned short &initCode);
    bool getApplicationInfo(QString &hardware, QString &firmware, QString &data,
                            QString &uniqueIdentifier, QString &initCode);
    bool getSerial(QString &uniqueIdentifier) override;
};

#endif // TYCOMMANDV2_H
