/*
 * Binds a generation's built form to the unit and keeps it current. bindPage copies the layout
 * into the private data. bindFrame then finds the fixed labels, tabs, RnD table and restore-point
 * list, showIdentity fills in what the unit reports, and the option rows and optional gear-ratio
 * row are bound last. Each data-model notification passes through the private showEntry, which
 * shows the record under a showing guard and then works out again which receiver, governor and
 * attitude widgets are enabled. A language change retranslates the form and then refills what the
 * form's texts overwrote; the RnD buttons restart the unit with the layout's command set.
 */
#include "easysetupview.h"

#include "devicepicture.h"
#include "easysetupview_p.h"
#include "personalizeview.h"
#include "setupwidget_p.h"

#include <onlinecontent.h>
#include <restorepointlistwidget.h>
#include <setupmainview.h>
#include <tycommandv4.h>
#include <unitfeature.h>
#include <zvdatamodel.h>
#include <zvdevice.h>

#include <QCoreApplication>
#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

namespace {
// Columns of the RnD table that get a width of their own.
enum ParameterColumn { NameColumn = 0, DescriptionColumn = 6 };
} // namespace

// defaultImage is handed to DevicePicture::shownPicture with the device config on every show.
EasySetupViewPrivate::EasySetupViewPrivate(const EasySetupView::Texts &texts,
                                           const QString &defaultImage)
    : texts(texts)
    , defaultImage(defaultImage)
{ }

// Required widgets are looked up with findSetupWidget, and any missing one ends the program
// through qFatal, so the rest of the page dereferences them unchecked. Optional labels use plain
// findChild and stay null where the form lacks them.
void EasySetupViewPrivate::bindFrame()
{
    Q_Q(EasySetupView);
    deviceName = findSetupWidget<QLabel>(q, QStringLiteral("lblDevInfoDeviceName"));
    deviceImage = findSetupWidget<QLabel>(q, QStringLiteral("lblDeviceImage"));
    firmwareVersion = findSetupWidget<QLabel>(q, QStringLiteral("lblDevInfoFWVer"));
    hardwareVersion = findSetupWidget<QLabel>(q, QStringLiteral("lblDevInfoHWVer"));
    serialNumber = findSetupWidget<QLabel>(q, QStringLiteral("lblDevInfoSerial"));
    initCode = findSetupWidget<QLabel>(q, QStringLiteral("lblRnDInfoInitCode"));
    // The FBL 3.2 form lists no features and no source revision.
    features = q->findChild<QLabel *>(QStringLiteral("lblDevInfoFWFeatures"));
    // Only the forms that show the unit's data layout have it.
    dataVersion = q->findChild<QLabel *>(QStringLiteral("lblDevInfoDataVer"));
    // The Tyrlin v3 form names its label apart.
    if (!dataVersion)
        dataVersion = q->findChild<QLabel *>(QStringLiteral("lblDevInfoHDataVer"));
    revision = q->findChild<QLabel *>(QStringLiteral("lblRnDInfoSVNRevision"));
    tabs = findSetupWidget<QTabWidget>(q, QStringLiteral("tabWidget"));
    parameterTable = findSetupWidget<QTableView>(q, QStringLiteral("tableViewRnDEEPROM"));
    restorePoints = findSetupWidget<RestorePointListWidget>(q, QStringLiteral("restorePointList"));
    auto *onlineContent
            = findSetupWidget<DKNetOnlineContent>(q, QStringLiteral("dknetOnlineContent"));
    if (!deviceName || !deviceImage || !firmwareVersion || !hardwareVersion || !serialNumber
        || !initCode || !tabs || !parameterTable || !restorePoints || !onlineContent)
        qFatal("The setup page's form lacks its frame");

    // The name is the user's text, shown as it is.
    deviceName->setTextFormat(Qt::PlainText);
    // removeTab only takes the RnD page out of the tab bar and doesn't delete it, so its table and
    // buttons are still bound below. indexOf returns -1 for a page not in the tabs, and
    // removeTab(-1) does nothing.
    if (QWidget *rnd = q->findChild<QWidget *>(QStringLiteral("tabRnD")))
        tabs->removeTab(tabs->indexOf(rnd));

    ZVDevice *device = q->device();
    // The online content is keyed by the unit's unique identifier and serial number, and both of
    // its ready signals are forwarded to the page's handlers.
    onlineContent->setDeviceUID(device->uniqueIdentifier());
    onlineContent->setDeviceSerial(device->serialNumber());
    QObject::connect(onlineContent, &DKNetOnlineContent::contentReady, q,
                     &EasySetupView::dknetOnlineContentReady);
    QObject::connect(onlineContent, &DKNetOnlineContent::cachedContentReady, q,
                     &EasySetupView::dknetCachedContentReady);

    // Restore points carry the serial number and the plain firmware version.
    restorePoints->setUniqueIdentifier(device->serialNumber());
    restorePoints->setFirmwareVersion(device->firmwareVersion());
    q->bindRestorePointList(restorePoints);

    // The RnD table shows the page's data model directly. With namedParametersOnly, the name and
    // description columns get fixed widths of 200 and 300 pixels. Otherwise every column is sized
    // to its contents once, at bind time.
    parameterTable->setModel(q->dataModel());
    if (namedParametersOnly) {
        parameterTable->setColumnWidth(NameColumn, 200);
        parameterTable->setColumnWidth(DescriptionColumn, 300);
    } else {
        parameterTable->resizeColumnsToContents();
    }
}

// What the unit reported about itself; the form's retranslation overwrites these labels.
void EasySetupViewPrivate::showIdentity()
{
    Q_Q(EasySetupView);
    ZVDevice *device = q->device();
    QString version = device->firmwareVersion();
    // The suffix needs both the layout flag and the unit's BetaFirmware bit; a version text V on
    // such a unit reads "V beta".
    if (marksBetaFirmware && (device->features() & UnitFeature::BetaFirmware))
        version += QStringLiteral(" beta");
    firmwareVersion->setText(version);
    if (features)
        features->setText(featureList());
    hardwareVersion->setText(device->hardwareVersion());
    if (dataVersion)
        dataVersion->setText(device->dataVersion());
    serialNumber->setText(device->serialNumber());
    // Four lowercase hex digits, zero-padded: an init code of 42 reads 0x002a.
    initCode->setText(QStringLiteral("0x%1").arg(device->initCode(), 4, 16, QLatin1Char('0')));
    if (revision)
        revision->setText(QString::number(device->svnRevision()));
}

// The governor entry needs both a governor text and the feature bit, attitude control is always
// listed, and SRXL compatibility needs its text and bit and gets a " (!)" mark. With both bits set
// and all texts given, the untranslated list reads "Governor, AttitudeControl, KM900 SRXL
// compatibility (!)".
QString EasySetupViewPrivate::featureList() const
{
    Q_Q(const EasySetupView);
    const int bits = q->device()->features();
    QStringList items;
    if (texts.governor && (bits & UnitFeature::Governor))
        items << QCoreApplication::translate(texts.context, texts.governor);
    items << QCoreApplication::translate(texts.context, texts.attitudeControl);
    if (texts.srxlCompatibility && (bits & UnitFeature::SrxlCompatibility))
        items << QCoreApplication::translate(texts.context, texts.srxlCompatibility)
                        + QStringLiteral(" (!)");
    return items.join(QStringLiteral(", "));
}

void EasySetupViewPrivate::showEntry(const ZVDataEntry &entry)
{
    Q_Q(EasySetupView);
    // Records that arrive before bindPage has created the rows are dropped here.
    if (!rows)
        return;
    // One guard covers the rows, the gear-ratio row and the generation's hook.
    EasySetupView::ShowingDeviceValues showing(q);
    rows->showEntry(entry);
    if (gearRatio)
        gearRatio->showEntry(entry);
    q->showGenerationEntry(entry);

    // current is this record's value. other receives the partner record's current value from
    // readValue; stored is filled but not used.
    const qint32 current = entry.value(ZVDataEntry::CurrentValue);
    qint32 other = 0;
    qint32 stored = 0;
    switch (entry.id()) {
    // Only with governorNeedsReceiver does the receiver matter. A receiver of 0 disables the
    // receiver widgets and the governor, and the governor comes on only when receiver and governor
    // type are both non-zero.
    case EasySetupView::ReceiverId:
        if (!governorNeedsReceiver)
            break;
        setEnabled(receiverWidgets, current != 0);
        q->readValue(EasySetupView::GovernorTypeId, other, stored);
        q->setGovernorEnabled(current != 0 && other != 0);
        break;
    // Without the receiver rule the governor type alone decides. With it, for example, type 2 and
    // receiver 0 leave the governor widgets disabled.
    case EasySetupView::GovernorTypeId: {
        bool receiverReady = true;
        if (governorNeedsReceiver) {
            q->readValue(EasySetupView::ReceiverId, other, stored);
            receiverReady = other != 0;
        }
        q->setGovernorEnabled(current != 0 && receiverReady);
        break;
    }
    case EasySetupView::AttitudeModeId:
        // The mode value is matched against each widget's list of modes.
        q->setAttitudeParamsEnabled(current);
        break;
    default:
        break;
    }
}

// A name the form doesn't have is skipped.
void EasySetupViewPrivate::setEnabled(const QStringList &widgets, bool enabled)
{
    Q_Q(EasySetupView);
    for (const QString &name : widgets) {
        if (QWidget *widget = findSetupWidget<QWidget>(q, name))
            widget->setEnabled(enabled);
    }
}

namespace {
// Builds a command object of the given generation on the unit's port for one reset request; both
// generations take the TYCommandV3 action values.
template<class Commands>
void resetWith(SYSPort &port, TYCommandV3::ResetAction action)
{
    Commands command(port);
    command.resetDevice(action);
}
} // namespace

// The unit restarts and drops off the line; a failed request changes nothing.
void EasySetupViewPrivate::resetDevice(TYCommandV3::ResetAction action)
{
    Q_Q(EasySetupView);
    switch (resetCommands) {
    case EasySetupView::ResetCommands::Generation3:
        resetWith<TYCommandV3>(q->device()->port(), action);
        break;
    case EasySetupView::ResetCommands::Generation4:
        resetWith<TYCommandV4>(q->device()->port(), action);
        break;
    case EasySetupView::ResetCommands::None:
        break;
    }
}

EasySetupView::EasySetupView(EasySetupViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView)
    : ZVDeviceView(dd, device, parentView)
{ }

EasySetupView::~EasySetupView()
{
    // data() yields null once the personalisation page is gone, and deleting null is a no-op.
    delete d_func()->personalizeView.data();
}

void EasySetupView::bindPage(PersonalizeView *personalizeView, const Layout &layout)
{
    // Every setting is copied before bindFrame, which reads namedParametersOnly. showIdentity
    // comes after bindFrame because it writes to the labels that bindFrame found.
    Q_D(EasySetupView);
    d->personalizeView = personalizeView;
    d->receiverWidgets = layout.receiverWidgets;
    d->governorWidgets = layout.governorWidgets;
    d->attitudeWidgets = layout.attitudeWidgets;
    d->lastId = layout.lastId;
    d->resetCommands = layout.resetCommands;
    d->governorNeedsReceiver = layout.governorNeedsReceiver;
    d->marksBetaFirmware = layout.marksBetaFirmware;
    d->namedParametersOnly = layout.namedParametersOnly;
    d->resizesRestorePointColumns = layout.resizesRestorePointColumns;
    d->reloadsParameters = layout.reloadsParameters;
    d->bindFrame();
    d->showIdentity();
    // The sub-view index is captured by value, since link lives only for the loop.
    for (const SubviewLink &link : layout.subviewLinks) {
        const int subview = link.subview;
        if (QLabel *label = findSetupWidget<QLabel>(this, link.label))
            connect(label, &QLabel::linkActivated, this,
                    [this, subview] { parentView()->switchSubview(subview); });
    }
    // The button is optional; reloadParameters also checks reloadsParameters itself.
    if (auto *reload = findChild<QAbstractButton *>(QStringLiteral("btnRnDReloadEeprom")))
        connect(reload, &QAbstractButton::clicked, this, &EasySetupView::reloadParameters);

    // The rows reach the unit's values through the page's private SetupRows::Parameters base,
    // whose writeValues and readValue forward to setValues and getValue.
    d->rows.reset(new SetupRows(this, this, d->texts.context, d->texts.valueRange));
    d->rows->bind(layout.rows);
    // An empty mode group means no gear-ratio widgets, so gearRatio stays null and later calls
    // skip it.
    if (!layout.gearRatio.modeGroup.isEmpty()) {
        d->gearRatio.reset(new GearRatioRow(this, this, GearRatioModeId, CustomGearRatioId,
                                            d->texts.gearRatio));
        d->gearRatio->bind(layout.gearRatio);
    }
    // Initial governor enabling from the feature bit alone; later receiver and governor-type
    // records replace it through showEntry.
    setGovernorEnabled(device()->features() & UnitFeature::Governor);
}

// The default hook ignores the record; a generation with widgets of its own overrides it.
void EasySetupView::showGenerationEntry(const ZVDataEntry &) { }

void EasySetupView::changeEvent(QEvent *event)
{
    Q_D(EasySetupView);
    // Only LanguageChange is handled.
    if (event->type() != QEvent::LanguageChange)
        return;
    // A list whose item texts the form sets again reports its current text: no user's choice.
    ShowingDeviceValues showing(this);
    // retranslateForm rewrites the labels from the form's texts, so the identity and device name
    // must be filled in again after it. The rows and gear-ratio row then retranslate their own
    // texts.
    retranslateForm();
    d->showIdentity();
    d->deviceName->setText(deviceConfig().value(QLatin1String(DevicePicture::NameKey)).toString());
    d->rows->retranslate();
    if (d->gearRatio)
        d->gearRatio->retranslate();
}

void EasySetupView::showEvent(QShowEvent *)
{
    Q_D(EasySetupView);
    const RotavisDeviceConfig &config = deviceConfig();
    // Picture and name are read again from the device config on every show, so a change made since
    // the last show appears.
    DevicePicture::showScaled(d->deviceImage, DevicePicture::shownPicture(config, d->defaultImage));
    d->deviceName->setText(config.value(QLatin1String(DevicePicture::NameKey)).toString());
}

void EasySetupView::entryDefinitionChanged(const ZVDataEntry &entry)
{
    Q_D(EasySetupView);
    // As in showEntry, definitions that arrive before bindPage are ignored.
    if (!d->rows)
        return;
    ShowingDeviceValues showing(this);
    d->rows->showDefinition(entry);
    if (d->gearRatio)
        d->gearRatio->showDefinition(entry);
}

void EasySetupView::entryChanged(const ZVDataEntry &entry)
{
    d_func()->showEntry(entry);
}

// A pending value and the undo of one show as soon as the data set has them.
void EasySetupView::entryPendingChanged(const ZVDataEntry &entry)
{
    d_func()->showEntry(entry);
}

void EasySetupView::setGovernorEnabled(bool enabled)
{
    d_func()->setEnabled(d_func()->governorWidgets, enabled);
}

void EasySetupView::setAttitudeParamsEnabled(int mode)
{
    Q_D(EasySetupView);
    // Each listed widget is enabled only when mode is in its list; modes {1, 2} with mode 0
    // disables it.
    for (const ModeEnabled &control : qAsConst(d->attitudeWidgets)) {
        if (QWidget *widget = findSetupWidget<QWidget>(this, control.widget))
            widget->setEnabled(control.modes.contains(mode));
    }
}

void EasySetupView::on_lblCustomizeDevice_linkActivated(const QString &)
{
    overrideView(d_func()->personalizeView);
}

QVector<EasySetupView::SubviewLink> EasySetupView::defaultSubviewLinks()
{
    return {{QStringLiteral("lblSetupOverviewHCustom"), SetupMainView::CustomSwashplateMixer},
            {QStringLiteral("lblParameterOverviewBCustom"), SetupMainView::CustomControlBehave},
            {QStringLiteral("lblParameterOverviewFCustom"), SetupMainView::CustomZizezod}};
}

void EasySetupView::on_btnBackupRestoreCreateRestorepoint_clicked()
{
    Q_D(EasySetupView);
    RestorePointListWidget *list = d->restorePoints;
    createRestorePoint(list->storagePath(), list->profile());
    // The list is reloaded after the point is written so that it shows. The layout flag decides
    // whether its columns fit their contents again.
    list->reload(d->resizesRestorePointColumns);
}

void EasySetupView::on_btnUpdateFirmwareUpdateFromFile_clicked()
{
    updateFromFile(true);
}

void EasySetupView::on_btnRnDResetToApplication_clicked()
{
    d_func()->resetDevice(TYCommandV3::ResetToApplication);
}

void EasySetupView::on_btnRnDResetToBootloader_clicked()
{
    d_func()->resetDevice(TYCommandV3::ResetToBootloader);
}

void EasySetupView::on_btnRnDResetToApplicationWithFactoryDefaults_clicked()
{
    d_func()->resetDevice(TYCommandV3::ResetToApplicationWithFactoryDefaults);
}

void EasySetupView::reloadParameters()
{
    // Reads records from id 0 through the layout's lastId again, but only when the layout allows
    // reloading.
    if (d_func()->reloadsParameters)
        reloadData(0, d_func()->lastId, 16, true);
}

// Only named parameters are listed; rows hidden once stay hidden.
void EasySetupView::on_tabWidget_currentChanged(int)
{
    if (!d_func()->namedParametersOnly)
        return;
    QTableView *table = d_func()->parameterTable;
    QAbstractItemModel *model = table->model();
    // Without a model there is nothing to scan.
    if (!model)
        return;
    // Runs on every tab switch, so rows the model gained since the last switch are caught then.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, NameColumn).data().toString().isEmpty())
            table->hideRow(row);
    }
}

// These overrides are the SetupRows::Parameters bridge to the base view's value access.
void EasySetupView::writeValues(const QList<QPair<quint16, qint32>> &values)
{
    setValues(values);
}

void EasySetupView::readValue(quint16 id, qint32 &current, qint32 &stored) const
{
    getValue(id, current, stored);
}
