#ifndef TYCOMMANDV4_H
#define TYCOMMANDV4_H

#include "tycommandv3.h"

// Fourth generation: single information items and the live-data query.
class ZVCOM_EXPORT TYCommandV4 : public TYCommandV3
{
public:
    // The information item to read; 0 to 8 are not used.
    enum ApplicationInfo { ApplicationFeatures = 9, ApplicationSvnRevision = 10 };

    explicit TYCommandV4(const QString &portName);
    explicit TYCommandV4(const SYSPort &port);
    ~TYCommandV4() override;

    using TYCommandV2::getApplicationInfo;
    // The two bytes of an item, selectors 0 to 10.
    bool getApplicationInfo(ApplicationInfo item, QByteArray &value);
    bool getApplicationFeatures(unsigned short &features);
    bool getApplicationSvnRevision(unsigned short &revision);

    // Two bytes plus two per bit set in the mask.
    bool getLiveData(char first, char mask, QByteArray &data);
};

#endif // TYCOMMANDV4_H
