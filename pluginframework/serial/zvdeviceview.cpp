/*
 * Base of the device pages: each page connects to its device's relayed data and preset signals
 * through virtual handlers that do nothing here, and passes view, menu and firmware requests on to
 * the device. Values are read and written through the device's data set or preset store; when none
 * is attached, the call logs and does nothing. Any step that opens a modal prompt first disables
 * the keep-alive and holds a RotavisDeviceScope. When the prompt returns, it stops if the device
 * was ejected meanwhile and otherwise re-enables pinging. Cached documents are opened only once
 * their path lies in a content cache and the file starts as a PDF.
 */
#include "zvdeviceview.h"

#include "rotavislogging.h"
#include "zvdata.h"
#include "zvdevice.h"
#include "zvdeviceprompts.h"
#include "zvdeviceview_p.h"
#include "zvfirmwarecheck_p.h"
#include "zvfontincrements.h"

#include <restorepointlistprompts.h>
#include <restorepointlistwidget.h>
#include <rotavisdevicescope.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// The folders of the two online-content widgets' caches.
const char *const CacheFolders[] = {"offlineContent", "OfflineContent"};

// True only for a path strictly inside one of the cache folders; the trailing slash keeps the
// folder itself, and a sibling such as offlineContentX, from matching.
bool liesInContentCache(const QString &canonicalPath)
{
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty data location or path never matches; canonicalFilePath() gives an empty path for a
    // file that does not exist.
    if (dataLocation.isEmpty() || canonicalPath.isEmpty())
        return false;
    for (const char *folder : CacheFolders) {
        const QString cache
                = QDir(dataLocation + QLatin1Char('/') + QLatin1String(folder)).canonicalPath();
        // A cache folder that does not exist has an empty canonical path and is skipped.
        if (!cache.isEmpty() && canonicalPath.startsWith(cache + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool startsAsPdf(const QString &path)
{
    // A file that cannot be opened, or that has fewer than five bytes, fails the check.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

} // namespace

ZVDeviceViewPrivate::~ZVDeviceViewPrivate() = default;

bool ZVDeviceView::showUpdateRefusal(const QString &refusal)
{
    // An empty refusal lets the update go ahead and returns false; a refusal returns true after it
    // is shown.
    if (refusal.isEmpty())
        return false;
    ZVDevice *dev = device();
    const RotavisDeviceScope scope(dev);
    dev->showError(tr("Update refused"), refusal);
    if (!scope.ejected())
        QTimer::singleShot(ZVFirmwareCheck::BackToMainViewMs, dev, &ZVDevice::showMainView);
    return true;
}

ZVDeviceView::ZVDeviceView(ZVDevice *device, ZVDeviceView *parentView)
    : ZVDeviceView(*new ZVDeviceViewPrivate, device, parentView)
{ }

ZVDeviceView::ZVDeviceView(ZVDeviceViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView)
    : d_ptr(&dd)
{
    Q_D(ZVDeviceView);
    d->q_ptr = this;
    d->device = device;
    d->parentView = parentView;
    // The handlers are virtual, so subclasses react to data and preset changes by overriding them.
    connect(device, &ZVDevice::entryDefinitionChanged, this, &ZVDeviceView::entryDefinitionChanged);
    connect(device, &ZVDevice::entryChanged, this, &ZVDeviceView::entryChanged);
    connect(device, &ZVDevice::pendingEntryCountChanged, this,
            &ZVDeviceView::pendingEntryCountChanged);
    connect(device, &ZVDevice::presetChanged, this, &ZVDeviceView::updatePreset);
    connect(device, &ZVDevice::entryPendingChanged, this, &ZVDeviceView::entryPendingChanged);
}

ZVDeviceView::~ZVDeviceView() = default;

ZVDevice *ZVDeviceView::device() const
{
    return d_func()->device;
}
ZVDeviceView *ZVDeviceView::parentView() const
{
    return d_func()->parentView;
}

ZVDataModel *ZVDeviceView::dataModel() const
{
    return device()->dataModel();
}
const RotavisDeviceConfig &ZVDeviceView::deviceConfig() const
{
    return device()->config();
}

QString ZVDeviceView::createHighlightStylesheet(bool highlight, const QString &selector)
{
    // No highlight gives an empty sheet, which clears an earlier one; selector "QLineEdit" gives
    // "QLineEdit { background-color: ... }".
    if (!highlight)
        return QString();
    const QString style = QStringLiteral("background-color: rgb(225, 235, 255);");
    return selector.isEmpty() ? style
                              : selector + QStringLiteral(" { ") + style + QStringLiteral(" }");
}

void ZVDeviceView::setHighlighted(QWidget *widget, bool highlight, const QString &selector)
{
    const QString sheet = createHighlightStylesheet(highlight, selector);
    // Comparing first avoids restyling the widget when the sheet is unchanged.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

bool ZVDeviceView::isShowingDeviceValues() const
{
    // A counter, not a flag, so nested ShowingDeviceValues guards work; while any guard is alive,
    // setValues() and setPresetForMenuPoint() write nothing, so filling widgets with device values
    // does not send those values back.
    return d_func()->showingDeviceValues > 0;
}

ZVDeviceView::ShowingDeviceValues::ShowingDeviceValues(ZVDeviceView *view)
    : m_view(view)
{
    ++m_view->d_func()->showingDeviceValues;
}

ZVDeviceView::ShowingDeviceValues::~ShowingDeviceValues()
{
    --m_view->d_func()->showingDeviceValues;
}

void ZVDeviceView::switchSubview(int)
{ }
void ZVDeviceView::entryDefinitionChanged(const ZVDataEntry &)
{ }
void ZVDeviceView::entryChanged(const ZVDataEntry &)
{ }
void ZVDeviceView::pendingEntryCountChanged(int)
{ }
void ZVDeviceView::updatePreset(QPair<int, int>, int)
{ }

void ZVDeviceView::dknetOnlineContentReady(const DKNetDataDescriptor &descriptor,
                                           const QByteArray &data)
{
    ZVDevice *dev = device();
    const RotavisDeviceScope scope(dev);
    dev->disablePinging();
    // Only firmware content is asked about; any other content type skips the prompt, and pinging
    // simply resumes.
    const bool confirmed = descriptor.contentType() == dkn::Firmware
            && ZVDevicePrompts::instance()->ask(
                    this, ZVDevicePrompts::Question, tr("Update Confirmation"),
                    tr("Are you sure you want to update this device with the firmware \"%1\"?")
                            .arg(descriptor.description()));
    // The question runs a modal loop in which the unit may be ejected; in that case nothing more
    // is done.
    if (scope.ejected())
        return;
    if (confirmed) {
        const TYUpdate update = TYUpdate::fromData(data);
        if (!showUpdateRefusal(ZVFirmwareCheck::refusal(descriptor, data, update,
                                                        dev->hardwareVersionMajor()))) {
            // As from a file: the update stops the keep-alive once it really starts, and an
            // update it cannot read leaves the unit running.
            dev->enablePinging();
            dev->updateFirmware(update, true);
            return;
        }
        // Showing the refusal can let events run as well, hence the second check.
        if (scope.ejected())
            return;
    }
    dev->enablePinging();
}

void ZVDeviceView::dknetCachedContentReady(const DKNetDataDescriptor &descriptor,
                                           const QString &filename)
{
    // Only PDF documents are handled; other cached content is ignored.
    if (descriptor.contentType() != dkn::PDFDocument)
        return;
    // The file name comes from the service: open only a document of the cache.
    const QString path = QFileInfo(filename).canonicalFilePath();
    if (!liesInContentCache(path) || !startsAsPdf(path)) {
        qCDebug(rotavisDevice()) << "Not opening a cached document outside the content cache:"
                                 << filename;
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void ZVDeviceView::entryPendingChanged(const ZVDataEntry &)
{ }

void ZVDeviceView::resizeFonts()
{
    zvRaiseFontPointSizes(this);
}
void ZVDeviceView::setConfig(const RotavisDeviceConfig &config)
{
    device()->setConfig(config);
}
void ZVDeviceView::showMainView()
{
    device()->showMainView();
}
void ZVDeviceView::showError(const QString &header, const QString &description)
{
    device()->showError(header, description);
}
void ZVDeviceView::showSuccess(const QString &header, const QString &description)
{
    device()->showSuccess(header, description);
}
void ZVDeviceView::overrideView(ZVDeviceView *pView)
{
    device()->overrideView(pView);
}
void ZVDeviceView::restoreView()
{
    device()->restoreView();
}
int ZVDeviceView::getFeatureSet()
{
    return device()->features();
}
bool ZVDeviceView::enterMenuPoint(uchar Menu, uchar Point)
{
    return device()->enterMenuPoint(Menu, Point);
}
bool ZVDeviceView::exitCurrentMenu()
{
    return device()->exitCurrentMenu();
}
bool ZVDeviceView::resetMenuPoint(uchar Menu, uchar Point)
{
    return device()->sendResetMenu(Menu, Point);
}
bool ZVDeviceView::startReceiverScan()
{
    return device()->startReceiverScan();
}
void ZVDeviceView::startFft(uchar axis)
{
    device()->startFft(axis);
}
void ZVDeviceView::stopFft()
{
    device()->stopFft();
}

void ZVDeviceView::updateFromFile(bool forceResetToBootloader)
{
    ZVDevice *dev = device();
    const RotavisDeviceScope scope(dev);
    dev->disablePinging();
    const QString path = ZVDevicePrompts::instance()->openFileName(
            this, tr("Open update file..."), tr("firmware update files (*.upd)"));
    // The dialog's modal loop may eject the unit, and then nothing more is done.
    if (scope.ejected())
        return;
    // Pinging resumes before the checks, so a cancelled dialog leaves the unit running.
    dev->enablePinging();
    if (path.isEmpty())
        return;
    // A file made for other hardware would leave the unit without a running application.
    const TYUpdate update = TYUpdate::fromFile(path);
    // An empty descriptor and empty data stand for an update chosen from a file.
    if (!showUpdateRefusal(ZVFirmwareCheck::refusal(DKNetDataDescriptor(), QByteArray(), update,
                                                    dev->hardwareVersionMajor())))
        dev->updateFirmware(update, forceResetToBootloader);
}
void ZVDeviceView::updateFirmware(const TYUpdate &update, bool forceResetToBootloader)
{
    device()->updateFirmware(update, forceResetToBootloader);
}

void ZVDeviceView::reloadData(quint16 idFrom, quint16 idTo, int idIncrement, bool showProgress)
{
    if (ZVData *data = device()->data())
        data->reload(idFrom, idTo, idIncrement, showProgress);
    else
        qCDebug(rotavisDevice()) << "Trying to reload data, although parent device has no data.";
}
void ZVDeviceView::reloadPreset()
{
    if (ZVPreset *preset = device()->preset())
        preset->reload();
    else
        qCDebug(rotavisDevice()) << "Trying to reload data, although parent device has no data.";
}
void ZVDeviceView::reloadPreset(ZVPreset::MenuType menu, ZVPreset::Point point)
{
    // Pages taken down after their device went (or is going) read nothing.
    ZVDevice *dev = device();
    // No device pointer, or an ejected device, means no serial read at all.
    if (!dev || dev->currentState() == RotavisDevice::Ejected)
        return;
    ZVPreset *preset = dev->preset();
    if (!preset)
        qCDebug(rotavisDevice()) << "Trying to reload data, although parent device has no data.";
    else if (!preset->reload(menu, point))
        dev->ejectDevice();
}
void ZVDeviceView::getValue(quint16 id, qint32 &currentValue, qint32 &originalValue) const
{
    const ZVData *data = device()->data();
    if (!data) {
        qCDebug(rotavisDevice()) << "Trying to get value, although parent device has no data.";
        // Without data both outputs are zeroed, so callers never read values left unset.
        currentValue = 0;
        originalValue = 0;
        return;
    }
    const ZVDataEntry entry = data->entryById(id);
    currentValue = entry.value(ZVDataEntry::CurrentValue);
    originalValue = entry.value(ZVDataEntry::OriginalValue);
}
int ZVDeviceView::getDefaultValue(quint16 id) const
{
    const ZVData *data = device()->data();
    if (!data) {
        qCDebug(rotavisDevice()) << "Trying to get value, although parent device has no data.";
        return 0;
    }
    return data->entryById(id).def();
}
void ZVDeviceView::setValue(quint16 id, int value)
{
    // Goes through setValues(), so the same guard applies to a single value.
    setValues({qMakePair(id, qint32(value))});
}
void ZVDeviceView::setValues(const QList<QPair<quint16, qint32>> &values)
{
    if (isShowingDeviceValues()) {
        qCDebug(rotavisDevice()) << "Not writing back values the page is showing.";
        return;
    }
    ZVData *data = device()->data();
    if (!data) {
        qCDebug(rotavisDevice()) << "Trying to set values, although parent device has no data.";
        return;
    }
    // The map keeps one value per id, and a repeated id takes its last value: [(5, 1), (5, 2)]
    // writes 2.
    QMap<quint16, qint32> changes;
    for (const auto &pair : values)
        changes.insert(pair.first, pair.second);
    data->setValues(changes);
}
void ZVDeviceView::setPresetForMenuPoint(int menu, int point, int value)
{
    if (isShowingDeviceValues()) {
        qCDebug(rotavisDevice()) << "Not writing back a preset the page is showing.";
        return;
    }
    if (ZVPreset *preset = device()->preset())
        preset->setValueForMenuPoint(ZVPreset::MenuType(menu), ZVPreset::Point(point), value);
    else
        qCDebug(rotavisDevice())
                << "Trying to get preset values, although parent device has no preset.";
}
void ZVDeviceView::updatePresetForMenuPoint(int menu, int point)
{
    // Unlike reloadPreset(menu, point), this makes no ejection check, and a failed read goes
    // unhandled.
    if (ZVPreset *preset = device()->preset())
        preset->reload(ZVPreset::MenuType(menu), ZVPreset::Point(point));
    else
        qCDebug(rotavisDevice())
                << "Trying to get preset values, although parent device has no preset.";
}
void ZVDeviceView::undoPendingValues()
{
    if (ZVData *data = device()->data())
        data->undoPendingEntries();
    else
        qCDebug(rotavisDevice())
                << "Trying to undo pending values, although parent device has no data.";
}
void ZVDeviceView::writePendingValues()
{
    if (ZVData *data = device()->data())
        data->writePendingEntries();
    else
        qCDebug(rotavisDevice())
                << "Trying to write pending values, although parent device has no data.";
}

void ZVDeviceView::createRestorePoint(const QString &storagePath, RestorePoint::Profile profile)
{
    ZVDevice *dev = device();
    const ZVData *data = dev->data();
    if (!data)
        return;
    const QString title = tr("Create RestorePoint failed");
    const RotavisDeviceScope scope(dev);
    // Any pending change refuses the restore point, so every entry's current value is recorded as
    // it stands, along with the unit's serial number and firmware version.
    if (data->pendingEntryCount() > 0) {
        dev->disablePinging();
        ZVDevicePrompts::instance()->tellFailure(
                this, title,
                tr("Save or undo any pending changes before creating a RestorePoint."));
        if (!scope.ejected())
            dev->enablePinging();
        return;
    }
    RestorePoint restorePoint(profile, dev->serialNumber(), dev->firmwareVersion());
    const QList<ZVDataEntry> entries = data->allEntries();
    for (const ZVDataEntry &entry : entries)
        restorePoint.addEntry(entry.id(), entry.value(ZVDataEntry::CurrentValue));
    if (!restorePoint.writeToFile(storagePath, QString())) {
        dev->disablePinging();
        ZVDevicePrompts::instance()->tellFailure(this, title,
                                                 tr("The RestorePoint could not be created."));
        if (!scope.ejected())
            dev->enablePinging();
    }
}

namespace {

// The restore-point list asks this guard after a prompt whether the device is still attached; the
// scope lives as long as the guard.
class DeviceListGuard : public RestorePointListGuard
{
public:
    explicit DeviceListGuard(RotavisDevice *device)
        : m_scope(device)
    { }
    bool stillServes() const override { return !m_scope.ejected(); }

private:
    const RotavisDeviceScope m_scope;
};

} // namespace

void ZVDeviceView::bindRestorePointList(RestorePointListWidget *list)
{
    connect(list, &RestorePointListWidget::restorePointSelected, this,
            &ZVDeviceView::loadRestorePoint);
    // The factory captures the device through a QPointer, so a list that outlives the device gets
    // no guard after the device is deleted.
    const QPointer<ZVDevice> dev = device();
    list->setPromptGuard([dev]() -> std::unique_ptr<RestorePointListGuard> {
        if (!dev)
            return nullptr;
        return std::make_unique<DeviceListGuard>(dev.data());
    });
}

void ZVDeviceView::loadRestorePoint(const RestorePoint &restorePoint)
{
    ZVDevice *dev = device();
    const RotavisDeviceScope scope(dev);
    dev->disablePinging();
    if (restorePoint.isValid()) {
        const QMap<quint16, qint32> entries = restorePoint.entries();
        // Only what the unit itself accepts: ids it has, values within its limits.
        QList<QPair<quint16, qint32>> applicable;
        const ZVData *data = dev->data();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            // Without a data set every entry counts as skipped.
            const ZVDataEntry entry = data ? data->entryById(it.key()) : ZVDataEntry();
            // Limits are inclusive: with min 0 and max 10, the value 10 is applied and 11 is
            // skipped.
            if (entry.isValid() && it.value() >= entry.min() && it.value() <= entry.max())
                applicable.append(qMakePair(it.key(), it.value()));
        }
        QString question = tr("Are you sure you want to load %1 settings from this RestorePoint?")
                                   .arg(entries.size());
        // A different serial number or firmware string adds the warning and raises the prompt to
        // Critical.
        const bool sameUnit = restorePoint.uniqueIdentifier() == dev->serialNumber()
                && restorePoint.firmwareVersion() == dev->firmwareVersion();
        if (!sameUnit)
            question += QStringLiteral("\n\n")
                    + tr("Warning: The settings are from a different firmware version or even "
                         "another device!");
        // E.g. 40 entries with 37 applicable: the question names 40 settings and 3 skipped.
        const int skipped = entries.size() - applicable.size();
        if (skipped > 0)
            question += QStringLiteral("\n\n")
                    + tr("%1 of them will be skipped: this device does not have them or does "
                         "not accept their values.")
                              .arg(skipped);
        const bool yes = ZVDevicePrompts::instance()->ask(
                this, sameUnit ? ZVDevicePrompts::Question : ZVDevicePrompts::Critical,
                tr("Load RestorePoint data"), question);
        if (scope.ejected())
            return;
        // setValues() still writes nothing while the page is showing device values.
        if (yes)
            setValues(applicable);
    }
    // An invalid restore point asks nothing, and pinging simply resumes.
    dev->enablePinging();
}
