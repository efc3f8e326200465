#include "typlusfblv50swashplatemixerview.h"
#include <fblv50unit.h>

#include "fblv50scaledspinbox.h"
#include "typlusfblv50swashplatemixerview_p.h"

#include <QPair>
#include <QVector>

namespace {

// Parameter ids: the virtual rotation, then the angle and the ratio of CH1, CH2, CH3 and CH7.
constexpr quint16 SwashRotation = 1160;
constexpr quint16 FirstServoAngle = 1170;
constexpr quint16 FirstServoRatio = 1180;
constexpr quint16 Ch3Ratio = 1182;
constexpr quint16 LastServoRatio = 1183;
constexpr int IdsPerRequest = 24;

// The swash-mixing point of the setup menu, whose preset the setup page shows.
constexpr quint8 SetupMenu = FBLv50Unit::SetupMenu;
constexpr quint8 SwashMixingPoint = 6;

// The unit keeps ratios in tenths of a percent; the angles are whole degrees.
constexpr double RatioScale = 10.0;

// The fixed servo layouts of the eCCPM options, written in this order.
using Layout = QVector<QPair<quint16, int>>;
const Layout &eccpmLayout(bool on)
{
    static const Layout eccpmOn = {{1180, 1000}, {1181, 1000}, {1182, 1000}, {1183, 0},
                                   {1170, 0},    {1171, 120},  {1172, 240},  {1173, 0}};
    // The CH1 and CH2 ratios stay as they are.
    static const Layout eccpmOff
            = {{1170, 0}, {1171, 90}, {1172, 0}, {1182, 0}, {1173, 180}, {1183, 1000}};
    return on ? eccpmOn : eccpmOff;
}

} // namespace

QAbstractSpinBox *TYPlusFBLv50SwashplateMixerViewPrivate::box(quint16 id) const
{
    switch (id) {
    case SwashRotation:
        return ui.sb_swashPhaseAngle;
    case FirstServoAngle:
        return ui.sbCustomSwashplateMixerServo1Angle;
    case FirstServoAngle + 1:
        return ui.sbCustomSwashplateMixerServo2Angle;
    case FirstServoAngle + 2:
        return ui.sbCustomSwashplateMixerServo3Angle;
    case FirstServoAngle + 3:
        return ui.sbCustomSwashplateMixerServo4Angle;
    case FirstServoRatio:
        return ui.sbCustomSwashplateMixerServo1Ratio;
    case FirstServoRatio + 1:
        return ui.sbCustomSwashplateMixerServo2Ratio;
    case FirstServoRatio + 2:
        return ui.sbCustomSwashplateMixerServo3Ratio;
    case LastServoRatio:
        return ui.sbCustomSwashplateMixerServo4Ratio;
    default:
        return nullptr;
    }
}

void TYPlusFBLv50SwashplateMixerViewPrivate::showRange(const ZVDataEntry &definition)
{
    QAbstractSpinBox *shown = box(definition.id());
    if (!shown)
        return;
    FBLv50ScaledSpinBox::showDefinition(shown, definition, RatioScale);
    definitions.insert(definition.id(), definition);
    showRangeToolTip(definition);
}

// The limits as the unit holds them, for the ratios in tenths of a percent.
void TYPlusFBLv50SwashplateMixerViewPrivate::showRangeToolTip(const ZVDataEntry &definition)
{
    box(definition.id())
            ->setToolTip(TYPlusFBLv50SwashplateMixerView::tr("Value: %1 - %2 (default: %3)")
                                 .arg(definition.min())
                                 .arg(definition.max())
                                 .arg(definition.def()));
}

void TYPlusFBLv50SwashplateMixerViewPrivate::showValue(const ZVDataEntry &entry)
{
    QAbstractSpinBox *shown = box(entry.id());
    if (!shown)
        return;
    FBLv50ScaledSpinBox::showValue(shown, entry, RatioScale);
    if (entry.id() == Ch3Ratio) {
        showMixing(entry.value(ZVDataEntry::CurrentValue));
        markMixingChange(entry.isModified());
    }
}

void TYPlusFBLv50SwashplateMixerViewPrivate::showMixing(int ch3Ratio)
{
    const bool eccpm = ch3Ratio != 0;
    if (eccpm)
        ui.rb_eCCPMOn->setChecked(true);
    else
        ui.rb_eCCPMOff->setChecked(true);
    ui.label_82->setEnabled(eccpm);
    ui.sbCustomSwashplateMixerServo3Angle->setEnabled(eccpm);
    ui.sbCustomSwashplateMixerServo3Ratio->setEnabled(eccpm);
}

// The options share one frame, so the frame shows that the stored mixing is about to change.
// The form starts the drawing at a layout of its own, and its connections follow a box only
// when its value changes: a unit value equal to the box's first one would leave the two apart.
void TYPlusFBLv50SwashplateMixerViewPrivate::drawBoxes()
{
    ZVSwashplate *drawing = ui.zvCustomSwashplateMixerSwashplate;
    drawing->setValue(ui.sb_swashPhaseAngle->value());
    drawing->setAngle1(ui.sbCustomSwashplateMixerServo1Angle->value());
    drawing->setAngle2(ui.sbCustomSwashplateMixerServo2Angle->value());
    drawing->setAngle3(ui.sbCustomSwashplateMixerServo3Angle->value());
    drawing->setAngle4(ui.sbCustomSwashplateMixerServo4Angle->value());
    drawing->setRatio1Percent(ui.sbCustomSwashplateMixerServo1Ratio->value());
    drawing->setRatio2Percent(ui.sbCustomSwashplateMixerServo2Ratio->value());
    drawing->setRatio3Percent(ui.sbCustomSwashplateMixerServo3Ratio->value());
    drawing->setRatio4Percent(ui.sbCustomSwashplateMixerServo4Ratio->value());
}

void TYPlusFBLv50SwashplateMixerViewPrivate::markMixingChange(bool pending)
{
    ZVDeviceView::setHighlighted(ui.frame_7, pending, QStringLiteral("#frame_7"));
}

void TYPlusFBLv50SwashplateMixerViewPrivate::writeRatio(quint16 id, double percent)
{
    Q_Q(TYPlusFBLv50SwashplateMixerView);
    q->setValue(id, FBLv50ScaledSpinBox::unitValue(percent, RatioScale));
}

TYPlusFBLv50SwashplateMixerView::TYPlusFBLv50SwashplateMixerView(ZVDevice *device,
                                                                 ZVDeviceView *parentView)
    : ZVDeviceView(*new TYPlusFBLv50SwashplateMixerViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv50SwashplateMixerView);
    d->ui.setupUi(this);
    d->drawBoxes();
    resizeFonts();
}

TYPlusFBLv50SwashplateMixerView::~TYPlusFBLv50SwashplateMixerView() = default;

void TYPlusFBLv50SwashplateMixerView::showEvent(QShowEvent *event)
{
    Q_D(TYPlusFBLv50SwashplateMixerView);
    ZVDeviceView::showEvent(event);
    if (d->loaded)
        return;
    reloadData(SwashRotation, LastServoRatio, IdsPerRequest, false);
    d->loaded = true;
}

void TYPlusFBLv50SwashplateMixerView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50SwashplateMixerView);
    if (event->type() == QEvent::ParentChange && d->loaded) {
        // Taken out of the main view: the setup page's swash-mixing row shows whether a
        // preset still applies, and the next visit reads the parameters again.
        d->loaded = false;
        reloadPreset(SetupMenu, SwashMixingPoint);
    } else if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        for (const ZVDataEntry &definition : qAsConst(d->definitions))
            d->showRangeToolTip(definition);
    }
    ZVDeviceView::changeEvent(event);
}

void TYPlusFBLv50SwashplateMixerView::entryDefinitionChanged(const ZVDataEntry &entry)
{
    ShowingDeviceValues showing(this);
    d_func()->showRange(entry);
}

void TYPlusFBLv50SwashplateMixerView::entryChanged(const ZVDataEntry &entry)
{
    ShowingDeviceValues showing(this);
    d_func()->showValue(entry);
}

void TYPlusFBLv50SwashplateMixerView::entryPendingChanged(const ZVDataEntry &entry)
{
    if (entry.id() == Ch3Ratio)
        d_func()->markMixingChange(entry.isModified());
}

void TYPlusFBLv50SwashplateMixerView::on_sb_swashPhaseAngle_valueChanged(int i)
{
    setValue(SwashRotation, i);
}

void TYPlusFBLv50SwashplateMixerView::on_sbCustomSwashplateMixerServo1Angle_valueChanged(int i)
{
    setValue(FirstServoAngle, i);
}

void TYPlusFBLv50SwashplateMixerView::on_sbCustomSwashplateMixerServo2Angle_valueChanged(int i)
{
    setValue(FirstServoAngle + 1, i);
}

void TYPlusFBLv50SwashplateMixerView::on_sbCustomSwashplateMixerServo3Angle_valueChanged(int i)
{
    setValue(FirstServoAngle + 2, i);
}

void TYPlusFBLv50SwashplateMixerView::on_sbCustomSwashplateMixerServo4Angle_valueChanged(int i)
{
    setValue(FirstServoAngle + 3, i);
}

void TYPlusFBLv50SwashplateMixerView::on_sbCustomSwashplateMixerServo1Ratio_valueChanged(double d)
{
    d_func()->writeRatio(FirstServoRatio, d);
}

void TYPlusFBLv50SwashplateMixerView::on_sbCustomSwashplateMixerServo2Ratio_valueChanged(double d)
{
    d_func()->writeRatio(FirstServoRatio + 1, d);
}

void TYPlusFBLv50SwashplateMixerView::on_sbCustomSwashplateMixerServo3Ratio_valueChanged(double d)
{
    d_func()->writeRatio(FirstServoRatio + 2, d);
}

void TYPlusFBLv50SwashplateMixerView::on_sbCustomSwashplateMixerServo4Ratio_valueChanged(double d)
{
    d_func()->writeRatio(FirstServoRatio + 3, d);
}

// The spin boxes and the drawing show the new layout once the unit has taken it.
void TYPlusFBLv50SwashplateMixerView::on_btnGrpMixingType_buttonClicked(QAbstractButton *button)
{
    Q_D(TYPlusFBLv50SwashplateMixerView);
    const QVariant option = button->property("value");
    if (!option.isValid())
        return;
    const bool eccpm = option.toInt() == 1;
    for (const auto &write : eccpmLayout(eccpm))
        setValue(write.first, write.second);
    const QList<QWidget *> layoutBoxes
            = {d->ui.sbCustomSwashplateMixerServo1Angle, d->ui.sbCustomSwashplateMixerServo2Angle,
               d->ui.sbCustomSwashplateMixerServo3Angle, d->ui.sbCustomSwashplateMixerServo4Angle,
               d->ui.sbCustomSwashplateMixerServo3Ratio};
    for (QWidget *box : layoutBoxes)
        box->setEnabled(eccpm);
}

void TYPlusFBLv50SwashplateMixerView::on_lblBack_linkActivated(const QString &)
{
    if (ZVDeviceView *parent = parentView())
        parent->switchSubview(0);
}
