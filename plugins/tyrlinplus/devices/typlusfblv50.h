#ifndef TYPLUSFBLV50_H
#define TYPLUSFBLV50_H

#include "familydevice.h"

class TYPlusFBLv50Private;

// A Tyrlin Plus unit running firmware 5.0: parameters and menu presets, a keep-alive that polls
// the unit's live status (or a spectrum block while vibration analysis runs) and hands every
// reply to the pages, and the unit's own menu points driven from the pages.
class TYPlusFBLv50 : public FamilyDevice
{
    Q_OBJECT

public:
    TYPlusFBLv50(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                 const FamilyViewFactory &mainView);
    ~TYPlusFBLv50() override;

    bool verify() override;
    static bool verify(const SYSPort &port, QString &uniqueIdentifier);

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

private slots:
    void showDeviceStatusUpdate(uchar Level);
    void updateProgressWindow();

private:
    void followFirstRead(bool follow);

    Q_DECLARE_PRIVATE(TYPlusFBLv50)
};

#endif // TYPLUSFBLV50_H
