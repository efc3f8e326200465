#ifndef FBLV50DEVICE_H
#define FBLV50DEVICE_H

#include "familydevice.h"

class FBLv50DevicePrivate;
struct FamilyLoadingTexts;
struct FamilyTraits;
class ZVData;

// A unit running firmware 5.0: parameters and menu presets, a keep-alive that polls the unit's
// live status (or a spectrum block while vibration analysis runs) and hands every reply to the
// pages, and the unit's own menu points driven from the pages.
class FBLv50Device : public FamilyDevice
{
    Q_OBJECT

public:
    // The unit's parameter ids, grouped by function.
    static constexpr quint16 FirstParameterId = 1000;
    static constexpr quint16 LastParameterId = 12821;

    ~FBLv50Device() override;

    bool verify() override;

signals:
    void systemStatusUpdated(QByteArray &status);
    void fftUpdated(QByteArray &status);

protected slots:
    bool enterMenuPoint(uchar Menu, uchar Point) override;
    bool sendResetMenu(uchar Menu, uchar Point) override;
    bool exitCurrentMenu() override;
    bool startReceiverScan() override;
    void startFft(uchar axis) override;
    void stopFft() override;

protected:
    FBLv50Device(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyTraits &traits, const FamilyLoadingTexts &loadingTexts);
    explicit FBLv50Device(FBLv50DevicePrivate &dd);

    // Attaches the parameter set, the preset store and the main view, and queues the first read
    // of the ids idMin to idMax behind a progress panel.
    void readParameters(ZVData *parameters, quint16 idMin, quint16 idMax,
                        const FamilyViewFactory &mainView);

private slots:
    void showDeviceStatusUpdate(uchar Level);
    void updateProgressWindow();

private:
    void followFirstRead(bool follow);

    Q_DECLARE_PRIVATE(FBLv50Device)
};

#endif // FBLV50DEVICE_H
