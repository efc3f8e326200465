#include "zvdeviceview.h"

#include "zvdevice.h"
#include "zvdeviceview_p.h"

ZVDeviceViewPrivate::~ZVDeviceViewPrivate() = default;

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
const RotavisDeviceConfig &ZVDeviceView::deviceConfig() const
{
    return device()->config();
}
QString ZVDeviceView::createHighlightStylesheet(bool, const QString &)
{
    return {};
}
bool ZVDeviceView::isShowingDeviceValues() const
{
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
void ZVDeviceView::dknetOnlineContentReady(const DKNetDataDescriptor &, const QByteArray &)
{ }
void ZVDeviceView::dknetCachedContentReady(const DKNetDataDescriptor &, const QString &)
{ }
void ZVDeviceView::entryPendingChanged(const ZVDataEntry &)
{ }

void ZVDeviceView::resizeFonts()
{ }
void ZVDeviceView::setConfig(const RotavisDeviceConfig &)
{ }
void ZVDeviceView::showMainView()
{ }
void ZVDeviceView::showError(const QString &, const QString &)
{ }
void ZVDeviceView::showSuccess(const QString &, const QString &)
{ }
void ZVDeviceView::overrideView(ZVDeviceView *)
{ }
void ZVDeviceView::restoreView()
{ }
int ZVDeviceView::getFeatureSet()
{
    return 0;
}
bool ZVDeviceView::enterMenuPoint(uchar, uchar)
{
    return false;
}
bool ZVDeviceView::exitCurrentMenu()
{
    return false;
}
bool ZVDeviceView::resetMenuPoint(uchar, uchar)
{
    return false;
}
bool ZVDeviceView::startReceiverScan()
{
    return false;
}
void ZVDeviceView::startFft(uchar)
{ }
void ZVDeviceView::stopFft()
{ }

void ZVDeviceView::updateFromFile(bool)
{ }
void ZVDeviceView::updateFirmware(const TYUpdate &, bool)
{ }

void ZVDeviceView::reloadData(quint16, quint16, int, bool)
{ }
void ZVDeviceView::reloadPreset()
{ }
void ZVDeviceView::reloadPreset(ZVPreset::MenuType, ZVPreset::Point)
{ }
void ZVDeviceView::getValue(quint16, qint32 &currentValue, qint32 &originalValue) const
{
    currentValue = 0;
    originalValue = 0;
}
int ZVDeviceView::getDefaultValue(quint16) const
{
    return 0;
}
void ZVDeviceView::setValue(quint16, int)
{ }
void ZVDeviceView::setValues(const QList<QPair<quint16, qint32>> &)
{ }
void ZVDeviceView::setPresetForMenuPoint(int, int, int)
{ }
void ZVDeviceView::updatePresetForMenuPoint(int, int)
{ }
void ZVDeviceView::undoPendingValues()
{ }
void ZVDeviceView::writePendingValues()
{ }
void ZVDeviceView::createRestorePoint(const QString &, RestorePoint::Profile)
{ }
void ZVDeviceView::loadRestorePoint(const RestorePoint &)
{ }
