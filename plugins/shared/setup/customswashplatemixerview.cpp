/*
 * Edits a swashplate mixer's mixing type and the angle and ratio of each servo. They can be set
 * through a preset and a phase angle or, in expert mode, servo by servo. Widget changes write
 * single values unless device values are being shown. A preset writes the whole layout, and the
 * phase writes all servo angles from the kept relative angles. On the first show the device's
 * layout is matched against the presets and shown without being written.
 */
#include "customswashplatemixerview.h"

#include "customswashplatemixerview_p.h"
#include "setuptable.h"

#include <plaincheckmarkstyle.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

using namespace SwashplateMixer;

void CustomSwashplateMixerViewPrivate::writeAngle(int servo, int angle)
{
    Q_Q(CustomSwashplateMixerView);
    // Skipped while device values are shown, so filling a spin box from the device writes nothing;
    // correctAngle adjusts the angle before it is written.
    if (!q->isShowingDeviceValues())
        q->setValue(ids.angles[servo], correctAngle(angle));
}

void CustomSwashplateMixerViewPrivate::writeRatio(int servo, double percent)
{
    Q_Q(CustomSwashplateMixerView);
    // The spin box holds a percentage; ratioFromPercent turns it into the stored ratio value.
    if (!q->isShowingDeviceValues())
        q->setValue(ids.ratios[servo], ratioFromPercent(percent));
}

void CustomSwashplateMixerViewPrivate::writeLayout(const Layout &layout)
{
    Q_Q(CustomSwashplateMixerView);
    // One setValues call carries the mixing type and every servo angle and ratio, so a preset
    // changes them together.
    QList<QPair<quint16, qint32>> values{{ids.mixingType, layout.mixingType}};
    for (int servo = 0; servo < ServoCount; ++servo)
        values.append({ids.angles[servo], layout.angles[servo]});
    for (int servo = 0; servo < ServoCount; ++servo)
        values.append({ids.ratios[servo], layout.ratios[servo]});
    q->setValues(values);
}

void CustomSwashplateMixerViewPrivate::writeAngles(const Angles &angles)
{
    Q_Q(CustomSwashplateMixerView);
    QList<QPair<quint16, qint32>> values;
    // Only the angles change; the ratios and the mixing type stay as they are.
    for (int servo = 0; servo < ServoCount; ++servo)
        values.append({ids.angles[servo], angles[servo]});
    q->setValues(values);
}

void CustomSwashplateMixerViewPrivate::showServoValue(QWidget *spinBox, const ZVDataEntry &entry)
{
    const qint32 current = entry.value(ZVDataEntry::CurrentValue);
    // The widget's type picks the conversion: angles are shown raw, ratios through
    // percentFromRatio, and any other widget gets only the highlight.
    if (auto *angle = qobject_cast<QSpinBox *>(spinBox))
        angle->setValue(current);
    else if (auto *ratio = qobject_cast<QDoubleSpinBox *>(spinBox))
        ratio->setValue(percentFromRatio(current));
    // Modified entries are highlighted and others are not.
    ZVDeviceView::setHighlighted(spinBox, entry.isModified());
}

CustomSwashplateMixerView::CustomSwashplateMixerView(CustomSwashplateMixerViewPrivate &dd,
                                                     ZVDevice *device, ZVDeviceView *parentView)
    : CustomPageView(dd, device, parentView)
{ }

CustomSwashplateMixerView::~CustomSwashplateMixerView() = default;

void CustomSwashplateMixerView::bindForm(const Ids &ids, const Controls &controls)
{
    Q_D(CustomSwashplateMixerView);
    d->ids = ids;
    d->controls = controls;
    // Whether expert mode is on must show on any bar, whatever colour the form gives its text.
    PlainCheckMarkStyle::apply(controls.expert);
    SetupRows::Table rows;
    // Only the mixing type goes through the shared rows: the two named frames stand for Electronic
    // and Mechanical.
    rows.options = {SetupTable::row(
            ids.mixingType, SetupTable::ValueProperty, "btnGrpMixingType",
            {{QStringLiteral("frmCustomSwashplateMixerMixingtypeECCPM"), {Electronic}},
             {QStringLiteral("frmCustomSwashplateMixerMixingtypeMechanic"), {Mechanical}}})};
    bindPage(ids.selection, controls.status, controls.activate, rows);
}

void CustomSwashplateMixerView::showEvent(QShowEvent *)
{
    Q_D(CustomSwashplateMixerView);
    // Only the first show identifies the layout; later shows keep what the user set since.
    if (d->typeIdentified)
        return;
    d->typeIdentified = true;
    identifySwashplateType();
}

void CustomSwashplateMixerView::showEntry(const ZVDataEntry &entry)
{
    Q_D(CustomSwashplateMixerView);
    // Each servo index is checked against both id arrays, and a match updates that servo's spin
    // box.
    for (int servo = 0; servo < ServoCount; ++servo) {
        if (entry.id() == d->ids.angles[servo])
            d->showServoValue(d->controls.angles[servo], entry);
        if (entry.id() == d->ids.ratios[servo])
            d->showServoValue(d->controls.ratios[servo], entry);
    }
    // The phase follows servo 1; shown, it writes nothing.
    if (entry.id() == d->ids.angles[0])
        d->controls.phaseAngle->setValue(entry.value(ZVDataEntry::CurrentValue));
}

// Opening the page writes nothing: the preset and the phase are shown, not applied.
void CustomSwashplateMixerView::identifySwashplateType()
{
    Q_D(CustomSwashplateMixerView);
    // A form without a preset box gets no identification.
    if (!d->controls.preset)
        return;
    Layout layout;
    // Only current values are matched; stored is overwritten on each call and not used.
    qint32 stored = 0;
    getValue(d->ids.mixingType, layout.mixingType, stored);
    for (int servo = 0; servo < ServoCount; ++servo) {
        getValue(d->ids.angles[servo], layout.angles[servo], stored);
        getValue(d->ids.ratios[servo], layout.ratios[servo], stored);
    }
    const Identification found = identify(layout);

    // The widgets below are set inside ShowingDeviceValues, so the preset and phase slots write
    // nothing.
    ShowingDeviceValues showing(this);
    // Unchecking first unlocks the phase box; a layout no preset matches then checks expert, which
    // sets NoPreset and locks the phase again.
    d->controls.expert->setChecked(false);
    // The found relative angles are kept for later phase changes.
    d->phaseAngle = found.phaseAngle;
    d->servo2RelativeAngle = found.servo2RelativeAngle;
    d->servo3RelativeAngle = found.servo3RelativeAngle;
    d->controls.phaseAngle->setValue(found.phaseAngle);
    d->controls.preset->setCurrentIndex(found.presetIndex);
    if (found.presetIndex == NoPreset)
        d->controls.expert->setChecked(true);
}

void CustomSwashplateMixerView::on_cmbCustomSwashplateMixerPreset_currentIndexChanged(int index)
{
    Q_D(CustomSwashplateMixerView);
    const Preset *chosen = preset(index);
    // An index for which preset() gives null writes nothing, and neither does a change made while
    // device values are shown.
    if (!chosen || isShowingDeviceValues())
        return;
    d->servo2RelativeAngle = chosen->servo2RelativeAngle;
    d->servo3RelativeAngle = chosen->servo3RelativeAngle;
    // The layout is built at the kept phase, so choosing a preset keeps the phase the user set.
    d->writeLayout(presetLayout(*chosen, d->phaseAngle));
    d->controls.expert->setChecked(false);
}

void CustomSwashplateMixerView::on_sbCustomSwashplateMixerPhaseAngle_valueChanged(int phaseAngle)
{
    Q_D(CustomSwashplateMixerView);
    // The phase is kept even when it is not written, so the next preset uses it.
    d->phaseAngle = phaseAngle;
    // Expert mode locks the phase; a shown servo 1 angle only moves it.
    if (!d->controls.phaseAngle->isEnabled() || isShowingDeviceValues())
        return;
    d->writeAngles(anglesAt(phaseAngle, d->servo2RelativeAngle, d->servo3RelativeAngle));
}

void CustomSwashplateMixerView::on_chkExpertSetting_stateChanged(int state)
{
    Q_D(CustomSwashplateMixerView);
    // Checking expert sets the preset box to NoPreset and locks the phase; unchecking only unlocks
    // the phase.
    if (state == Qt::Checked)
        d->controls.preset->setCurrentIndex(NoPreset);
    d->controls.phaseAngle->setEnabled(state != Qt::Checked);
}

void CustomSwashplateMixerView::on_sbCustomSwashplateMixerServo1Angle_valueChanged(int angle)
{
    // The servo slots pass indices from zero into the id and control arrays.
    d_func()->writeAngle(0, angle);
}

void CustomSwashplateMixerView::on_sbCustomSwashplateMixerServo2Angle_valueChanged(int angle)
{
    d_func()->writeAngle(1, angle);
}

void CustomSwashplateMixerView::on_sbCustomSwashplateMixerServo3Angle_valueChanged(int angle)
{
    d_func()->writeAngle(2, angle);
}

void CustomSwashplateMixerView::on_sbCustomSwashplateMixerServo1Ratio_valueChanged(double percent)
{
    d_func()->writeRatio(0, percent);
}

void CustomSwashplateMixerView::on_sbCustomSwashplateMixerServo2Ratio_valueChanged(double percent)
{
    d_func()->writeRatio(1, percent);
}

void CustomSwashplateMixerView::on_sbCustomSwashplateMixerServo3Ratio_valueChanged(double percent)
{
    d_func()->writeRatio(2, percent);
}
