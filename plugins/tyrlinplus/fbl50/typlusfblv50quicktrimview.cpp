#include "typlusfblv50quicktrimview.h"
#include <fblv50unit.h>

#include "typlusfblv50quicktrimview_p.h"
#include "fblv50scaledspinbox.h"

namespace {

constexpr quint16 CollectiveTrim = 1330;
constexpr quint16 AileronTrim = 1331;
constexpr quint16 ElevatorTrim = 1332;
constexpr quint16 RudderTrim = 1333;
constexpr quint16 RollTilt = 4020;
constexpr quint16 PitchTilt = 4021;

// Point A of the parameter menu.
constexpr uchar ParameterMenu = FBLv50Unit::ParameterMenu;
constexpr uchar QuickTrimPoint = 0;

// The unit keeps the tilt offsets in tenths of a degree; the servo trims are raw values.
constexpr double TiltScale = 10.0;
constexpr int TiltTenths = 10;

} // namespace

QAbstractSpinBox *TYPlusFBLv50QuickTrimViewPrivate::box(quint16 id) const
{
    switch (id) {
    case CollectiveTrim:
        return ui.sb_collectiveTrim;
    case AileronTrim:
        return ui.sb_aileronTrim;
    case ElevatorTrim:
        return ui.sb_elevatorTrim;
    case RudderTrim:
        return ui.sb_rudderTrim;
    case RollTilt:
        return ui.dsb_rollTrim;
    case PitchTilt:
        return ui.dsb_pitchTrim;
    default:
        return nullptr;
    }
}

void TYPlusFBLv50QuickTrimViewPrivate::showRange(const ZVDataEntry &definition)
{
    QAbstractSpinBox *shown = box(definition.id());
    if (!shown)
        return;
    FBLv50ScaledSpinBox::showDefinition(shown, definition, TiltScale);
    definitions.insert(definition.id(), definition);
    showRangeToolTip(definition);
}

// The tilt limits in whole degrees.
void TYPlusFBLv50QuickTrimViewPrivate::showRangeToolTip(const ZVDataEntry &definition)
{
    const bool tilt = definition.id() == RollTilt || definition.id() == PitchTilt;
    const QString toolTip = tilt
            ? TYPlusFBLv50QuickTrimView::tr("Value: %1.00 deg - %2.00 deg (default: %3.00 deg)")
                      .arg(definition.min() / TiltTenths)
                      .arg(definition.max() / TiltTenths)
                      .arg(definition.def() / TiltTenths)
            : TYPlusFBLv50QuickTrimView::tr("Value: %1 - %2 (default: %3)")
                      .arg(definition.min())
                      .arg(definition.max())
                      .arg(definition.def());
    box(definition.id())->setToolTip(toolTip);
}

void TYPlusFBLv50QuickTrimViewPrivate::showValue(const ZVDataEntry &entry)
{
    if (QAbstractSpinBox *shown = box(entry.id()))
        FBLv50ScaledSpinBox::showValue(shown, entry, TiltScale);
}

// The tilt bar follows the spin box here, also while the page shows the unit's value.
void TYPlusFBLv50QuickTrimViewPrivate::writeTilt(quint16 id, double degrees, QProgressBar *bar)
{
    Q_Q(TYPlusFBLv50QuickTrimView);
    const int tenths = FBLv50ScaledSpinBox::unitValue(degrees, TiltScale);
    q->setValue(id, tenths);
    bar->setValue(tenths);
}

TYPlusFBLv50QuickTrimView::TYPlusFBLv50QuickTrimView(ZVDevice *device, ZVDeviceView *parentView)
    : ZVDeviceView(*new TYPlusFBLv50QuickTrimViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv50QuickTrimView);
    d->ui.setupUi(this);
    resizeFonts();
}

TYPlusFBLv50QuickTrimView::~TYPlusFBLv50QuickTrimView() = default;

// A refused enter leaves the flag clear, so the next show tries again.
void TYPlusFBLv50QuickTrimView::showEvent(QShowEvent *event)
{
    Q_D(TYPlusFBLv50QuickTrimView);
    ZVDeviceView::showEvent(event);
    if (!d->menuEntered)
        d->menuEntered = enterMenuPoint(ParameterMenu, QuickTrimPoint);
}

void TYPlusFBLv50QuickTrimView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50QuickTrimView);
    if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        for (const ZVDataEntry &definition : qAsConst(d->definitions))
            d->showRangeToolTip(definition);
    }
    ZVDeviceView::changeEvent(event);
}

void TYPlusFBLv50QuickTrimView::entryDefinitionChanged(const ZVDataEntry &entry)
{
    ShowingDeviceValues showing(this);
    d_func()->showRange(entry);
}

void TYPlusFBLv50QuickTrimView::entryChanged(const ZVDataEntry &entry)
{
    ShowingDeviceValues showing(this);
    d_func()->showValue(entry);
}

// Hidden in any other way, the page leaves the unit in the menu point.
void TYPlusFBLv50QuickTrimView::on_lbl_back_linkActivated(const QString &)
{
    Q_D(TYPlusFBLv50QuickTrimView);
    if (d->menuEntered) {
        exitCurrentMenu();
        d->menuEntered = false;
    }
    if (ZVDeviceView *parent = parentView())
        parent->switchSubview(0);
}

void TYPlusFBLv50QuickTrimView::on_sb_aileronTrim_valueChanged(int value)
{
    setValue(AileronTrim, value);
}

void TYPlusFBLv50QuickTrimView::on_sb_elevatorTrim_valueChanged(int value)
{
    setValue(ElevatorTrim, value);
}

void TYPlusFBLv50QuickTrimView::on_sb_collectiveTrim_valueChanged(int value)
{
    setValue(CollectiveTrim, value);
}

void TYPlusFBLv50QuickTrimView::on_sb_rudderTrim_valueChanged(int value)
{
    setValue(RudderTrim, value);
}

void TYPlusFBLv50QuickTrimView::on_dsb_rollTrim_valueChanged(double degrees)
{
    Q_D(TYPlusFBLv50QuickTrimView);
    d->writeTilt(RollTilt, degrees, d->ui.pb_rollAxisChanged);
}

void TYPlusFBLv50QuickTrimView::on_dsb_pitchTrim_valueChanged(double degrees)
{
    Q_D(TYPlusFBLv50QuickTrimView);
    d->writeTilt(PitchTilt, degrees, d->ui.pb_pitchAxisChanged);
}
