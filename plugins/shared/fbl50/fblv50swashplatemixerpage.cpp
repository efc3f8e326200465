#include "fblv50swashplatemixerpage.h"
#include "fblv50unit.h"

#include "fblv50scaledspinbox.h"
#include "fblv50swashplatemixerpage_p.h"

#include <zvswashplate.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPair>
#include <QSpinBox>
#include <QVector>

namespace {

// Parameter ids: the virtual rotation, then the angle and the ratio of CH1, CH2, CH3 and CH7.
constexpr quint16 SwashRotation = 1160;
constexpr quint16 FirstServoAngle = 1170;
constexpr quint16 FirstServoRatio = 1180;
constexpr quint16 Ch3Ratio = 1182;
constexpr quint16 LastServoRatio = 1183;
constexpr int Servos = 4;
constexpr int IdsPerRequest = 24;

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

QAbstractSpinBox *FBLv50SwashplateMixerPagePrivate::box(quint16 id) const
{
    if (id == SwashRotation)
        return widgets.rotation;
    if (id >= FirstServoAngle && id < FirstServoAngle + Servos)
        return widgets.angles[id - FirstServoAngle];
    if (id >= FirstServoRatio && id < FirstServoRatio + Servos)
        return widgets.ratios[id - FirstServoRatio];
    return nullptr;
}

void FBLv50SwashplateMixerPagePrivate::showRange(const ZVDataEntry &definition)
{
    QAbstractSpinBox *shown = box(definition.id());
    if (!shown)
        return;
    FBLv50ScaledSpinBox::showDefinition(shown, definition, RatioScale);
    definitions.insert(definition.id(), definition);
    showRangeToolTip(definition);
}

// The limits as the unit holds them, for the ratios in tenths of a percent.
void FBLv50SwashplateMixerPagePrivate::showRangeToolTip(const ZVDataEntry &definition)
{
    box(definition.id())
            ->setToolTip(QCoreApplication::translate(texts.context, texts.rangeTip)
                                 .arg(definition.min())
                                 .arg(definition.max())
                                 .arg(definition.def()));
}

void FBLv50SwashplateMixerPagePrivate::showValue(const ZVDataEntry &entry)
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

void FBLv50SwashplateMixerPagePrivate::showMixing(int ch3Ratio)
{
    const bool eccpm = ch3Ratio != 0;
    if (eccpm)
        widgets.eccpmOn->setChecked(true);
    else
        widgets.eccpmOff->setChecked(true);
    widgets.ch3Label->setEnabled(eccpm);
    widgets.angles[2]->setEnabled(eccpm);
    widgets.ratios[2]->setEnabled(eccpm);
}

// The options share one frame, so the frame shows that the stored mixing is about to change.
// The form starts the drawing at a layout of its own, and its connections follow a box only
// when its value changes: a unit value equal to the box's first one would leave the two apart.
void FBLv50SwashplateMixerPagePrivate::drawBoxes()
{
    ZVSwashplate *drawing = widgets.drawing;
    drawing->setValue(widgets.rotation->value());
    drawing->setAngle1(widgets.angles[0]->value());
    drawing->setAngle2(widgets.angles[1]->value());
    drawing->setAngle3(widgets.angles[2]->value());
    drawing->setAngle4(widgets.angles[3]->value());
    drawing->setRatio1Percent(widgets.ratios[0]->value());
    drawing->setRatio2Percent(widgets.ratios[1]->value());
    drawing->setRatio3Percent(widgets.ratios[2]->value());
    drawing->setRatio4Percent(widgets.ratios[3]->value());
}

void FBLv50SwashplateMixerPagePrivate::markMixingChange(bool pending)
{
    ZVDeviceView::setHighlighted(widgets.mixingFrame, pending,
                                 QLatin1Char('#') + widgets.mixingFrame->objectName());
}

void FBLv50SwashplateMixerPagePrivate::writeRatio(quint16 id, double percent)
{
    Q_Q(FBLv50SwashplateMixerPage);
    q->setValue(id, FBLv50ScaledSpinBox::unitValue(percent, RatioScale));
}

void FBLv50SwashplateMixerPagePrivate::chooseMixing(QAbstractButton *button)
{
    Q_Q(FBLv50SwashplateMixerPage);
    const QVariant option = button->property("value");
    if (!option.isValid())
        return;
    const bool eccpm = option.toInt() == 1;
    for (const auto &write : eccpmLayout(eccpm))
        q->setValue(write.first, write.second);
    const QList<QWidget *> layoutBoxes = {widgets.angles[0], widgets.angles[1], widgets.angles[2],
                                          widgets.angles[3], widgets.ratios[2]};
    for (QWidget *box : layoutBoxes)
        box->setEnabled(eccpm);
}

FBLv50SwashplateMixerPage::FBLv50SwashplateMixerPage(FBLv50SwashplateMixerPagePrivate &dd,
                                                     ZVDevice *device, ZVDeviceView *parentView)
    : ZVDeviceView(dd, device, parentView)
{ }

FBLv50SwashplateMixerPage::~FBLv50SwashplateMixerPage() = default;

void FBLv50SwashplateMixerPage::bindWidgets(const Widgets &widgets)
{
    Q_D(FBLv50SwashplateMixerPage);
    d->widgets = widgets;
    connect(widgets.rotation, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int degrees) { setValue(SwashRotation, degrees); });
    for (int servo = 0; servo < Servos; ++servo) {
        const quint16 angle = quint16(FirstServoAngle + servo);
        const quint16 ratio = quint16(FirstServoRatio + servo);
        connect(widgets.angles[servo], QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, angle](int degrees) { setValue(angle, degrees); });
        connect(widgets.ratios[servo], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [d, ratio](double percent) { d->writeRatio(ratio, percent); });
    }
    connect(widgets.mixing, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            [d](QAbstractButton *button) { d->chooseMixing(button); });
    connect(widgets.back, &QLabel::linkActivated, this, [this] {
        if (ZVDeviceView *parent = parentView())
            parent->switchSubview(0);
    });
    d->drawBoxes();
}

void FBLv50SwashplateMixerPage::showEvent(QShowEvent *event)
{
    Q_D(FBLv50SwashplateMixerPage);
    ZVDeviceView::showEvent(event);
    if (d->loaded)
        return;
    reloadData(SwashRotation, LastServoRatio, IdsPerRequest, false);
    d->loaded = true;
}

void FBLv50SwashplateMixerPage::changeEvent(QEvent *event)
{
    Q_D(FBLv50SwashplateMixerPage);
    if (event->type() == QEvent::ParentChange && d->loaded) {
        // Taken out of the main view: the setup page's swash-mixing row shows whether a
        // preset still applies, and the next visit reads the parameters again.
        d->loaded = false;
        reloadPreset(FBLv50Unit::SetupMenu, FBLv50Unit::SwashMixingPoint);
    } else if (event->type() == QEvent::LanguageChange) {
        for (const ZVDataEntry &definition : qAsConst(d->definitions))
            d->showRangeToolTip(definition);
    }
    ZVDeviceView::changeEvent(event);
}

void FBLv50SwashplateMixerPage::entryDefinitionChanged(const ZVDataEntry &entry)
{
    ShowingDeviceValues showing(this);
    d_func()->showRange(entry);
}

void FBLv50SwashplateMixerPage::entryChanged(const ZVDataEntry &entry)
{
    ShowingDeviceValues showing(this);
    d_func()->showValue(entry);
}

void FBLv50SwashplateMixerPage::entryPendingChanged(const ZVDataEntry &entry)
{
    if (entry.id() == Ch3Ratio)
        d_func()->markMixingChange(entry.isModified());
}
