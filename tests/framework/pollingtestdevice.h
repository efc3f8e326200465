#ifndef POLLINGTESTDEVICE_H
#define POLLINGTESTDEVICE_H

#include <dataentrymetatype.h>
#include <zvdevice.h>
#include <zvdeviceview.h>

class CortexSerial;

// The device registers the record's name for queued signals; tests also take it out of spies.

// The least a device plug-in writes: verify() reads the unit's identity on first
// use and keeps the unit alive afterwards, checking it is still the same unit.
// Opens the device's protected operations to the tests.
class PollingTestDevice : public ZVDevice
{
    Q_OBJECT

public:
    // The first protocol generation reports its identity without an init code.
    PollingTestDevice(RotavisDriver *driver, const SYSPort &port, int generation = 2);

    bool verify() override;
    int verifyCalls() const { return m_verifyCalls; }

    using ZVDevice::data;
    using ZVDevice::dataModel;
    using ZVDevice::disablePinging;
    using ZVDevice::enablePinging;
    using ZVDevice::hasData;
    // As a family device names itself (a recovery device: a fixed name).
    using ZVDevice::setName;
    using ZVDevice::hasPreset;
    using ZVDevice::overrideView;
    using ZVDevice::preset;
    using ZVDevice::restoreView;
    using ZVDevice::setConfig;
    using ZVDevice::setData;
    using ZVDevice::setDataVersion;
    using ZVDevice::setFirmwareVersion;
    using ZVDevice::setMainView;
    using ZVDevice::setPreset;
    using ZVDevice::setSerialNumber;
    using ZVDevice::showError;
    using ZVDevice::showMainView;
    using ZVDevice::showSuccess;
    using ZVDevice::showView;
    using ZVDevice::updateFirmware;

signals:
    // After every successful verify(), while no lock of the port is held.
    void polled();

private:
    bool readIdentity(unsigned short &hardwareMajor, unsigned char &hardwareMinor,
                      unsigned short &firmwareMajor, unsigned short &firmwareMinor,
                      unsigned short &firmwarePatch, unsigned short &dataMajor,
                      unsigned char &dataMinor, CortexSerial &serial, unsigned short &initCode);

    int m_generation;
    int m_verifyCalls = 0;
};

// A page that opens the page base's protected operations to the tests and
// counts the notifications it receives.
class TestPage : public ZVDeviceView
{
    Q_OBJECT

public:
    explicit TestPage(ZVDevice *device, ZVDeviceView *parentView = nullptr)
        : ZVDeviceView(device, parentView)
    { }

    using ZVDeviceView::createRestorePoint;
    using ZVDeviceView::dknetCachedContentReady;
    using ZVDeviceView::dknetOnlineContentReady;
    using ZVDeviceView::enterMenuPoint;
    using ZVDeviceView::getDefaultValue;
    using ZVDeviceView::getValue;
    using ZVDeviceView::loadRestorePoint;
    using ZVDeviceView::overrideView;
    using ZVDeviceView::reloadData;
    using ZVDeviceView::reloadPreset;
    using ZVDeviceView::resizeFonts;
    using ZVDeviceView::restoreView;
    using ZVDeviceView::setPresetForMenuPoint;
    using ZVDeviceView::setValue;
    using ZVDeviceView::setValues;
    using ZVDeviceView::ShowingDeviceValues;
    using ZVDeviceView::undoPendingValues;
    using ZVDeviceView::updateFromFile;
    using ZVDeviceView::writePendingValues;

    QList<int> pendingCounts;
    QList<QPair<QPair<int, int>, int>> presets;
    // The ids of the records the page was told of, through either entry slot.
    QList<quint16> told;

protected slots:
    void entryChanged(const ZVDataEntry &entry) override { told.append(entry.id()); }
    void entryPendingChanged(const ZVDataEntry &entry) override { told.append(entry.id()); }
    void pendingEntryCountChanged(int count) override { pendingCounts.append(count); }
    void updatePreset(QPair<int, int> menuPoint, int value) override
    {
        presets.append(qMakePair(menuPoint, value));
    }
};

#endif // POLLINGTESTDEVICE_H
