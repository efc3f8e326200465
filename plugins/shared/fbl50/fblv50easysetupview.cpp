/*
 * Shows an FBL 5.0 unit's easy-setup page and connects it to the unit. bindForm looks up the
 * form's widgets by name and refuses the form in two stages if any are missing: first the page's
 * own widgets, then those of the collaborators it creates (menu follower, receiver teach-in or
 * function assignment, preset, basic, governor and bank rows, bank switch, vibration analysis).
 * The private half holds those widgets and passes the collaborators' calls on to the public view:
 * menu commands, value reads and writes, stick commands. Once bound is set, the data model's
 * notifications hand each entry to the collaborators while a ShowingDeviceValues guard is held.
 * Until then, those notification handlers return without touching any collaborator.
 */
#include "fblv50easysetupview.h"

#include "fblv50easysetupview_p.h"
#include "fblv50menutexts.h"
#include "fblv50receivermenu.h"
#include "fblv50systemstatus.h"
#include "fblv50unit.h"

#include <FftWidget.h>
#include <fblv50device.h>
#include <onlinecontent.h>
#include <restorepointlistwidget.h>
#include <tycommandv5.h>
#include <unitfeature.h>
#include <zvdatamodel.h>
#include <zvdevice.h>

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

using namespace FBLv50ReceiverMenu;

// With no receiver to teach in, a change of this entry only decides the governor again from the
// unit's features.
constexpr quint16 ReceiverType = 2000;
// The aux row's id. Channel-map ids below it index channelLabels by their offset from
// ChannelMapFirst, so ChannelMapFirst + 2 lands on the elevator label.
constexpr quint16 AuxChannelId = ChannelMapFirst + 6;

// showReceiverType treats value 8 as a receiver with one wire per function, whose channel rows
// stay blank.
enum ReceiverTypeValue { StandardReceiver = 8 };

} // namespace

// personalizeView is kept here and deleted by the view's destructor.
FBLv50EasySetupViewPrivate::FBLv50EasySetupViewPrivate(const QString &defaultImage,
                                                       ZVDeviceView *personalizeView)
    : DeviceIdentityViewPrivate(defaultImage, true)
    , personalizeView(personalizeView)
{ }

// Only collects widgets. bindForm checks form.missing() after these lookups and before anything
// here is used.
void FBLv50EasySetupViewPrivate::bindWidgets(const FBLv50FormIndex &form)
{
    // Keeps the order of the names, so a label's position in the returned list is the index the
    // show methods use.
    const auto labels = [&form](std::initializer_list<const char *> names) {
        QList<QLabel *> found;
        for (const char *name : names)
            found << form.widget<QLabel>(name);
        return found;
    };
    widgets.governorTypes
            = form.widgets({"rbSetupGovType_noGov", "rbSetupGovType_E", "rbSetupGovType_N"});
    // Each optional row pairs a channel id with its skip bit in FunctionSkipped, its label and its
    // skip button.
    widgets.optionalChannels = {
            {AttitudeChannelId, AttitudeSkipped, form.widget<QLabel>("lblControlAttitudeChannel"),
             form.widget<QPushButton>("pb_skipAttChannel")},
            {GovernorChannelId, GovernorSkipped, form.widget<QLabel>("lblControlGovernorChannel"),
             form.widget<QPushButton>("pb_skipGovChannel")}};
    // Channel labels, receiver types, the throttle failsafe and the aux row exist only with
    // receiver teach-in. Otherwise these lists stay empty and the aux row is not added.
    if (teachesReceiver()) {
        // The order must match the channel map: index 0 is ChannelMapFirst, and indexes 6 to 8
        // belong to the optional rows.
        widgets.channelLabels = labels(
                {"lblControlPitchChannel", "lblControlAileronChannel", "lblControlElevatorChannel",
                 "lblControlRudderChannel", "lblControlGyroChannel", "lblControlThrottleChannel",
                 "lblControlAuxChannel", "lblControlGovernorChannel", "lblControlAttitudeChannel"});
        // showReceiverType shows index 0 for types 1 and 2, index 1 for type 3, index 2 for types
        // 4 to 7, and index 3 for type 8.
        widgets.receiverTypes = labels({"lblControlSetup_rxTypeSat", "lblControlSetup_rxTypeAi",
                                        "lblControlSetup_rxTypeDi", "lblControlSetup_rxTypeStd"});
        widgets.throttleFailsafe = form.widget<QLabel>("lblThrottleFailsafe");
        // Prepended, so the optional rows run aux, attitude, governor.
        widgets.optionalChannels.prepend({AuxChannelId, AuxSkipped,
                                          form.widget<QLabel>("lblControlAuxChannel"),
                                          form.widget<QPushButton>("pb_skipAuxChannel")});
    }
    widgets.attitudeChannelNotices
            = form.widgets({"lbl_attitudeDeactivated_fm_1", "lbl_attitudeDeactivated_fm_2",
                            "lbl_attitudeDeactivated_fm_3"});
    // Shown while the governor is disabled and hidden while it is enabled; see setGovernorEnabled.
    widgets.governorNotices = form.widgets({"label_70", "lbl_governorNotAccessible"});
    widgets.governorWidgets = form.widgets({"frmGovernorOverviewContent",
                                            "frmGovernorOverviewContent_2",
                                            "sbParameterInitialSpoolupRateCustomVal",
                                            "sbParameterBailoutSpoolupCustomVal",
                                            "rbParameterThrottleResponse0",
                                            "rbParameterThrottleResponse1",
                                            "rbParameterThrottleResponse2",
                                            "rbParameterThrottleResponse3",
                                            "rbParameterThrottleResponse4",
                                            "rbParameterThrottleResponse5",
                                            "rbParameterInitialSpoolupRate1",
                                            "rbParameterInitialSpoolupRate2",
                                            "rbParameterInitialSpoolupRate3",
                                            "rbParameterInitialSpoolupRate4",
                                            "rbParameterInitialSpoolupRate5",
                                            "rbParameterBailoutSpoolupRate1",
                                            "rbParameterBailoutSpoolupRate2",
                                            "rbParameterBailoutSpoolupRate3",
                                            "rbParameterBailoutSpoolupRate4",
                                            "rbParameterBailoutSpoolupRate5"});
    widgets.setupWizard = form.widget("frm_setupwizard");
    widgets.receiverBox = form.widget("frmControlOverviewBox");
    // updateStatus shows these notices and disables startUpContent while the unit powers up or
    // initialises its sensors or radio.
    widgets.startUpNotices = form.widgets(
            {"frm_basicSetupNotAccessible", "frm_paramsBank1NotAccessible", "frm_fftNoAccessible"});
    widgets.startUpContent
            = form.widgets({"frmSetupOverviewContent", "frmParameterOverviewContent",
                            "frmParameterOverviewContent_2", "frmParameterOverviewBox_2",
                            "frmParameterOverviewBox_3", "frmGovernorSetupBox", "frmFftContent"});
    widgets.developerTable = form.widget<QTableView>("tableViewRnDEEPROM");
    widgets.restorePoints = form.widget<RestorePointListWidget>("restorePointList");
}

bool FBLv50EasySetupViewPrivate::teachesReceiver() const
{
    // Decides which of receiverTeachIn and functionAssignment bindForm creates, and which widgets
    // bindWidgets looks up.
    return menuPolicy.receiverMenu == FBLv50MenuPolicy::ReceiverTeachIn;
}

// The collaborators go with their connections to the form; the page does nothing more.
void FBLv50EasySetupViewPrivate::refuseForm()
{
    // bound stays false after this, so the notification handlers return before they reach the
    // collaborators that are reset here.
    Q_Q(FBLv50EasySetupView);
    qWarning("%s: the form lacks %s", q->metaObject()->className(),
             qPrintable(formIndex->missing().join(QLatin1String(", "))));
    bankSwitch.reset();
    bankRows.reset();
    // vibrationAnalysis is a raw QObject child of the view, so it is deleted by hand. It is nulled
    // so that nothing keeps the freed pointer.
    delete vibrationAnalysis;
    vibrationAnalysis = nullptr;
    governorRows.reset();
    basicRows.reset();
    presetRows.reset();
    receiverTeachIn.reset();
    functionAssignment.reset();
    menuFollower.reset();
}

void FBLv50EasySetupViewPrivate::resetDevice(TYCommandV3::ResetAction action)
{
    Q_Q(FBLv50EasySetupView);
    // A command object is built on the device's port for each reset.
    TYCommandV5(q->device()->port()).resetDevice(action);
}

void FBLv50EasySetupViewPrivate::showReceiverType(int type)
{
    Q_Q(FBLv50EasySetupView);
    // Starts from the single-line state with the governor selectable and enabled. Types 0 and
    // above 8 show no type label and keep that state.
    for (QLabel *label : qAsConst(widgets.receiverTypes))
        label->hide();
    setGovernorTypeSelectable(true);
    q->setGovernorEnabled(true);
    singleLineReceiver = true;
    if (type == 1 || type == 2) {
        widgets.receiverTypes.at(0)->show();
    } else if (type == 3) {
        widgets.receiverTypes.at(1)->show();
    } else if (type >= 4 && type <= 7) {
        widgets.receiverTypes.at(2)->show();
    } else if (type == StandardReceiver) {
        // Each function has a wire of its own: there are no channel numbers to show.
        widgets.receiverTypes.at(3)->show();
        // Uses the public setter directly, so the private setGovernorEnabled's check for the
        // governor feature is not applied here.
        setGovernorTypeSelectable(false);
        q->setGovernorEnabled(false);
        for (QLabel *label : qAsConst(widgets.channelLabels))
            label->clear();
        widgets.throttleFailsafe->clear();
        // Later channel, failsafe and skip updates then clear their rows instead of showing
        // numbers.
        singleLineReceiver = false;
    }
}

void FBLv50EasySetupViewPrivate::setGovernorTypeSelectable(bool selectable)
{
    for (QWidget *option : qAsConst(widgets.governorTypes))
        option->setEnabled(selectable);
}

void FBLv50EasySetupViewPrivate::showOptionalChannel(const OptionalChannel &row, int channel,
                                                     int skipped)
{
    // A set skip bit means the channel is unused: the label reads the menu text for not used and
    // the skip button is hidden.
    const bool used = !(skipped & row.skipBit);
    // Channels are stored zero-based: a stored 3 shows as "4".
    row.label->setText(used ? QString::number(channel + 1) : menuTexts->text(menuTexts->notUsed));
    row.skipButton->setVisible(used);
    // The attitude notices follow whether the attitude channel is used.
    if (row.id == AttitudeChannelId)
        setAttitudeChannelNoticesVisible(used);
}

void FBLv50EasySetupViewPrivate::setAttitudeChannelNoticesVisible(bool visible)
{
    for (QWidget *notice : qAsConst(widgets.attitudeChannelNotices))
        notice->setVisible(visible);
}

void FBLv50EasySetupViewPrivate::showReceiverEntry(const ZVDataEntry &entry)
{
    Q_Q(FBLv50EasySetupView);
    const quint16 id = entry.id();
    const int value = entry.value(ZVDataEntry::CurrentValue);
    // Without teach-in there is no receiver type or channel map here. Only the governor, the skip
    // bits and the optional rows follow the unit.
    if (!teachesReceiver()) {
        // No receiver type to choose: the unit's features decide on the governor.
        if (id == ReceiverType)
            q->setGovernorEnabled(q->device()->features() & UnitFeature::Governor);
        else if (id == FunctionSkipped)
            bankSwitch->showFunctionSkipped(value);
        for (const OptionalChannel &row : qAsConst(widgets.optionalChannels)) {
            // A change of the skip bits redraws every optional row from its stored channel. A
            // change of a row's own id redraws just that row and marks it if modified.
            if (id == FunctionSkipped) {
                showOptionalChannel(row, currentValue(row.id), value);
            } else if (id == row.id) {
                showOptionalChannel(row, value, currentValue(FunctionSkipped));
                // The frame is highlighted while the entry differs from the unit's value, as
                // isModified reports.
                row.label->setStyleSheet(ZVDeviceView::createHighlightStylesheet(
                        entry.isModified(), QStringLiteral(".QFrame")));
            }
        }
        return;
    }
    if (id == ReceiverType) {
        showReceiverType(value);
    } else if (id >= ChannelMapFirst && id < AuxChannelId) {
        QLabel *label = widgets.channelLabels.at(id - ChannelMapFirst);
        if (singleLineReceiver)
            label->setText(QString::number(value + 1));
        else
            label->clear();
    } else if (id == ThrottleFailSafeValue) {
        if (singleLineReceiver)
            widgets.throttleFailsafe->setText(QString::number(value));
        else
            widgets.throttleFailsafe->clear();
    } else if (id == FunctionSkipped) {
        // With a standard receiver the skip bits change nothing on the page, not even the bank
        // switch.
        if (!singleLineReceiver)
            return;
        bankSwitch->showFunctionSkipped(value);
        for (const OptionalChannel &row : qAsConst(widgets.optionalChannels))
            showOptionalChannel(row, currentValue(row.id), value);
    } else {
        // Any other id is matched against the optional rows; an id that matches none is ignored.
        for (const OptionalChannel &row : qAsConst(widgets.optionalChannels)) {
            if (row.id != id)
                continue;
            if (singleLineReceiver) {
                showOptionalChannel(row, value, currentValue(FunctionSkipped));
            } else {
                // With a standard receiver, the row is blanked and its skip button and attitude
                // notices are hidden, whatever the skip bits say.
                row.label->clear();
                row.skipButton->hide();
                if (id == AttitudeChannelId)
                    setAttitudeChannelNoticesVisible(false);
            }
        }
    }
}

// The form's texts put its placeholders back into the channel rows: the unit's channels
// again, unless the unit is in its menu 1, whose packets show what it does.
void FBLv50EasySetupViewPrivate::showReceiverRows()
{
    // In menu 1 the menu follower fills these rows from the unit's packets, so the stored values
    // must not overwrite them.
    if (menuFollower->currentMenu() == FBLv50Unit::ReceiverMenu)
        return;
    if (!singleLineReceiver) {
        for (QLabel *label : qAsConst(widgets.channelLabels))
            label->clear();
        for (const OptionalChannel &row : qAsConst(widgets.optionalChannels))
            row.label->clear();
        widgets.throttleFailsafe->clear();
        return;
    }
    for (int index = 0; index < widgets.channelLabels.size(); ++index) {
        const quint16 id = quint16(ChannelMapFirst + index);
        // Labels 6 to 8 are the optional rows, which showOptionalChannel fills below together with
        // their skip state.
        if (id < AuxChannelId)
            widgets.channelLabels.at(index)->setText(QString::number(currentValue(id) + 1));
    }
    // The throttle failsafe label is looked up only with teach-in.
    if (widgets.throttleFailsafe)
        widgets.throttleFailsafe->setText(QString::number(currentValue(ThrottleFailSafeValue)));
    const qint32 skipped = currentValue(FunctionSkipped);
    for (const OptionalChannel &row : qAsConst(widgets.optionalChannels))
        showOptionalChannel(row, currentValue(row.id), skipped);
}

// These calls pass the collaborators' requests on to the public view, which owns the menu commands
// and the data model.
bool FBLv50EasySetupViewPrivate::enterMenuPoint(uchar menu, uchar point)
{
    return q_func()->enterMenuPoint(menu, point);
}

bool FBLv50EasySetupViewPrivate::exitCurrentMenu()
{
    return q_func()->exitCurrentMenu();
}

bool FBLv50EasySetupViewPrivate::resetMenuPoint(uchar menu, uchar point)
{
    return q_func()->resetMenuPoint(menu, point);
}

bool FBLv50EasySetupViewPrivate::startReceiverScan()
{
    return q_func()->startReceiverScan();
}

// Reloads ids idFrom to idTo in steps of idIncrement, with false as reloadData's last argument,
// unlike the developer tab's full reload.
void FBLv50EasySetupViewPrivate::reloadQuietly(quint16 idFrom, quint16 idTo, int idIncrement)
{
    q_func()->reloadData(idFrom, idTo, idIncrement, false);
}

qint32 FBLv50EasySetupViewPrivate::currentValue(quint16 id) const
{
    // current starts at 0, which is what comes back if getValue leaves it unset. The original
    // value is discarded.
    qint32 current = 0;
    qint32 original = 0;
    q_func()->getValue(id, current, original);
    return current;
}

void FBLv50EasySetupViewPrivate::setValue(quint16 id, qint32 value)
{
    q_func()->setValue(id, value);
}

void FBLv50EasySetupViewPrivate::setGovernorEnabled(bool enabled)
{
    Q_Q(FBLv50EasySetupView);
    // When the policy requires the governor feature and the unit lacks it, a request to enable is
    // turned into disable.
    if (menuPolicy.governorNeedsFeature && !(q->device()->features() & UnitFeature::Governor))
        enabled = false;
    q->setGovernorEnabled(enabled);
}

void FBLv50EasySetupViewPrivate::setSingleLineReceiver(bool singleLine)
{
    // Collaborators set this directly. showReceiverType also sets it whenever the receiver type is
    // shown.
    singleLineReceiver = singleLine;
}

qint32 FBLv50EasySetupViewPrivate::defaultValue(quint16 id) const
{
    return q_func()->getDefaultValue(id);
}

void FBLv50EasySetupViewPrivate::setPresetForMenuPoint(int menu, int point, int value)
{
    q_func()->setPresetForMenuPoint(menu, point, value);
}

bool FBLv50EasySetupViewPrivate::sendStickControl(uchar channel, qint16 value)
{
    // Like resetDevice, builds a command object on the device's port for each call and returns its
    // result.
    return TYCommandV5(q_func()->device()->port()).sendStickControl(channel, value);
}

void FBLv50EasySetupViewPrivate::switchSubview(int index)
{
    // Does nothing when the view has no parent view.
    if (ZVDeviceView *parent = q_func()->parentView())
        parent->switchSubview(index);
}

FBLv50EasySetupView::FBLv50EasySetupView(FBLv50EasySetupViewPrivate &dd, ZVDevice *device,
                                         ZVDeviceView *parentView)
    : DeviceIdentityView(dd, device, parentView)
{ }

FBLv50EasySetupView::~FBLv50EasySetupView()
{
    // The personalize view handed to the private half is deleted with this view.
    delete d_func()->personalizeView.data();
}

// Returns false and leaves bound unset if either check of form.missing() fails. The collaborators
// are created only after the page's own widgets pass the first check.
bool FBLv50EasySetupView::bindForm(const Family &family, const FBLv50MenuPolicy &policy)
{
    Q_D(FBLv50EasySetupView);
    ZVDevice *device = this->device();
    // The index searches this view's widgets, so setupUi must have run before bindForm.
    d->formIndex = std::make_unique<FBLv50FormIndex>(this);
    const FBLv50FormIndex &form = *d->formIndex;
    resizeFonts();
    // Only the address of family.menuTexts is kept, so family must outlive the view.
    d->menuTexts = &family.menuTexts;
    d->menuPolicy = policy;
    d->bindWidgets(form);
    const Widgets identity = {form.widget<QLabel>("lblDeviceImage"),
                              form.widget<QLabel>("lblDevInfoDeviceName"),
                              form.widget<QLabel>("lblDevInfoFWVer"),
                              form.widget<QLabel>("lblDevInfoHWVer"),
                              form.widget<QLabel>("lblDevInfoSerial"),
                              form.widget<DKNetOnlineContent>("dknetOnlineContent")};
    auto *tabs = form.widget<QTabWidget>("tabWidget");
    QWidget *developerTab = form.widget("tabRnD");
    // Hidden below; the setup wizard shows them when it reaches them.
    const QList<QWidget *> wizardSteps
            = form.widgets({"pbAdjust_SetupMenu_A", "pbAdjust_SetupMenu_B", "pbAdjust_SetupMenu_C",
                            "pbAdjust_SetupMenu_D", "pbAdjust_SetupMenu_G"});
    const QList<QWidget *> attitudeRows
            = form.widgets({"rbParameterAttitudeControl0", "rbParameterAttitudeControl1",
                            "rbParameterAttitudeControl2", "rbParameterAttitudeControl3",
                            "rbParameterAttitudeControl4", "rbParameterAttitudeControl5",
                            "rb_30pitch", "rb_50pitch", "rb_70pitch", "pbAdjust_ParameterMenuM"});
    auto *initCode = form.widget<QLabel>("lblRnDInfoInitCode");
    auto *revision = form.widget<QLabel>("lblRnDInfoSVNRevision");
    const auto button = [&form](const char *name) {
        return form.widget<QAbstractButton>(name);
    };
    const FBLv50PresetRows::TorqueDirections torqueDirections{
            {button("rbParameterTailZizeZod2"), button("rbParameterTailZizeZod3")},
            {button("rbParameterTailZizeZod4"), button("rbParameterTailZizeZod5")},
            {button("rbParameterTailZizeZod2_2"), button("rbParameterTailZizeZod3_2"),
             button("rbParameterTailZizeZod2_3"), button("rbParameterTailZizeZod3_3")},
            {button("rbParameterTailZizeZod4_2"), button("rbParameterTailZizeZod5_2"),
             button("rbParameterTailZizeZod4_3"), button("rbParameterTailZizeZod5_3")}};
    const auto group = [&form](const char *name) {
        return form.widget<QButtonGroup>(name);
    };
    // Keyed by menu and point. The B groups of the three banks take points 1, 22 and 25 of menu 3,
    // the points the control-style page reads again for each bank.
    const QHash<FBLv50PresetRows::MenuPoint, QButtonGroup *> presetGroups{
            {{2, 6}, group("btnGrpSetupOverviewH")},
            {{3, 1}, group("btnGrpParameterOverviewB")},
            {{3, 5}, group("btnGrpParameterOverviewF")},
            {{3, 22}, group("btnGrpParameterOverviewB_fm2")},
            {{3, 23}, group("btnGrpParameterOverviewF_fm2")},
            {{3, 25}, group("btnGrpParameterOverviewB_fm3")},
            {{3, 26}, group("btnGrpParameterOverviewF_fm3")}};
    const VibrationAnalysis::Widgets fft
            = {form.widget<QAbstractButton>("pb_startFft"), group("btnGrpFft"),
               form.widget<FftWidget>("FFTWidget")};
    // The page's own widgets first: nothing of the page may touch a widget the form lacks.
    if (!form.missing().isEmpty()) {
        d->refuseForm();
        return false;
    }

    // Created first because the receiver, row and bank collaborators all take its pointer.
    d->menuFollower = std::make_unique<FBLv50MenuFollower>(form, d, family.menuTexts, policy);
    // Exactly one of the two is created. The scan and skip slots choose by testing
    // receiverTeachIn.
    if (d->teachesReceiver()) {
        d->receiverTeachIn = std::make_unique<FBLv50ReceiverTeachIn>(
                form, d, d->menuFollower.get(), family.menuTexts, family.teachInDialogs);
    } else {
        d->functionAssignment = std::make_unique<FBLv50FunctionAssignment>(
                form, d, d->menuFollower.get(), family.menuTexts);
    }
    // The setup wizard shows these when it needs them.
    for (QWidget *adjust : wizardSteps)
        adjust->hide();
    // The developer tab leaves the tab widget, but its table and labels are still filled below.
    tabs->removeTab(tabs->indexOf(developerTab));

    DeviceIdentityView::bindWidgets(identity);
    if (device->features() & UnitFeature::BetaFirmware)
        identity.firmwareVersion->setText(device->firmwareVersion() + QLatin1String(" BETA"));
    identity.onlineContent->setDeviceType(family.contentDeviceType);

    for (QWidget *attitudeRow : attitudeRows)
        attitudeRow->setEnabled(true);

    d->widgets.restorePoints->setUniqueIdentifier(device->serialNumber());
    d->widgets.restorePoints->setFirmwareVersion(device->firmwareVersion());
    bindRestorePointList(d->widgets.restorePoints);

    // The init code is shown as four zero-padded hex digits: 163 becomes "0x00a3".
    initCode->setText(QStringLiteral("0x%1").arg(device->initCode(), 4, 16, QLatin1Char('0')));
    revision->setText(QString::number(device->svnRevision()));
    d->widgets.developerTable->setModel(dataModel());
    d->widgets.developerTable->setColumnWidth(0, 200);
    d->widgets.developerTable->setColumnWidth(6, 300);

    d->presetRows = std::make_unique<FBLv50PresetRows>(presetGroups, torqueDirections,
                                                       policy.torqueDirectionOnEveryBankPreset);

    // The Basic Setup and Governor rows.
    d->basicRows
            = std::make_unique<FBLv50BasicRows>(form, d, d->menuFollower.get(), family.rowTexts);
    d->governorRows
            = std::make_unique<FBLv50GovernorRows>(form, d, d->menuFollower.get(), family.rowTexts);

    // A QObject child of the view, unlike the collaborators held in unique pointers; refuseForm
    // deletes it by hand.
    d->vibrationAnalysis = new VibrationAnalysis(fft, family.fftTexts, this);
    connect(d->vibrationAnalysis, &VibrationAnalysis::startRequested, this,
            &FBLv50EasySetupView::startFft);
    connect(d->vibrationAnalysis, &VibrationAnalysis::stopRequested, this,
            &FBLv50EasySetupView::stopFft);

    // Parameter bank rows, attitude control and bank switching.
    d->bankRows
            = std::make_unique<FBLv50BankRows>(form, d, d->menuFollower.get(), family.bankTexts);
    connect(d->bankRows.get(), &FBLv50BankRows::presetChosen, this,
            &FBLv50EasySetupView::setPresetForMenuPoint);
    // Switches the main view's subview, and does nothing when the view has no parent view.
    connect(d->bankRows.get(), &FBLv50BankRows::subviewRequested, this, [this](int index) {
        if (ZVDeviceView *mainView = this->parentView())
            mainView->switchSubview(index);
    });
    d->bankSwitch = std::make_unique<FBLv50BankSwitch>(form, d, family.bankSwitchTexts,
                                                       policy.bankSwitchWaitsForUnit);
    connect(d->bankSwitch.get(), &FBLv50BankSwitch::bankSwitchActive, this,
            &FBLv50EasySetupView::bankSwitchActive);

    // The collaborators' widgets: a form that lacks one is refused before the unit talks.
    if (!form.missing().isEmpty()) {
        d->refuseForm();
        return false;
    }
    // Runs only once both checks have passed, so the follower's labels exist.
    d->menuFollower->hideAdjustmentPointLabels();
    // Only an FBLv50Device delivers system status and FFT packets; other devices reach neither
    // slot.
    if (auto *unit = qobject_cast<FBLv50Device *>(device)) {
        connect(unit, &FBLv50Device::systemStatusUpdated, this, &FBLv50EasySetupView::updateStatus);
        connect(unit, &FBLv50Device::fftUpdated, this, &FBLv50EasySetupView::updateFftWidget);
    }
    d->bound = true;
    return true;
}

void FBLv50EasySetupView::menuStatusUpdated(QByteArray &status)
{
    Q_D(FBLv50EasySetupView);
    // Before binding, status packets are dropped because the follower does not exist yet.
    if (d->bound)
        d->menuFollower->menuStatusUpdated(&status);
}

void FBLv50EasySetupView::changeEvent(QEvent *event)
{
    Q_D(FBLv50EasySetupView);
    if (event->type() == QEvent::LanguageChange && d->bound) {
        d->menuFollower->retranslate();
        d->vibrationAnalysis->retranslate();
        d->bankRows->retranslate();
        d->bankSwitch->retranslate();
        d->basicRows->retranslate();
        d->governorRows->retranslate();
        // Runs last, because the retranslated form puts its placeholders back into the channel
        // rows.
        d->showReceiverRows();
    }
    DeviceIdentityView::changeEvent(event);
}

void FBLv50EasySetupView::entryDefinitionChanged(const ZVDataEntry &entry)
{
    Q_D(FBLv50EasySetupView);
    if (!d->bound)
        return;
    // The guard is held for the whole call, so each collaborator shows the definition while it is
    // alive.
    ShowingDeviceValues showing(this);
    d->bankRows->showDefinition(entry);
    d->basicRows->showDefinition(entry);
    d->governorRows->showDefinition(entry);
}

void FBLv50EasySetupView::entryChanged(const ZVDataEntry &entry)
{
    Q_D(FBLv50EasySetupView);
    if (!d->bound)
        return;
    ShowingDeviceValues showing(this);
    // The bank switch sees the change before the receiver and the rows show it.
    d->bankSwitch->followPendingChange(entry);
    d->showReceiverEntry(entry);
    d->bankRows->showEntry(entry);
    d->basicRows->showEntry(entry);
    d->governorRows->showEntry(entry);
}

void FBLv50EasySetupView::entryPendingChanged(const ZVDataEntry &entry)
{
    Q_D(FBLv50EasySetupView);
    if (!d->bound)
        return;
    ShowingDeviceValues showing(this);
    // A pending change reaches only the bank switch and the bank rows; the other rows wait for the
    // entry itself.
    d->bankSwitch->followPendingChange(entry);
    d->bankRows->showEntry(entry);
}

void FBLv50EasySetupView::updatePreset(QPair<int, int> menupoint, int value)
{
    Q_D(FBLv50EasySetupView);
    if (d->bound)
        d->presetRows->showPreset(menupoint, value);
}

void FBLv50EasySetupView::setGovernorEnabled(bool enabled)
{
    Q_D(FBLv50EasySetupView);
    if (!d->bound)
        return;
    // The governor notices are visible exactly while the governor widgets are disabled.
    for (QWidget *notice : qAsConst(d->widgets.governorNotices))
        notice->setVisible(!enabled);
    for (QWidget *widget : qAsConst(d->widgets.governorWidgets))
        widget->setEnabled(enabled);
}

// Parameter bank rows, attitude control and bank switching.

void FBLv50EasySetupView::setBankSwitchEnabled(bool enabled)
{
    Q_D(FBLv50EasySetupView);
    if (d->bound)
        d->bankSwitch->setBankSwitchEnabled(enabled);
}

void FBLv50EasySetupView::setAttitudeParamsEnabled(int mode, FlightMode bank)
{
    Q_D(FBLv50EasySetupView);
    if (d->bound)
        d->bankRows->setAttitudeParamsEnabled(mode, bank);
}

void FBLv50EasySetupView::updateAttitudeFeatureSet(FlightMode bank)
{
    Q_D(FBLv50EasySetupView);
    if (d->bound)
        d->bankRows->updateAttitudeFeatureSet(bank);
}

void FBLv50EasySetupView::updateStatus(QByteArray &status)
{
    Q_D(FBLv50EasySetupView);
    // Empty packets carry no state and change nothing.
    if (status.isEmpty())
        return;
    const qint8 state = FBLv50SystemStatus::state(status);
    // Returns before the notices and content are touched, so they keep their last state while a
    // menu is open.
    if (state == FBLv50SystemStatus::MenuOpen)
        return; // the menu following takes over
    // Example: in RadioInit the wizard is hidden and the notices shown, but the receiver box is
    // already enabled.
    const bool starting = state == FBLv50SystemStatus::PowerUp
            || state == FBLv50SystemStatus::SensorInit || state == FBLv50SystemStatus::RadioInit;
    d->widgets.setupWizard->setVisible(!starting);
    // The receiver can be set up once the unit initialises the radio.
    d->widgets.receiverBox->setEnabled(state != FBLv50SystemStatus::PowerUp
                                       && state != FBLv50SystemStatus::SensorInit);
    for (QWidget *notice : qAsConst(d->widgets.startUpNotices))
        notice->setVisible(starting);
    for (QWidget *frame : qAsConst(d->widgets.startUpContent))
        frame->setEnabled(!starting);
}

void FBLv50EasySetupView::on_tabWidget_currentChanged()
{
    Q_D(FBLv50EasySetupView);
    if (!d->bound)
        return;
    // Ids without a name are gaps in the unit's table; rows hidden once stay hidden.
    QTableView *table = d->widgets.developerTable;
    const QAbstractItemModel *model = table->model();
    // A table without a model hides nothing.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString().isEmpty())
            table->hideRow(row);
    }
}

void FBLv50EasySetupView::on_lblCustomizeDevice_linkActivated(const QString &link)
{
    Q_UNUSED(link)
    overrideView(d_func()->personalizeView);
}

void FBLv50EasySetupView::on_btnBackupRestoreCreateRestorepoint_clicked()
{
    Q_D(FBLv50EasySetupView);
    if (!d->bound)
        return;
    RestorePointListWidget *list = d->widgets.restorePoints;
    // The new point is stored under the list's storage path and profile, and then the list is
    // reloaded to show it.
    createRestorePoint(list->storagePath(), list->profile());
    list->reload(true);
}

void FBLv50EasySetupView::on_btnRnDResetToApplication_clicked()
{
    d_func()->resetDevice(TYCommandV3::ResetToApplication);
}

void FBLv50EasySetupView::on_btnRnDResetToBootloader_clicked()
{
    d_func()->resetDevice(TYCommandV3::ResetToBootloader);
}

void FBLv50EasySetupView::on_btnRnDResetToApplicationWithFactoryDefaults_clicked()
{
    d_func()->resetDevice(TYCommandV3::ResetToApplicationWithFactoryDefaults);
}

void FBLv50EasySetupView::on_btnRnDReloadEeprom_clicked()
{
    // Reloads every id from 0 to the last parameter id in steps of 16, with true as reloadData's
    // last argument.
    reloadData(0, FBLv50Device::LastParameterId, 16, true);
}

void FBLv50EasySetupView::updateFftWidget(QByteArray &status)
{
    // FFT packets go straight to the vibration analysis, which decides what to draw.
    d_func()->vibrationAnalysis->takePacket(status);
}

void FBLv50EasySetupView::on_pb_startFft_clicked(bool checked)
{
    Q_UNUSED(checked)
    Q_D(FBLv50EasySetupView);
    if (d->bound)
        d->vibrationAnalysis->toggle();
}

void FBLv50EasySetupView::on_pbScanRx_clicked()
{
    Q_D(FBLv50EasySetupView);
    if (!d->bound)
        return;
    // With teach-in the scan button scans the receiver; otherwise it starts the function
    // assignment.
    if (d->receiverTeachIn)
        d->receiverTeachIn->scan();
    else
        d->functionAssignment->start();
}

void FBLv50EasySetupView::on_pb_skipGovChannel_clicked()
{
    Q_D(FBLv50EasySetupView);
    if (!d->bound)
        return;
    if (d->receiverTeachIn)
        d->receiverTeachIn->skipGovernorChannel();
    else
        d->functionAssignment->skipGovernorChannel();
}

void FBLv50EasySetupView::on_pb_skipAttChannel_clicked()
{
    Q_D(FBLv50EasySetupView);
    if (!d->bound)
        return;
    if (d->receiverTeachIn)
        d->receiverTeachIn->skipAttitudeChannel();
    else
        d->functionAssignment->skipAttitudeChannel();
}

void FBLv50EasySetupView::on_pb_setupwizard_clicked()
{
    Q_D(FBLv50EasySetupView);
    if (d->bound)
        d->menuFollower->toggleSetupWizard();
}
