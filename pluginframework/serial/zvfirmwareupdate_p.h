#ifndef ZVFIRMWAREUPDATE_P_H
#define ZVFIRMWAREUPDATE_P_H

#include <rotavisdevicescope.h>

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class TYUpdate;
class ZVDevice;
class ZVMessageView;

// Replaces a unit's firmware: takes the device over for good, brings the unit into
// its bootloader, sends the update chunk by chunk with a progress panel and ends
// with the device ejected, so that the next scan finds the unit afresh. Holds the device
// for its run; an ejection meanwhile ends it where it stands.
class ZVFirmwareUpdate
{
public:
    explicit ZVFirmwareUpdate(ZVDevice *device);

    void run(const TYUpdate &update, bool resetToBootloader);

private:
    bool reachBootloader(ZVMessageView &panel, bool resetToBootloader);
    // True when every chunk was accepted.
    bool upload(ZVMessageView &panel, const QList<QByteArray> &chunks);
    void finish(bool succeeded);
    // The step after the delay, unless the device was ejected meanwhile.
    template<typename Step>
    void schedule(int delayMs, Step step);

    ZVDevice *m_device;
    const RotavisDeviceScope m_scope;
};

#endif // ZVFIRMWAREUPDATE_P_H
