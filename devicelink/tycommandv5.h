#ifndef TYCOMMANDV5_H
#define TYCOMMANDV5_H

#include "tycommandv4.h"

#include <QPair>

// Fifth generation: discovery in one request with complete records, remote control of the
// unit's own menus, status, presets, spectra, log and debug queries.
class ZVCOM_EXPORT TYCommandV5 : public TYCommandV4
{
public:
    // A sensor number of the unit, passed on as one byte.
    enum FftAxis : unsigned char {};

    // (menu, point): menu 1 receiver, 2 setup, 3 parameters; points from 0.
    using MenuPoint = QPair<unsigned char, unsigned char>;

    explicit TYCommandV5(const QString &portName);
    explicit TYCommandV5(const SYSPort &port);
    ~TYCommandV5() override;

    // One request from firstId; every record the unit returns up to lastId is taken, whatever
    // the count. A failure leaves the list empty.
    bool discoverEEPEntries(QList<ZVDataEntry> &entries, unsigned short firstId,
                            unsigned short lastId, unsigned char count) override;

    bool sendEnterMenu(MenuPoint menuPoint);
    bool sendExitMenu();
    bool getStatus(QByteArray &status);
    bool sendStickControl(unsigned char channel, short value);
    bool sendGetPresetMenuCommand(MenuPoint menuPoint, unsigned char &value);
    bool sendSetPresetMenuCommand(MenuPoint menuPoint, unsigned char value);
    bool sendResetMenuCommand(MenuPoint menuPoint);

    bool getFFt(QByteArray &samples, FftAxis axis);
    bool getLogData(QByteArray &log);
    bool sendDebugCommand(unsigned int &value);
};

#endif // TYCOMMANDV5_H
