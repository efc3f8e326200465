#ifndef ZVDEVICE_H
#define ZVDEVICE_H

#include "rotavisdevice.h"

#include <sysport.h>
#include <zvdataentry.h>

#include <QPair>

class TYUpdate;
class ZVData;
class ZVDataModel;
class ZVDevicePrivate;
class ZVDeviceView;
class ZVPreset;

// A unit on a serial port: its identity, a keep-alive poll every 100 ms, and the
// stack of pages the host shows for it. Device families supply verify(), which
// reads the unit's identity on the first call and keeps it alive afterwards.
class ZVDevice : public RotavisDevice
{
    Q_OBJECT
    Q_INTERFACES(RotavisDevice)

public:
    ZVDevice(RotavisDriver *driver, const SYSPort &port, const QString &uniqueIdentifier);
    ~ZVDevice() override;

    bool isInitialized() const;
    bool initialize();

    QString serialNumber() const;
    QString hardwareVersion() const;
    QString firmwareVersion() const;
    QString dataVersion() const;
    int hardwareVersionMajor() const;
    int hardwareVersionMinor() const;
    int firmwareVersionMajor() const;
    int firmwareVersionMinor() const;
    int firmwareVersionPatch() const;
    int dataVersionMajor() const;
    int dataVersionMinor() const;
    int initCode() const;
    int features() const;
    int svnRevision() const;

    SYSPort &port();

    virtual bool verify() = 0;

signals:
    void entryDefinitionChanged(const ZVDataEntry &entry);
    void entryChanged(const ZVDataEntry &entry);
    void pendingEntryCountChanged(int count);
    void presetChanged(QPair<int, int> menuPoint, int value);
    // A value was set or undone, not written. A read or a write reports entryChanged
    // instead, so that each change is shown once.
    void entryPendingChanged(const ZVDataEntry &entry);

protected slots:
    virtual void updateFirmware(const TYUpdate &update, bool resetToBootloader = true);
    virtual bool enterMenuPoint(uchar Menu, uchar Point);
    virtual bool sendResetMenu(uchar Menu, uchar Point);
    virtual bool exitCurrentMenu();
    virtual bool startReceiverScan();
    virtual void startFft(uchar axis);
    virtual void stopFft();

    void setSerialNumber(const QString &serialNumber);
    void setHardwareVersion(ushort versionMajor, ushort versionMinor);
    void setFirmwareVersion(ushort versionMajor, ushort versionMinor, ushort versionPatch);
    void setDataVersion(ushort versionMajor, ushort versionMinor);
    void setInitCode(ushort initCode);
    void setFeatures(int features);
    void setSvnRevision(int revision);

    void setConfig(const RotavisDeviceConfig &config);

    void setMainView(ZVDeviceView *pMainView);
    void showMainView();
    void showView(ZVDeviceView *pView);
    void showError(const QString &header, const QString &description);
    void showSuccess(const QString &header, const QString &description);
    void overrideView(ZVDeviceView *pView);
    void restoreView();
    // Ends the override by the view: the view below it returns where it is shown; where a
    // later override covers it, it only leaves the stack, so no restore comes back to it.
    void withdrawView(ZVDeviceView *pView);

    void ping();
    void enablePinging();
    void disablePinging();

    ZVData *data() const;
    ZVPreset *preset() const;
    bool hasData() const;
    bool hasPreset() const;
    ZVDataModel *dataModel() const;
    // Takes ownership; a read of the ids is queued when reloadIdMin < reloadIdMax.
    void setData(ZVData *pData, ushort reloadIdMin = 0, ushort reloadIdMax = 0);
    // Takes ownership.
    void setPreset(ZVPreset *pPreset);

protected:
    explicit ZVDevice(ZVDevicePrivate &dd);

private slots:
    void dataEntryDefinitionChanged(const ZVDataEntry &entry);
    void dataEntryChanged(const ZVDataEntry &entry);
    void dataPendingEntryCountChanged(int count);
    void dataEntryPendingChanged(const ZVDataEntry &entry);
    void presetValueChanged(QPair<int, int> menuPoint, int value);

private:
    // The data set, the preset store and the pages drive the device through its
    // protected operations.
    friend class ZVData;
    friend class ZVPreset;
    friend class ZVDeviceView;
    friend class ZVFirmwareUpdate;

    Q_DECLARE_PRIVATE(ZVDevice)
};

#endif // ZVDEVICE_H
