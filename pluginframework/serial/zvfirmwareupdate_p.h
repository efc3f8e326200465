#ifndef ZVFIRMWAREUPDATE_P_H
#define ZVFIRMWAREUPDATE_P_H

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class TYUpdate;
class ZVDevice;
class ZVMessageView;

// Replaces a unit's firmware: takes the device over for good, brings the unit into
// its bootloader, sends the update chunk by chunk with a progress panel and ends
// with the device ejected, so that the next scan finds the unit afresh.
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

    ZVDevice *m_device;
};

#endif // ZVFIRMWAREUPDATE_P_H
