/*
 * Private state of the easy setup page. It holds the texts and default picture given at
 * construction, the layout settings that bindPage copies in, the row objects it creates and the
 * frame widgets that bindFrame looks up. The helpers bind the frame, show the identity, handle
 * records, switch widget groups and send reset requests for the public class.
 */
#ifndef EASYSETUPVIEW_P_H
#define EASYSETUPVIEW_P_H

#include "easysetupview.h"

#include <tycommandv3.h>
#include <zvdeviceview_p.h>

#include <QPointer>

class DKNetOnlineContent;
class QLabel;
class QTabWidget;
class QTableView;
class RestorePointListWidget;

class EasySetupViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(EasySetupView)

public:
    EasySetupViewPrivate(const EasySetupView::Texts &texts, const QString &defaultImage);

    void bindFrame();
    void showIdentity();
    QString featureList() const;
    void showEntry(const ZVDataEntry &entry);
    void setEnabled(const QStringList &widgets, bool enabled);
    void resetDevice(TYCommandV3::ResetAction action);

    EasySetupView::Texts texts;
    QString defaultImage;
    // Owned; the device may have freed it first when it was the page shown.
    QPointer<PersonalizeView> personalizeView;
    // Null until bindPage, and showEntry and entryDefinitionChanged test it to ignore early
    // records.
    QScopedPointer<SetupRows> rows;
    // Stays null on forms without gear-ratio widgets.
    QScopedPointer<GearRatioRow> gearRatio;
    QStringList receiverWidgets;
    QStringList governorWidgets;
    QVector<EasySetupView::ModeEnabled> attitudeWidgets;
    quint16 lastId = 0;
    EasySetupView::ResetCommands resetCommands = EasySetupView::ResetCommands::Generation4;
    bool governorNeedsReceiver = false;
    bool marksBetaFirmware = false;
    bool namedParametersOnly = false;
    bool resizesRestorePointColumns = true;
    bool reloadsParameters = true;

    // Required by bindFrame, so non-null once it returns.
    QLabel *deviceName = nullptr;
    QLabel *deviceImage = nullptr;
    QLabel *firmwareVersion = nullptr;
    QLabel *hardwareVersion = nullptr;
    QLabel *serialNumber = nullptr;
    QLabel *initCode = nullptr;
    // Not on every form.
    QLabel *features = nullptr;
    QLabel *dataVersion = nullptr;
    QLabel *revision = nullptr;
    QTabWidget *tabs = nullptr;
    QTableView *parameterTable = nullptr;
    RestorePointListWidget *restorePoints = nullptr;
};

#endif // EASYSETUPVIEW_P_H
