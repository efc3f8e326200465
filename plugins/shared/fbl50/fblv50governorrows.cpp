/*
 * Binds the Governor tab's widgets to the unit's parameters: the divider button group, the
 * gear-ratio field, three gain spin boxes with bars, the soft-start check box and the test points
 * A to D opened through the adjust-point helper. Widget edits reach the unit only through write(),
 * which drops them while the showing flag is set during showDefinition and showEntry, so filling
 * widgets from unit values never echoes back. Definitions are cached for range tool tips and
 * clamping, and shownIds records which values have arrived, so retranslate redraws only those.
 */
#include "fblv50governorrows.h"

#include "fblv50governorrows_p.h"
#include "fblv50menufollower.h"
#include "fblv50presetrows.h"
#include "fblv50rowtexts.h"
#include "fblv50unit.h"
#include "fblv50unitmenu.h"

#include <gearratio.h>
#include <zvdeviceview.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace {

// Parameter ids of the governor rows; GovRampupSlow is taken from FBLv50Unit.
enum GovernorParameter : quint16 {
    GovDivider = 3001,
    GovGearRatio = 3002,
    GovThrottleServoLo = 3010,
    GovThrottleServoHi = 3011,
    GovGain = 3050,
    GovFFThrust = 10300,
    GovFFCyclic = 10301,
};

// Point number of test row A; the constructor computes FirstTestPoint + row - 'A', so B is 15, C
// is 16 and D is 17.
constexpr int FirstTestPoint = 14;

} // namespace

FBLv50GovernorRowsPrivate::FBLv50GovernorRowsPrivate(FBLv50GovernorRows *q,
                                                     const FBLv50FormIndex &form,
                                                     FBLv50UnitMenu *unit,
                                                     FBLv50MenuFollower *follower,
                                                     const FBLv50RowTexts &texts)
    : q_ptr(q)
    , form(form)
    , unit(unit)
    , texts(texts)
    , adjustPoints(unit, follower, texts)
    , gearRatio(widget<QLineEdit>("lineEditCustomGearRatio"))
    , idlePosition(widget<QLabel>("lbl_GovMenuB_value"))
    , fullThrottlePosition(widget<QLabel>("lbl_GovMenuC_value"))
    , dividerFrames(this->form.widgets({"frmGovernorOverviewE0", "frmGovernorOverviewE1",
                                        "frmGovernorOverviewE2", "frmGovernorOverviewE3",
                                        "frmGovernorOverviewE4", "frmGovernorOverviewE5",
                                        "frmGovernorOverviewE6"}))
{
    // Builds one test row: its button pbAdjust_GovMenu_<row>, the point number, its status labels,
    // and its frames plus cells as the point's widgets; the cells are also kept on their own so
    // that adjust() can show them when the point opens.
    const auto test = [this](char row, std::initializer_list<const char *> labels,
                             std::initializer_list<const char *> frames, const char *caption,
                             std::initializer_list<const char *> cells) {
        const QByteArray button = QByteArray("pbAdjust_GovMenu_") + row;
        const QList<QWidget *> cellWidgets = this->form.widgets(cells);
        testPoints.append({{widget<QAbstractButton>(button.constData()), FirstTestPoint + row - 'A',
                            this->form.widgets(labels), this->form.widgets(frames) + cellWidgets},
                           caption,
                           cellWidgets});
    };
    // A and D close with the finish caption and have no cells of their own; B and C close with
    // save.
    test('A', {"lbl_GovMenuA_noSignal", "lbl_eGovRpm", "lbl_GovMenuA_sensorTriggered"},
         {"frame_84", "frame_53", "frame_50"}, texts.finish, {});
    // The position labels sit in cells of their own, hidden until their test point opens.
    test('B', {"lbl_GovMenuB_invalidPosition", "lbl_GovMenuB_positionOk"}, {}, texts.save,
         {"frame_44", "frame_46"});
    test('C', {"lbl_GovMenuC_invalidPosition", "lbl_GovMenuC_positionOk"}, {}, texts.save,
         {"frame_45", "frame_47"});
    test('D',
         {"lbl_GovMenuD_deactivated", "lbl_GovMenuD_autorotation", "lbl_GovMenuD_setRpm",
          "lbl_GovMenuD_maxRpm"},
         {"frame_38", "frame_39", "frame_40", "frame_37"}, texts.finish, {});
    // Put away like its neighbours when the point closes, not merely disabled.
    widget("frame_45")->setProperty("autohide", true);

    // Three gains, each a parameter id with its spin box and progress bar; gain() finds them by
    // id.
    gains = {{GovGain, widget<QSpinBox>("sbCustomPGain"), widget<QProgressBar>("pbCustomPGain")},
             {GovFFThrust, widget<QSpinBox>("sbCustomFFThrust"),
              widget<QProgressBar>("pbCustomFFThrust")},
             {GovFFCyclic, widget<QSpinBox>("sbCustomFFCyclic"),
              widget<QProgressBar>("pbCustomFFCyclic")}};
}

void FBLv50GovernorRowsPrivate::write(quint16 id, int value)
{
    // While showing is set, the widgets are being filled from unit values, and their change
    // signals must not be written back.
    if (!showing)
        unit->setValue(id, value);
}

void FBLv50GovernorRowsPrivate::connectRows()
{
    Q_Q(FBLv50GovernorRows);
    // Each lambda captures its index into testPoints, which the constructor has filled before
    // connectRows runs.
    for (int i = 0; i < testPoints.size(); ++i)
        QObject::connect(testPoints.at(i).point.button, &QAbstractButton::clicked, q,
                         [this, i] { adjust(testPoints.at(i)); });
    QObject::connect(widget<QButtonGroup>("btnGrpGovernorOverviewE"),
                     QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), q,
                     [this](QAbstractButton *button) {
                         const QVariant value = button->property("value");
                         // A button without a value property writes nothing.
                         if (!value.isNull())
                             write(GovDivider, value.toInt());
                     });
    QObject::connect(gearRatio, &QLineEdit::editingFinished, q, [this] { writeGearRatio(); });
    for (const Gain &gain : qAsConst(gains)) {
        const quint16 id = gain.id;
        // valueChanged also fires from setRange and setValue in showDefinition and showEntry;
        // write() drops those because showing is set.
        QObject::connect(gain.spinBox, QOverload<int>::of(&QSpinBox::valueChanged), q,
                         [this, id](int value) { write(id, value); });
    }
    QObject::connect(widget<QCheckBox>("cb_noSoftstart"), &QCheckBox::clicked, q,
                     [this](bool softStart) {
                         // A checked box writes the unit's default GovRampupSlow, an unchecked one
                         // writes 0.
                         write(FBLv50Unit::GovRampupSlow,
                               softStart ? unit->defaultValue(FBLv50Unit::GovRampupSlow) : 0);
                     });
}

void FBLv50GovernorRowsPrivate::adjust(const TestPoint &test)
{
    // Any earlier state is cleared first; clicking the button of the point already open leaves it
    // rather than reopening it.
    adjustPoints.clear();
    if (adjustPoints.isOpen(test.point)) {
        adjustPoints.leave();
        return;
    }
    if (!adjustPoints.open(test.point, test.caption))
        return;
    // The row's extra cells, such as the position frames of B and C, appear only once the point
    // has opened.
    for (QWidget *cell : test.cells)
        cell->show();
}

void FBLv50GovernorRowsPrivate::writeGearRatio()
{
    // Only what the user typed: focus leaving the field, as when the page closes, writes nothing.
    int ratio = 0;
    // Nothing is written if the text was not edited or does not parse; the field then keeps the
    // text as typed.
    if (!gearRatio->isModified() || !GearRatio::parse(gearRatio->text(), &ratio))
        return;
    // Within the unit's own range too, where it is narrower.
    if (definitions.contains(GovGearRatio)) {
        const ZVDataEntry &definition = definitions[GovGearRatio];
        // Clamped into the definition's min..max; for example, with min 50 and max 200, a parsed
        // 250 becomes 200. Without a cached definition the parsed ratio is written unchanged.
        ratio = qBound(definition.min(), ratio, definition.max());
    }
    // The field is rewritten from the ratio, so a clamped value shows as it is written.
    gearRatio->setText(GearRatio::text(ratio, texts.gearRatio));
    write(GovGearRatio, ratio);
}

void FBLv50GovernorRowsPrivate::showGearRatio(int ratio)
{
    gearRatio->setText(GearRatio::text(ratio, texts.gearRatio));
}

void FBLv50GovernorRowsPrivate::showGearRatioDefinition()
{
    // Expects the GovGearRatio definition to be cached already; both callers store it or check for
    // it first.
    const ZVDataEntry &definition = definitions[GovGearRatio];
    gearRatio->setToolTip(GearRatio::rangeToolTip(texts.context, texts.gearRatioRange,
                                                  definition.min(), definition.max(),
                                                  definition.def()));
}

void FBLv50GovernorRowsPrivate::showGainDefinition(const Gain &gain)
{
    const ZVDataEntry &definition = definitions[gain.id];
    gain.spinBox->setToolTip(texts.text(texts.range)
                                     .arg(definition.min())
                                     .arg(definition.max())
                                     .arg(definition.def()));
}

void FBLv50GovernorRowsPrivate::showPosition(quint16 id, int value)
{
    (id == GovThrottleServoLo ? idlePosition : fullThrottlePosition)
            ->setText(QString::number(value));
}

const FBLv50GovernorRowsPrivate::Gain *FBLv50GovernorRowsPrivate::gain(quint16 id) const
{
    // Returns nullptr for any id that is not one of the three gains, which tells callers the entry
    // is not theirs.
    for (const Gain &candidate : gains) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

FBLv50GovernorRows::FBLv50GovernorRows(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                                       FBLv50MenuFollower *follower, const FBLv50RowTexts &texts,
                                       QObject *parent)
    : QObject(parent)
    , d_ptr(new FBLv50GovernorRowsPrivate(this, form, unit, follower, texts))
{
    // Connected only after the private part is fully built, because the lambdas use its widgets
    // and testPoints.
    d_func()->connectRows();
}

FBLv50GovernorRows::~FBLv50GovernorRows() = default;

bool FBLv50GovernorRows::showDefinition(const ZVDataEntry &entry)
{
    Q_D(FBLv50GovernorRows);
    // The flag returns to its previous value on every return path.
    const QScopedValueRollback<bool> showing(d->showing, true);
    if (entry.id() == GovGearRatio) {
        d->definitions.insert(entry.id(), entry);
        d->showGearRatioDefinition();
        // The field shows the default until showEntry brings a current value.
        d->showGearRatio(entry.def());
        return true;
    }
    const FBLv50GovernorRowsPrivate::Gain *gain = d->gain(entry.id());
    if (!gain)
        return false;
    d->definitions.insert(entry.id(), entry);
    // Ranges are set before the value, so setValue is not clamped by an old range.
    gain->spinBox->setRange(entry.min(), entry.max());
    gain->bar->setRange(entry.min(), entry.max());
    gain->spinBox->setValue(entry.def());
    d->showGainDefinition(*gain);
    return true;
}

bool FBLv50GovernorRows::showEntry(const ZVDataEntry &entry)
{
    Q_D(FBLv50GovernorRows);
    const QScopedValueRollback<bool> showing(d->showing, true);
    const quint16 id = entry.id();
    const int value = entry.value(ZVDataEntry::CurrentValue);
    switch (id) {
    case GovDivider: {
        FBLv50PresetRows::checkButtonPresetUsed(d->widget<QButtonGroup>("btnGrpGovernorOverviewE"),
                                                value);
        const int stored = entry.value(ZVDataEntry::OriginalValue);
        const QList<QWidget *> &frames = d->dividerFrames;
        // Frame i stands for stored divider i + 1: for a modified entry whose original value is 3,
        // frame E2 is highlighted and the others are cleared.
        for (int i = 0; i < frames.size(); ++i)
            ZVDeviceView::setHighlighted(frames.at(i), entry.isModified() && stored == i + 1,
                                         QStringLiteral(".QFrame"));
        return true;
    }
    case GovGearRatio:
        // Recorded so that retranslate redraws the ratio from the unit's current value.
        d->shownIds.insert(id);
        d->showGearRatio(value);
        ZVDeviceView::setHighlighted(d->gearRatio, entry.isModified());
        return true;
    case GovThrottleServoLo:
    case GovThrottleServoHi:
        d->shownIds.insert(id);
        d->showPosition(id, value);
        return true;
    case FBLv50Unit::GovRampupSlow: {
        auto *softStart = d->widget<QCheckBox>("cb_noSoftstart");
        // Any nonzero value checks the box, and setChecked does not emit clicked, so nothing is
        // written back.
        if (softStart->isChecked() != (value != 0))
            softStart->setChecked(value != 0);
        return true;
    }
    default:
        break;
    }
    // Ids not handled above fall to the gains; false tells the caller the entry belongs elsewhere.
    const FBLv50GovernorRowsPrivate::Gain *gain = d->gain(id);
    if (!gain)
        return false;
    // Compared first, so an unchanged value emits no valueChanged.
    if (gain->spinBox->value() != value)
        gain->spinBox->setValue(value);
    ZVDeviceView::setHighlighted(gain->spinBox, entry.isModified());
    return true;
}

void FBLv50GovernorRows::retranslate()
{
    Q_D(FBLv50GovernorRows);
    // The tool tip is rebuilt in the new language; where no value has arrived yet, the default is
    // redrawn, since its text also comes from texts.gearRatio.
    if (d->definitions.contains(GovGearRatio)) {
        d->showGearRatioDefinition();
        if (!d->shownIds.contains(GovGearRatio))
            d->showGearRatio(d->definitions[GovGearRatio].def());
    }
    // Values already shown are redrawn from the unit's current value, not from a cached entry.
    if (d->shownIds.contains(GovGearRatio))
        d->showGearRatio(d->unit->currentValue(GovGearRatio));
    for (quint16 id : {GovThrottleServoLo, GovThrottleServoHi}) {
        if (d->shownIds.contains(id))
            d->showPosition(id, d->unit->currentValue(id));
    }
    for (const FBLv50GovernorRowsPrivate::Gain &gain : qAsConst(d->gains)) {
        if (d->definitions.contains(gain.id))
            d->showGainDefinition(gain);
    }
    d->adjustPoints.retranslate();
}
