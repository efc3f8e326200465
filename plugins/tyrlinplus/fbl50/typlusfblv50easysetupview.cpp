#include "typlusfblv50easysetupview.h"

#include "typlusfbl50form.h"
#include "typlusfblv50easysetupview_p.h"
#include "typlusfblv50texts.h"
#include "fblv50presetrows.h"
#include "fblv50systemstatus.h"

#include <dkn.h>
#include <onlinecontent.h>
#include <restorepointlistwidget.h>
#include <tycommandv5.h>
#include <typlusresources.h>
#include <zvdatamodel.h>
#include <zvdevice.h>

namespace {

// Feature bit of a unit that runs a test release.
constexpr int BetaFirmwareFeature = 0x800;
constexpr quint16 LastParameterId = 12821;

enum ReceiverParameter : quint16 {
    ReceiverType = 2000,
    FirstChannel = 2010, // the channels of pitch, aileron, elevator, rudder, gyro, throttle
    AuxChannel = 2016,
    GovernorChannel = 2017,
    AttitudeChannel = 2018,
    ThrottleFailsafe = 2050,
    FunctionSkipped = 2500,
};

// The bits of FunctionSkipped.
enum SkipBit { AttitudeSkipped = 0x1, GovernorSkipped = 0x2, AuxSkipped = 0x8 };

enum ReceiverTypeValue { StandardReceiver = 8 };

const VibrationAnalysis::Texts FftTexts = {
        "TYPlusFBLv50EasySetupView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Activate"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Stop"),
};

const FBLv50BankRows::Texts BankTexts = {
        "TYPlusFBLv50EasySetupView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Value: %1 - %2 (default: %3)"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "When set to \"0 ms\" boost is disabled!"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Save"),
};
const FBLv50BankSwitch::Texts BankSwitchTexts = {
        "TYPlusFBLv50EasySetupView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Activate"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Disable"),
};
} // namespace

TYPlusFBLv50EasySetupViewPrivate::TYPlusFBLv50EasySetupViewPrivate(ZVDevice *device,
                                                                   TYPlusFBLv50EasySetupView *page)
    : DeviceIdentityViewPrivate(QString::fromLatin1(C_DeviceDefaultImage), true)
    , personalizeView(new TYPlusPersonalizeView(device, nullptr))
    , unitMenu(page)
{ }

QList<QLabel *> TYPlusFBLv50EasySetupViewPrivate::channelLabels() const
{
    return {ui.lblControlPitchChannel,  ui.lblControlAileronChannel,  ui.lblControlElevatorChannel,
            ui.lblControlRudderChannel, ui.lblControlGyroChannel,     ui.lblControlThrottleChannel,
            ui.lblControlAuxChannel,    ui.lblControlGovernorChannel, ui.lblControlAttitudeChannel};
}

void TYPlusFBLv50EasySetupViewPrivate::resetDevice(TYCommandV3::ResetAction action)
{
    Q_Q(TYPlusFBLv50EasySetupView);
    TYCommandV5(q->device()->port()).resetDevice(action);
}

int TYPlusFBLv50EasySetupViewPrivate::currentValue(quint16 id) const
{
    Q_Q(const TYPlusFBLv50EasySetupView);
    qint32 current = 0;
    qint32 original = 0;
    q->getValue(id, current, original);
    return current;
}

void TYPlusFBLv50EasySetupViewPrivate::showReceiverType(int type)
{
    Q_Q(TYPlusFBLv50EasySetupView);
    const QList<QLabel *> typeLabels = {ui.lblControlSetup_rxTypeSat, ui.lblControlSetup_rxTypeAi,
                                        ui.lblControlSetup_rxTypeDi, ui.lblControlSetup_rxTypeStd};
    for (QLabel *label : typeLabels)
        label->hide();
    setGovernorTypeSelectable(true);
    q->setGovernorEnabled(true);
    singleLineReceiver = true;
    if (type == 1 || type == 2) {
        ui.lblControlSetup_rxTypeSat->show();
    } else if (type == 3) {
        ui.lblControlSetup_rxTypeAi->show();
    } else if (type >= 4 && type <= 7) {
        ui.lblControlSetup_rxTypeDi->show();
    } else if (type == StandardReceiver) {
        // Each function has a wire of its own: there are no channel numbers to show.
        ui.lblControlSetup_rxTypeStd->show();
        setGovernorTypeSelectable(false);
        q->setGovernorEnabled(false);
        for (QLabel *label : channelLabels())
            label->clear();
        ui.lblThrottleFailsafe->clear();
        singleLineReceiver = false;
    }
}

void TYPlusFBLv50EasySetupViewPrivate::setGovernorTypeSelectable(bool selectable)
{
    for (QWidget *option :
         {static_cast<QWidget *>(ui.rbSetupGovType_noGov),
          static_cast<QWidget *>(ui.rbSetupGovType_E), static_cast<QWidget *>(ui.rbSetupGovType_N)})
        option->setEnabled(selectable);
}

QVector<TYPlusFBLv50EasySetupViewPrivate::OptionalChannel>
TYPlusFBLv50EasySetupViewPrivate::optionalChannels() const
{
    return {{AuxChannel, AuxSkipped, ui.lblControlAuxChannel, ui.pb_skipAuxChannel},
            {AttitudeChannel, AttitudeSkipped, ui.lblControlAttitudeChannel, ui.pb_skipAttChannel},
            {GovernorChannel, GovernorSkipped, ui.lblControlGovernorChannel, ui.pb_skipGovChannel}};
}

void TYPlusFBLv50EasySetupViewPrivate::showOptionalChannel(const OptionalChannel &row, int channel,
                                                           int skipped)
{
    const bool used = !(skipped & row.skipBit);
    row.label->setText(used ? QString::number(channel + 1)
                            : TYPlusFBLv50EasySetupView::tr("not used"));
    row.skipButton->setVisible(used);
    if (row.id == AttitudeChannel)
        setAttitudeChannelNoticesVisible(used);
}

void TYPlusFBLv50EasySetupViewPrivate::setAttitudeChannelNoticesVisible(bool visible)
{
    for (QLabel *notice : {ui.lbl_attitudeDeactivated_fm_1, ui.lbl_attitudeDeactivated_fm_2,
                           ui.lbl_attitudeDeactivated_fm_3})
        notice->setVisible(visible);
}

void TYPlusFBLv50EasySetupViewPrivate::showReceiverEntry(const ZVDataEntry &entry)
{
    const quint16 id = entry.id();
    const int value = entry.value(ZVDataEntry::CurrentValue);
    if (id == ReceiverType) {
        showReceiverType(value);
    } else if (id >= FirstChannel && id < AuxChannel) {
        QLabel *label = channelLabels().at(id - FirstChannel);
        if (singleLineReceiver)
            label->setText(QString::number(value + 1));
        else
            label->clear();
    } else if (id == ThrottleFailsafe) {
        if (singleLineReceiver)
            ui.lblThrottleFailsafe->setText(QString::number(value));
        else
            ui.lblThrottleFailsafe->clear();
    } else if (id == FunctionSkipped) {
        if (!singleLineReceiver)
            return;
        bankSwitch->showFunctionSkipped(value);
        for (const OptionalChannel &row : optionalChannels())
            showOptionalChannel(row, currentValue(row.id), value);
    } else {
        for (const OptionalChannel &row : optionalChannels()) {
            if (row.id != id)
                continue;
            if (singleLineReceiver) {
                showOptionalChannel(row, value, currentValue(FunctionSkipped));
            } else {
                row.label->clear();
                row.skipButton->hide();
                if (id == AttitudeChannel)
                    setAttitudeChannelNoticesVisible(false);
            }
        }
    }
}

TYPlusFBLv50EasySetupView::TYPlusFBLv50EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : DeviceIdentityView(*new TYPlusFBLv50EasySetupViewPrivate(device, this), device, parentView)
{
    Q_D(TYPlusFBLv50EasySetupView);
    TYPlusForms::initResources();
    initTYPlusResources();
    d->ui.setupUi(this);
    d->formIndex = std::make_unique<FBLv50FormIndex>(this);
    resizeFonts();
    d->menuFollower = std::make_unique<FBLv50MenuFollower>(
            *d->formIndex, &d->unitMenu, typlusFBLv50MenuTexts());
    d->receiverTeachIn = std::make_unique<FBLv50ReceiverTeachIn>(
            *d->formIndex, &d->unitMenu, d->menuFollower.get(),
            typlusFBLv50MenuTexts());

    // The setup wizard shows these when it needs them.
    for (QWidget *adjust :
         {d->ui.pbAdjust_SetupMenu_A, d->ui.pbAdjust_SetupMenu_B, d->ui.pbAdjust_SetupMenu_C,
          d->ui.pbAdjust_SetupMenu_D, d->ui.pbAdjust_SetupMenu_G})
        adjust->hide();
    d->ui.tabWidget->removeTab(d->ui.tabWidget->indexOf(d->ui.tabRnD));

    bindWidgets({d->ui.lblDeviceImage, d->ui.lblDevInfoDeviceName, d->ui.lblDevInfoFWVer,
                 d->ui.lblDevInfoHWVer, d->ui.lblDevInfoSerial, d->ui.dknetOnlineContent});
    if (device->features() & BetaFirmwareFeature)
        d->ui.lblDevInfoFWVer->setText(device->firmwareVersion() + QLatin1String(" BETA"));
    d->ui.dknetOnlineContent->setDeviceType(dkn::TyrlinPlus);

    for (QWidget *attitudeRow : std::initializer_list<QWidget *>{
                 d->ui.rbParameterAttitudeControl0, d->ui.rbParameterAttitudeControl1,
                 d->ui.rbParameterAttitudeControl2, d->ui.rbParameterAttitudeControl3,
                 d->ui.rbParameterAttitudeControl4, d->ui.rbParameterAttitudeControl5,
                 d->ui.rb_30pitch, d->ui.rb_50pitch, d->ui.rb_70pitch,
                 d->ui.pbAdjust_ParameterMenuM})
        attitudeRow->setEnabled(true);

    d->ui.restorePointList->setUniqueIdentifier(device->serialNumber());
    d->ui.restorePointList->setFirmwareVersion(device->firmwareVersion());
    connect(d->ui.restorePointList, &RestorePointListWidget::restorePointSelected, this,
            &TYPlusFBLv50EasySetupView::loadRestorePoint);

    d->ui.lblRnDInfoInitCode->setText(
            QStringLiteral("0x%1").arg(device->initCode(), 4, 16, QLatin1Char('0')));
    d->ui.lblRnDInfoSVNRevision->setText(QString::number(device->svnRevision()));
    d->ui.tableViewRnDEEPROM->setModel(dataModel());
    d->ui.tableViewRnDEEPROM->setColumnWidth(0, 200);
    d->ui.tableViewRnDEEPROM->setColumnWidth(6, 300);

    d->presetRows = std::make_unique<FBLv50PresetRows>(
            QHash<FBLv50PresetRows::MenuPoint, QButtonGroup *>{
                    {{2, 6}, d->ui.btnGrpSetupOverviewH},
                    {{3, 1}, d->ui.btnGrpParameterOverviewB},
                    {{3, 5}, d->ui.btnGrpParameterOverviewF},
                    {{3, 22}, d->ui.btnGrpParameterOverviewB_fm2},
                    {{3, 23}, d->ui.btnGrpParameterOverviewF_fm2},
                    {{3, 25}, d->ui.btnGrpParameterOverviewB_fm3},
                    {{3, 26}, d->ui.btnGrpParameterOverviewF_fm3}},
            FBLv50PresetRows::TorqueDirections{
                    {d->ui.rbParameterTailZizeZod2, d->ui.rbParameterTailZizeZod3},
                    {d->ui.rbParameterTailZizeZod4, d->ui.rbParameterTailZizeZod5},
                    {d->ui.rbParameterTailZizeZod2_2, d->ui.rbParameterTailZizeZod3_2,
                     d->ui.rbParameterTailZizeZod2_3, d->ui.rbParameterTailZizeZod3_3},
                    {d->ui.rbParameterTailZizeZod4_2, d->ui.rbParameterTailZizeZod5_2,
                     d->ui.rbParameterTailZizeZod4_3, d->ui.rbParameterTailZizeZod5_3}});

    // The Basic Setup and Governor rows.
    d->basicRows = std::make_unique<FBLv50BasicRows>(
            *d->formIndex, &d->unitMenu, d->menuFollower.get(), typlusFBLv50RowTexts());
    d->governorRows = std::make_unique<FBLv50GovernorRows>(
            *d->formIndex, &d->unitMenu, d->menuFollower.get(), typlusFBLv50RowTexts());

    connect(device, SIGNAL(systemStatusUpdated(QByteArray &)), this,
            SLOT(updateStatus(QByteArray &)));

    d->vibrationAnalysis = new VibrationAnalysis(
            {d->ui.pb_startFft, d->ui.btnGrpFft, d->ui.FFTWidget}, FftTexts, this);
    connect(d->vibrationAnalysis, &VibrationAnalysis::startRequested, this,
            &TYPlusFBLv50EasySetupView::startFft);
    connect(d->vibrationAnalysis, &VibrationAnalysis::stopRequested, this,
            &TYPlusFBLv50EasySetupView::stopFft);
    connect(device, SIGNAL(fftUpdated(QByteArray &)), this, SLOT(updateFftWidget(QByteArray &)));
    d->menuFollower->hideAdjustmentPointLabels();

    // Parameter bank rows, attitude control and bank switching.
    d->bankRows = std::make_unique<FBLv50BankRows>(*d->formIndex, &d->unitMenu,
                                                   d->menuFollower.get(), BankTexts);
    connect(d->bankRows.get(), &FBLv50BankRows::presetChosen, this,
            &TYPlusFBLv50EasySetupView::setPresetForMenuPoint);
    connect(d->bankRows.get(), &FBLv50BankRows::subviewRequested, this, [this](int index) {
        if (ZVDeviceView *mainView = this->parentView())
            mainView->switchSubview(index);
    });
    d->bankSwitch
            = std::make_unique<FBLv50BankSwitch>(*d->formIndex, &d->unitMenu, BankSwitchTexts);
    connect(d->bankSwitch.get(), &FBLv50BankSwitch::bankSwitchActive, this,
            &TYPlusFBLv50EasySetupView::bankSwitchActive);
}

TYPlusFBLv50EasySetupView::~TYPlusFBLv50EasySetupView()
{
    delete d_func()->personalizeView.data();
}

void TYPlusFBLv50EasySetupView::menuStatusUpdated(QByteArray &status)
{
    d_func()->menuFollower->menuStatusUpdated(&status);
}

void TYPlusFBLv50EasySetupView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50EasySetupView);
    if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        d->menuFollower->retranslate();
        d->vibrationAnalysis->retranslate();
        d->bankRows->retranslate();
        d->bankSwitch->retranslate();
        d->basicRows->retranslate();
        d->governorRows->retranslate();
    }
    DeviceIdentityView::changeEvent(event);
}

void TYPlusFBLv50EasySetupView::entryDefinitionChanged(const ZVDataEntry &entry)
{
    Q_D(TYPlusFBLv50EasySetupView);
    ShowingDeviceValues showing(this);
    d->bankRows->showDefinition(entry);
    d->basicRows->showDefinition(entry);
    d->governorRows->showDefinition(entry);
}

void TYPlusFBLv50EasySetupView::entryChanged(const ZVDataEntry &entry)
{
    Q_D(TYPlusFBLv50EasySetupView);
    ShowingDeviceValues showing(this);
    d->showReceiverEntry(entry);
    d->bankRows->showEntry(entry);
    d->basicRows->showEntry(entry);
    d->governorRows->showEntry(entry);
}

void TYPlusFBLv50EasySetupView::entryPendingChanged(const ZVDataEntry &entry)
{
    Q_D(TYPlusFBLv50EasySetupView);
    ShowingDeviceValues showing(this);
    d->bankRows->showEntry(entry);
}

void TYPlusFBLv50EasySetupView::updatePreset(QPair<int, int> menupoint, int value)
{
    d_func()->presetRows->showPreset(menupoint, value);
}

void TYPlusFBLv50EasySetupView::setGovernorEnabled(bool enabled)
{
    Q_D(TYPlusFBLv50EasySetupView);
    d->ui.label_70->setVisible(!enabled);
    d->ui.lbl_governorNotAccessible->setVisible(!enabled);
    const QList<QWidget *> governorWidgets = {
            d->ui.frmGovernorOverviewContent,
            d->ui.frmGovernorOverviewContent_2,
            d->ui.sbParameterInitialSpoolupRateCustomVal,
            d->ui.sbParameterBailoutSpoolupCustomVal,
            d->ui.rbParameterThrottleResponse0,
            d->ui.rbParameterThrottleResponse1,
            d->ui.rbParameterThrottleResponse2,
            d->ui.rbParameterThrottleResponse3,
            d->ui.rbParameterThrottleResponse4,
            d->ui.rbParameterThrottleResponse5,
            d->ui.rbParameterInitialSpoolupRate1,
            d->ui.rbParameterInitialSpoolupRate2,
            d->ui.rbParameterInitialSpoolupRate3,
            d->ui.rbParameterInitialSpoolupRate4,
            d->ui.rbParameterInitialSpoolupRate5,
            d->ui.rbParameterBailoutSpoolupRate1,
            d->ui.rbParameterBailoutSpoolupRate2,
            d->ui.rbParameterBailoutSpoolupRate3,
            d->ui.rbParameterBailoutSpoolupRate4,
            d->ui.rbParameterBailoutSpoolupRate5,
    };
    for (QWidget *widget : governorWidgets)
        widget->setEnabled(enabled);
}

// Parameter bank rows, attitude control and bank switching.

void TYPlusFBLv50EasySetupView::setBankSwitchEnabled(bool enabled)
{
    d_func()->bankSwitch->setBankSwitchEnabled(enabled);
}

void TYPlusFBLv50EasySetupView::setAttitudeParamsEnabled(int mode, FlightMode bank)
{
    d_func()->bankRows->setAttitudeParamsEnabled(mode, bank);
}

void TYPlusFBLv50EasySetupView::updateAttitudeFeatureSet(FlightMode bank)
{
    d_func()->bankRows->updateAttitudeFeatureSet(bank);
}

void TYPlusFBLv50EasySetupView::updateStatus(QByteArray &status)
{
    Q_D(TYPlusFBLv50EasySetupView);
    if (status.isEmpty())
        return;
    const qint8 state = FBLv50SystemStatus::state(status);
    if (state == FBLv50SystemStatus::MenuOpen)
        return; // the menu following takes over
    const bool starting = state == FBLv50SystemStatus::PowerUp
            || state == FBLv50SystemStatus::SensorInit || state == FBLv50SystemStatus::RadioInit;
    d->ui.frm_setupwizard->setVisible(!starting);
    // The receiver can be set up once the unit initialises the radio.
    d->ui.frmControlOverviewBox->setEnabled(state != FBLv50SystemStatus::PowerUp
                                            && state != FBLv50SystemStatus::SensorInit);
    for (QWidget *notice : {d->ui.frm_basicSetupNotAccessible, d->ui.frm_paramsBank1NotAccessible,
                            d->ui.frm_fftNoAccessible})
        notice->setVisible(starting);
    const QList<QWidget *> content = {d->ui.frmSetupOverviewContent,
                                      d->ui.frmParameterOverviewContent,
                                      d->ui.frmParameterOverviewContent_2,
                                      d->ui.frmParameterOverviewBox_2,
                                      d->ui.frmParameterOverviewBox_3,
                                      d->ui.frmGovernorSetupBox,
                                      d->ui.frmFftContent};
    for (QWidget *frame : content)
        frame->setEnabled(!starting);
}

void TYPlusFBLv50EasySetupView::on_tabWidget_currentChanged()
{
    Q_D(TYPlusFBLv50EasySetupView);
    // Ids without a name are gaps in the unit's table; rows hidden once stay hidden.
    QTableView *table = d->ui.tableViewRnDEEPROM;
    const QAbstractItemModel *model = table->model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString().isEmpty())
            table->hideRow(row);
    }
}

void TYPlusFBLv50EasySetupView::on_lblCustomizeDevice_linkActivated(const QString &link)
{
    Q_UNUSED(link)
    overrideView(d_func()->personalizeView);
}

void TYPlusFBLv50EasySetupView::on_btnBackupRestoreCreateRestorepoint_clicked()
{
    RestorePointListWidget *list = d_func()->ui.restorePointList;
    createRestorePoint(list->storagePath(), list->profile());
    list->reload(true);
}

void TYPlusFBLv50EasySetupView::on_btnRnDResetToApplication_clicked()
{
    d_func()->resetDevice(TYCommandV3::ResetToApplication);
}

void TYPlusFBLv50EasySetupView::on_btnRnDResetToBootloader_clicked()
{
    d_func()->resetDevice(TYCommandV3::ResetToBootloader);
}

void TYPlusFBLv50EasySetupView::on_btnRnDResetToApplicationWithFactoryDefaults_clicked()
{
    d_func()->resetDevice(TYCommandV3::ResetToApplicationWithFactoryDefaults);
}

void TYPlusFBLv50EasySetupView::on_btnRnDReloadEeprom_clicked()
{
    reloadData(0, LastParameterId, 16, true);
}

void TYPlusFBLv50EasySetupView::updateFftWidget(QByteArray &status)
{
    Q_D(TYPlusFBLv50EasySetupView);
    d->vibrationAnalysis->takePacket(status);
}

void TYPlusFBLv50EasySetupView::on_pb_startFft_clicked(bool checked)
{
    Q_UNUSED(checked)
    Q_D(TYPlusFBLv50EasySetupView);
    d->vibrationAnalysis->toggle();
}

void TYPlusFBLv50EasySetupView::on_pbScanRx_clicked()
{
    d_func()->receiverTeachIn->scan();
}

void TYPlusFBLv50EasySetupView::on_pbSetFailsafe_clicked()
{
    d_func()->receiverTeachIn->setFailsafe();
}

void TYPlusFBLv50EasySetupView::on_pb_skipAuxChannel_clicked()
{
    d_func()->receiverTeachIn->skipAuxChannel();
}

void TYPlusFBLv50EasySetupView::on_pb_skipGovChannel_clicked()
{
    d_func()->receiverTeachIn->skipGovernorChannel();
}

void TYPlusFBLv50EasySetupView::on_pb_skipAttChannel_clicked()
{
    d_func()->receiverTeachIn->skipAttitudeChannel();
}

void TYPlusFBLv50EasySetupView::on_pb_setupwizard_clicked()
{
    d_func()->menuFollower->toggleSetupWizard();
}
