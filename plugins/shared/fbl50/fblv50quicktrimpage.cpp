/*
 * Links the quick-trim page's six spin boxes to the unit's trim and tilt parameters. It shows each
 * parameter's limits and value and writes the user's edits back. entryDefinitionChanged sets a
 * box's range and tool tip and keeps the definition so the tool tip can be rebuilt on a language
 * change. entryChanged shows the values; both run inside a ShowingDeviceValues guard. Servo trims
 * travel as raw values and tilt offsets as tenths of a degree. Showing the page enters the
 * parameter menu's quick-trim point, and the back link exits it and returns the parent view to its
 * first subview.
 */
#include "fblv50quicktrimpage.h"
#include "fblv50unit.h"

#include "fblv50quicktrimpage_p.h"
#include "fblv50scaledspinbox.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>

namespace {

// Unit parameter ids of the quick-trim values; box maps each one to its spin box.
constexpr quint16 CollectiveTrim = 1330;
constexpr quint16 AileronTrim = 1331;
constexpr quint16 ElevatorTrim = 1332;
constexpr quint16 RudderTrim = 1333;
constexpr quint16 RollTilt = 4020;
constexpr quint16 PitchTilt = 4021;

// Point A of the parameter menu.
constexpr uchar QuickTrimPoint = 0;

// The unit keeps the tilt offsets in tenths of a degree; the servo trims are raw values.
constexpr double TiltScale = 10.0;
// Integer divisor for the tilt tool tips, so a minimum of -150 tenths shows as -15.
constexpr int TiltTenths = 10;

} // namespace

QAbstractSpinBox *FBLv50QuickTrimPagePrivate::box(quint16 id) const
{
    // Any id not on this page yields null, which showRange and showValue use to ignore other
    // entries.
    switch (id) {
    case CollectiveTrim:
        return widgets.collective;
    case AileronTrim:
        return widgets.aileron;
    case ElevatorTrim:
        return widgets.elevator;
    case RudderTrim:
        return widgets.rudder;
    case RollTilt:
        return widgets.roll;
    case PitchTilt:
        return widgets.pitch;
    default:
        return nullptr;
    }
}

void FBLv50QuickTrimPagePrivate::showRange(const ZVDataEntry &definition)
{
    QAbstractSpinBox *shown = box(definition.id());
    if (!shown)
        return;
    FBLv50ScaledSpinBox::showDefinition(shown, definition, TiltScale);
    // Kept by id, so a later definition of the same parameter replaces the earlier one;
    // changeEvent rebuilds the tool tips from this map.
    definitions.insert(definition.id(), definition);
    showRangeToolTip(definition);
}

// The tilt limits in whole degrees.
void FBLv50QuickTrimPagePrivate::showRangeToolTip(const ZVDataEntry &definition)
{
    const bool tilt = definition.id() == RollTilt || definition.id() == PitchTilt;
    const QString toolTip = tilt ? QCoreApplication::translate(texts.context, texts.tiltRangeTip)
                                           .arg(definition.min() / TiltTenths)
                                           .arg(definition.max() / TiltTenths)
                                           .arg(definition.def() / TiltTenths)
                                 : QCoreApplication::translate(texts.context, texts.servoRangeTip)
                                           .arg(definition.min())
                                           .arg(definition.max())
                                           .arg(definition.def());
    // box is not null here, because showRangeToolTip only gets definitions that showRange accepted
    // and stored.
    box(definition.id())->setToolTip(toolTip);
}

void FBLv50QuickTrimPagePrivate::showValue(const ZVDataEntry &entry)
{
    if (QAbstractSpinBox *shown = box(entry.id()))
        FBLv50ScaledSpinBox::showValue(shown, entry, TiltScale);
}

// The tilt bar follows the spin box here, also while the page shows the unit's value.
void FBLv50QuickTrimPagePrivate::writeTilt(quint16 id, double degrees, QProgressBar *bar)
{
    Q_Q(FBLv50QuickTrimPage);
    // The degrees are converted with TiltScale, and the same tenths go to the unit and to the bar.
    const int tenths = FBLv50ScaledSpinBox::unitValue(degrees, TiltScale);
    q->setValue(id, tenths);
    bar->setValue(tenths);
}

// Hidden in any other way, the page leaves the unit in the menu point.
void FBLv50QuickTrimPagePrivate::leave()
{
    Q_Q(FBLv50QuickTrimPage);
    // Exits only a menu point this page entered itself, then clears the flag so the next show
    // enters again.
    if (menuEntered) {
        q->exitCurrentMenu();
        menuEntered = false;
    }
    // Subview 0 takes the parent back to its main view.
    if (ZVDeviceView *parent = q->parentView())
        parent->switchSubview(0);
}

FBLv50QuickTrimPage::FBLv50QuickTrimPage(FBLv50QuickTrimPagePrivate &dd, ZVDevice *device,
                                         ZVDeviceView *parentView)
    : ZVDeviceView(dd, device, parentView)
{ }

FBLv50QuickTrimPage::~FBLv50QuickTrimPage() = default;

void FBLv50QuickTrimPage::bindWidgets(const Widgets &widgets)
{
    Q_D(FBLv50QuickTrimPage);
    d->widgets = widgets;
    // Any link of the back label leaves; the link's target is not used.
    connect(widgets.back, &QLabel::linkActivated, this, [d] { d->leave(); });
    // Each servo box writes its raw value under its own parameter id.
    const QList<QPair<QSpinBox *, quint16>> servos = {{widgets.aileron, AileronTrim},
                                                      {widgets.elevator, ElevatorTrim},
                                                      {widgets.collective, CollectiveTrim},
                                                      {widgets.rudder, RudderTrim}};
    for (const auto &servo : servos) {
        const quint16 id = servo.second;
        // id is captured by value, so each lambda keeps its own parameter.
        connect(servo.first, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, id](int value) { setValue(id, value); });
    }
    // The tilt boxes go through writeTilt, which converts degrees and moves their bar.
    connect(widgets.roll, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [d](double degrees) { d->writeTilt(RollTilt, degrees, d->widgets.rollBar); });
    connect(widgets.pitch, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [d](double degrees) { d->writeTilt(PitchTilt, degrees, d->widgets.pitchBar); });
}

// A refused enter leaves the flag clear, so the next show tries again.
void FBLv50QuickTrimPage::showEvent(QShowEvent *event)
{
    Q_D(FBLv50QuickTrimPage);
    ZVDeviceView::showEvent(event);
    // The flag keeps a repeated show from entering again while the unit is already held in the
    // point.
    if (!d->menuEntered)
        d->menuEntered = enterMenuPoint(FBLv50Unit::ParameterMenu, QuickTrimPoint);
}

void FBLv50QuickTrimPage::changeEvent(QEvent *event)
{
    Q_D(FBLv50QuickTrimPage);
    if (event->type() == QEvent::LanguageChange) {
        // The stored definitions are applied again so the tool tips take the new language.
        for (const ZVDataEntry &definition : qAsConst(d->definitions))
            d->showRangeToolTip(definition);
    }
    ZVDeviceView::changeEvent(event);
}

void FBLv50QuickTrimPage::entryDefinitionChanged(const ZVDataEntry &entry)
{
    // The guard is held for as long as the unit's range is applied to the box.
    ShowingDeviceValues showing(this);
    d_func()->showRange(entry);
}

void FBLv50QuickTrimPage::entryChanged(const ZVDataEntry &entry)
{
    ShowingDeviceValues showing(this);
    d_func()->showValue(entry);
}
