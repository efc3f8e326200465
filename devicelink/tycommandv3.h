#ifndef TYCOMMANDV3_H
#define TYCOMMANDV3_H

#include "tycommandv2.h"

// Third generation: a reset to factory defaults, writes of up to 15 values per request and the
// keep-alive handshake.
class ZVCOM_EXPORT TYCommandV3 : public TYCommandV2
{
public:
    enum ResetAction {
        ResetToApplication = 0,
        ResetToBootloader = 1,
        ResetToApplicationWithFactoryDefaults = 2
    };

    explicit TYCommandV3(const QString &portName);
    explicit TYCommandV3(const SYSPort &port);
    ~TYCommandV3() override;

    bool resetDevice(ResetAction action);

    using TYCommand::setValues;
    bool setValues(const QHash<unsigned short, int> &values, StorageTarget target) override;

    // True when the unit answers with the init code it reported.
    bool PCConnect(unsigned short initCode);
};

#endif // TYCOMMANDV3_H
