/*
 * Binds the basic setup rows of an FBL 5.0 page to the unit's parameters by id: option button
 * groups, spin boxes, servo-direction check boxes, the two rudder limit boxes, and the adjust-step
 * buttons. User edits go through write(), which does nothing while showing is set; showEntry,
 * showDefinition and the tail-limit refresh raise that flag with QScopedValueRollback, so a
 * reported value put into a widget is never written back. Adjust points are kept by row letter and
 * opened or left through FBLv50AdjustPoints; while the follower's setup wizard is active, closing
 * a point opens the next letter instead. The rudder limits move between the left and right boxes
 * with TailReverse, and each defined range is cached by id for tool tips and retranslate().
 */
#include "fblv50basicrows.h"

#include "fblv50basicrows_p.h"
#include "fblv50menufollower.h"
#include "fblv50presetrows.h"
#include "fblv50rowtexts.h"
#include "fblv50rowvalues.h"
#include "fblv50unit.h"
#include "fblv50unitmenu.h"

#include <zvdataentry.h>
#include <zvdeviceview.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace {

// Parameter ids of the unit; servo directions and trims take four consecutive ids from their
// first, such as 1110 to 1113.
enum BasicParameter : quint16 {
    SensorSwap = 1000,
    SwashFrequency = 1100,
    FirstServoDirection = 1110,
    FirstServoTrim = 1120,
    SwashServoTravel = 1150,
    FourthServoRatio = 1183,
    TailFrequency = 1200,
    TailImpulse = 1201,
    TailLimitMin = 1205,
    TailLimitMax = 1206,
    SwashCyclicRing = 1302,
    CollectiveDirection = 1310,
    AileronSensorDir = 1311,
    ElevatorSensorDir = 1312,
    TailReverse = 1313,
    GovType = 3000,
    ThrustScaleMin = 10800,
    ThrustScaleMax = 10801,
};

// Bounds both the direction check boxes and the servo-direction id range that showEntry accepts.
constexpr int ServoCount = 4;
// The subview that row H's custom link switches to.
constexpr int SwashplateMixerSubview = 1;
// The rudder servo takes more than 333 Hz only at the 760 us centre pulse.
constexpr int NarrowPulse = 760;
// While the pulse box holds 760 the frequency box goes up to 560 and the rbSetupTailFrequ5 option
// is enabled; any other pulse caps it at 333 and disables that option.
constexpr int NarrowPulseFrequencyLimit = 560;
constexpr int FrequencyLimit = 333;
// Measure/Zero: the unit switches between measuring and neutral on these stick inputs.
constexpr uchar MeasureChannel = 1;
// Sent first, then the second value, on the same channel.
constexpr qint16 MeasureStickFirst = 0;
constexpr qint16 MeasureStickSecond = 1600;

struct SpinRow
{
    quint16 id;
    const char *spinBox;
};
// The spin boxes of one id each; the rudder limits follow the rudder direction instead.
const SpinRow SpinRows[] = {
        {SwashFrequency, "sbSetupSwashFrequCustomVal"},
        {FirstServoTrim, "sbSwashServoTrimm1"},
        {FirstServoTrim + 1, "sbSwashServoTrimm2"},
        {FirstServoTrim + 2, "sbSwashServoTrimm3"},
        {FirstServoTrim + 3, "sbSwashServoTrimm4"},
        {SwashServoTravel, "sb_cyclicThrow"},
        {TailFrequency, "sbSetupTailFrequCustomVal"},
        {TailImpulse, "sbSetupTailPulseCustomVal"},
        {SwashCyclicRing, "sb_cyclicLimit"},
        {ThrustScaleMin, "sb_pitchMin"},
        {ThrustScaleMax, "sb_pitchMax"},
};

struct OptionRow
{
    quint16 id;
    const char *group;
};
// Rows whose options show the id's current value.
const OptionRow OptionRows[] = {
        {SensorSwap, "btnGrpSetupOverviewA"},          {SwashFrequency, "btnGrpSetupOverviewB"},
        {TailFrequency, "btnGrpSetupOverviewD"},       {TailImpulse, "btnGrpSetupOverviewC"},
        {CollectiveDirection, "btnGrpSetupOverviewK"}, {GovType, "btnGrpSetupOverviewN"},
};

const char *const ServoDirections[ServoCount] = {"cbSetupSwashServoDir1", "cbSetupSwashServoDir2",
                                                 "cbSetupSwashServoDir3", "cbSetupSwashServoDir4"};

// The option's "value", or nothing for a button without one.
bool optionValue(QAbstractButton *button, int *value)
{
    // A button with no "value" property gives a null variant, so clicks on it write nothing.
    const QVariant property = button->property("value");
    if (property.isNull())
        return false;
    *value = property.toInt();
    return true;
}

} // namespace

// The frame lists are in option order; markStoredOption pairs frame i with the i-th value it is
// given.
FBLv50BasicRowsPrivate::FBLv50BasicRowsPrivate(FBLv50BasicRows *q, const FBLv50FormIndex &form,
                                               FBLv50UnitMenu *unit, FBLv50MenuFollower *follower,
                                               const FBLv50RowTexts &texts)
    : q_ptr(q)
    , form(form)
    , unit(unit)
    , follower(follower)
    , texts(texts)
    , adjustPoints(unit, follower, texts)
    , sensorSwapFrames(
              form.widgets({"frmSetupOverviewA0", "frmSetupOverviewA1", "frmSetupOverviewA2",
                            "frmSetupOverviewA3", "frmSetupOverviewA4", "frmSetupOverviewA5",
                            "frmSetupOverviewA6", "frmSetupOverviewA7"}))
    , governorTypeFrames(form.widgets(
              {"frmSetupOverviewN_off", "frmSetupOverviewN_Electro", "frmSetupOverviewN_Nitro"}))
    , rudderDirectionFrames(form.widgets({"frmSetupOverviewFNor", "frmSetupOverviewFRev"}))
    , narrowPulseFrequency(form.widget("rbSetupTailFrequ5"))
    , fourthServoLabel(form.widget("label_46"))
    , fourthServoTrim(form.widget("sbSwashServoTrimm4"))
    , fourthServoDirection(form.widget("cbSetupSwashServoDir4"))
{ }

// Every user edit passes here, so nothing is written while a reported record is being shown.
void FBLv50BasicRowsPrivate::write(quint16 id, int value)
{
    if (!showing)
        unit->setValue(id, value);
}

// Linear search of SpinRows; null for any other id, the tail limits included, which callers use to
// tell spin-box ids apart.
QSpinBox *FBLv50BasicRowsPrivate::spinBox(quint16 id) const
{
    for (const SpinRow &row : SpinRows) {
        if (row.id == id)
            return widget<QSpinBox>(row.spinBox);
    }
    return nullptr;
}

void FBLv50BasicRowsPrivate::connectRows()
{
    Q_Q(FBLv50BasicRows);
    // Wraps a row's action so that it runs only for buttons carrying a value.
    const auto onOption = [this, q](const char *group, auto act) {
        QObject::connect(widget<QButtonGroup>(group),
                         QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), q,
                         [act](QAbstractButton *button) {
                             int value = 0;
                             if (optionValue(button, &value))
                                 act(value);
                         });
    };
    const auto writes = [this](quint16 id) {
        return [this, id](int value) {
            write(id, value);
        };
    };
    // Rows B to D: the option only fills the spin box, whose change writes.
    const auto fills = [this](quint16 id) {
        return [this, id](int value) {
            // QSpinBox emits valueChanged only on a real change, so picking the option the box
            // already holds writes nothing.
            spinBox(id)->setValue(value);
        };
    };
    onOption("btnGrpSetupOverviewA", writes(SensorSwap));
    onOption("btnGrpSetupOverviewB", fills(SwashFrequency));
    onOption("btnGrpSetupOverviewC", fills(TailImpulse));
    onOption("btnGrpSetupOverviewD", fills(TailFrequency));
    onOption("btnGrpSetupOverviewF", writes(TailReverse));
    onOption("btnGrpSetupOverviewK", writes(CollectiveDirection));
    onOption("btnGrpSetupOverviewN", writes(GovType));
    // Row H writes a preset of the swash-mixing menu point rather than a parameter, under the same
    // showing guard.
    onOption("btnGrpSetupOverviewH", [this](int value) {
        if (!showing)
            unit->setPresetForMenuPoint(FBLv50Unit::SetupMenu, FBLv50Unit::SwashMixingPoint, value);
    });
    // One option of row M stands for a pair of sensor directions, written as two parameters.
    onOption("btnGrpSetupOverviewM", [this](int option) {
        const FBLv50RowValues::CyclicDirections directions
                = FBLv50RowValues::cyclicDirections(option);
        write(AileronSensorDir, directions.aileron);
        write(ElevatorSensorDir, directions.elevator);
    });

    // Each SpinRow box writes its own id on every change made outside a shown record.
    for (const SpinRow &row : SpinRows) {
        const quint16 id = row.id;
        QObject::connect(widget<QSpinBox>(row.spinBox), QOverload<int>::of(&QSpinBox::valueChanged),
                         q, [this, id](int value) {
                             // Showing the unit's pulse applies the rule itself.
                             if (showing)
                                 return;
                             write(id, value);
                             // A new pulse can lower the frequency maximum, which clamps the
                             // frequency box, and that change writes as well.
                             if (id == TailImpulse)
                                 applyPulseRule();
                         });
    }
    // The left box shows the maximum while the rudder runs normal, the minimum when inverted.
    QObject::connect(widget<QSpinBox>("sbTailTravelLeft"),
                     QOverload<int>::of(&QSpinBox::valueChanged), q, [this](int value) {
                         // TailReverse of 1 counts as normal: the left box writes the maximum; any
                         // other value makes it write the minimum, e.g. -1 writes TailLimitMin.
                         write(unit->currentValue(TailReverse) == 1 ? TailLimitMax : TailLimitMin,
                               value);
                     });
    QObject::connect(widget<QSpinBox>("sbTailTravelRight"),
                     QOverload<int>::of(&QSpinBox::valueChanged), q, [this](int value) {
                         write(unit->currentValue(TailReverse) == 1 ? TailLimitMin : TailLimitMax,
                               value);
                     });
    // A checked box writes -1 (reversed) and an unchecked one 1 to the servo's id,
    // FirstServoDirection plus its index.
    for (int servo = 0; servo < ServoCount; ++servo) {
        const quint16 id = FirstServoDirection + servo;
        QObject::connect(widget<QCheckBox>(ServoDirections[servo]), &QCheckBox::clicked, q,
                         [this, id](bool reversed) { write(id, reversed ? -1 : 1); });
    }
    QObject::connect(widget<QLabel>("lblSetupOverviewHCustom"), &QLabel::linkActivated, q,
                     [this] { unit->switchSubview(SwashplateMixerSubview); });
    QObject::connect(widget<QAbstractButton>("pb_setupOverviewJZero"), &QAbstractButton::clicked, q,
                     [this] { measureOrZero(); });
}

// Each point records its button, its menu point number, the widgets it makes editable and its
// indicators; rows E and H to M are adjust points, while A to D and G are only wizard steps.
void FBLv50BasicRowsPrivate::connectAdjustSteps()
{
    Q_Q(FBLv50BasicRows);
    const auto point
            = [this](const char *button, int number, std::initializer_list<const char *> inputs,
                     std::initializer_list<const char *> indicators) {
                  return FBLv50AdjustPoints::Point{widget<QAbstractButton>(button), number,
                                                   form.widgets(inputs), form.widgets(indicators)};
              };
    points.insert(QLatin1Char('E'),
                  point("pbAdjust_SetupMenu_E", 5,
                        {"frmSetupTailTravelLeft", "frmSetupTailTravelRight",
                         "rbSetupTailSensorNor", "rbSetupTailSensorRev"},
                        {"frm_setupOverviewF_moveStick"}));
    points.insert(
            QLatin1Char('H'),
            point("pbAdjust_SetupMenu_H", 7, {"frame_25", "frame_27", "frame_28", "frame_29"}, {}));
    points.insert(QLatin1Char('I'),
                  point("pbAdjust_SetupMenu_I", 8,
                        {"frmSetupOverviewI1", "frmSetupOverviewI2", "frmSetupOverviewI3",
                         "frmSetupOverviewI0"},
                        {}));
    points.insert(QLatin1Char('J'),
                  point("pbAdjust_SetupMenu_J", 9, {"sb_cyclicThrow"},
                        {"pb_setupOverviewJZero", "frame_30", "frame_35", "frame_36"}));
    points.insert(
            QLatin1Char('K'),
            point("pbAdjust_SetupMenu_K", 10,
                  {"frame_82", "frame_83", "rbSetupPitchDirNormal", "rbSetupPitchDirReversed"},
                  {"frm_setupOverviewK_moveStick"}));
    points.insert(QLatin1Char('L'),
                  point("pbAdjust_SetupMenu_L", 11, {"sb_cyclicLimit"},
                        {"frame_113", "frame_114", "frame_115"}));
    points.insert(QLatin1Char('M'),
                  point("pbAdjust_SetupMenu_M", 12,
                        {"rbSetupSwashSensorDir0", "rbSetupSwashSensorDir1",
                         "rbSetupSwashSensorDir2", "rbSetupSwashSensorDir3"},
                        {"frame_55", "frame_54", "frm_setupOverviewM_moveStick"}));
    for (auto it = points.cbegin(); it != points.cend(); ++it) {
        const QChar row = it.key();
        // The letter is captured by value, so each button opens or closes its own point.
        QObject::connect(it->button, &QAbstractButton::clicked, q, [this, row] { adjust(row); });
    }
    for (const char *row : {"A", "B", "C", "D", "G"}) {
        const QChar step = QLatin1Char(*row);
        const QByteArray name = QByteArray("pbAdjust_SetupMenu_") + row;
        QObject::connect(widget<QAbstractButton>(name.constData()), &QAbstractButton::clicked, q,
                         [this, step] { wizardStep(step); });
    }
}

// Clears the adjust points first. An open point is left, or during the wizard replaced by the next
// one; a closed point is opened with a caption that depends on the wizard and the row.
void FBLv50BasicRowsPrivate::adjust(QChar row)
{
    adjustPoints.clear();
    const FBLv50AdjustPoints::Point &point = points[row];
    const bool wizard = follower->setupWizardActive();
    if (adjustPoints.isOpen(point)) {
        if (!wizard) {
            adjustPoints.leave();
            return;
        }
        // The wizard's next step: the unit moves on to the next point without leaving.
        const auto moveOn = [this, &point](char next) {
            adjust(QLatin1Char(next));
            points[QLatin1Char(next)].button->show();
            point.button->hide();
        };
        switch (row.toLatin1()) {
        // Leaving the tail limits ends the menu: optionally the unit exits it, the follower's menu
        // resets to 0, and wizard step G is shown and registered.
        case 'E': {
            if (follower->policy().wizardExitsAfterTailLimits)
                unit->exitCurrentMenu();
            follower->setCurrentMenu(0);
            point.button->hide();
            auto *stepG = widget("pbAdjust_SetupMenu_G");
            stepG->show();
            follower->addActiveMenuItem(stepG);
            break;
        }
        case 'H':
            moveOn('I');
            break;
        case 'I':
            moveOn('J');
            break;
        case 'J':
            moveOn('K');
            widget("pb_setupOverviewJZero")->hide();
            break;
        case 'K':
            moveOn('L');
            break;
        case 'L':
            moveOn('M');
            break;
        // Row M, the last point, and any other letter end the wizard.
        default:
            follower->toggleSetupWizard();
            break;
        }
        return;
    }
    // Outside the wizard the caption is save; in it, M finishes and every other row moves to the
    // next.
    const char *caption = !wizard     ? texts.save
            : row == QLatin1Char('M') ? texts.finish
                                      : texts.next;
    const bool opened = adjustPoints.open(point, caption);
    if (row == QLatin1Char('M')) {
        // Row M's two frames follow whether the point actually opened.
        widget("frame_54")->setVisible(opened);
        widget("frame_55")->setVisible(opened);
    }
    if (!opened)
        return;
    if (row == QLatin1Char('E')) {
        // The limits are shown again in the boxes that match the current direction, without
        // writing them back.
        const QScopedValueRollback<bool> quiet(showing, true);
        const int direction = unit->currentValue(TailReverse);
        for (quint16 id : {TailLimitMin, TailLimitMax})
            showLimit(limitBox(id, direction), id);
    } else if (row == QLatin1Char('H') || row == QLatin1Char('I')) {
        applyFourthServoRule(row);
    } else if (row == QLatin1Char('J')) {
        QWidget *measure = widget("pb_setupOverviewJZero");
        measure->show();
        measure->setEnabled(true);
    }
}

// Steps A to C show the next step's button, register it as active and set menu point 1 to 3 of
// menu 2. D opens point E and G opens point H, each with its button shown.
void FBLv50BasicRowsPrivate::wizardStep(QChar row)
{
    adjustPoints.clear();
    // Rows A to C only record the step; D and G run the adjust step after them.
    const QHash<QChar, QPair<const char *, int>> recorded = {
            {QLatin1Char('A'), {"pbAdjust_SetupMenu_B", 1}},
            {QLatin1Char('B'), {"pbAdjust_SetupMenu_C", 2}},
            {QLatin1Char('C'), {"pbAdjust_SetupMenu_D", 3}},
    };
    if (recorded.contains(row)) {
        QWidget *next = widget(recorded.value(row).first);
        next->show();
        follower->addActiveMenuItem(next);
        follower->setCurrentMenuPoint(2, recorded.value(row).second);
        return;
    }
    const QChar next = row == QLatin1Char('D') ? QLatin1Char('E') : QLatin1Char('H');
    points[next].button->show();
    adjust(next);
}

void FBLv50BasicRowsPrivate::measureOrZero()
{
    // Acts only while the follower sits on menu 2 at J's point number, 9; otherwise the click is
    // ignored.
    if (follower->currentMenu() != 2 || follower->currentPoint() != points[QLatin1Char('J')].point)
        return;
    unit->sendStickControl(MeasureChannel, MeasureStickFirst);
    unit->sendStickControl(MeasureChannel, MeasureStickSecond);
    follower->toggleMeasureCaption();
}

void FBLv50BasicRowsPrivate::applyFourthServoRule(QChar row)
{
    const bool fourthServo = unit->currentValue(FourthServoRatio) != 0;
    if (row == QLatin1Char('H')) {
        fourthServoLabel->setEnabled(fourthServo);
        fourthServoTrim->setEnabled(fourthServo);
    } else {
        fourthServoDirection->setEnabled(fourthServo);
    }
}

void FBLv50BasicRowsPrivate::showOption(const char *group, int value)
{
    FBLv50PresetRows::checkButtonPresetUsed(widget<QButtonGroup>(group), value);
}

void FBLv50BasicRowsPrivate::showSpinBox(QSpinBox *box, const ZVDataEntry &entry)
{
    const int value = entry.value(ZVDataEntry::CurrentValue);
    // Setting only a differing value spares a valueChanged signal; the box is highlighted while
    // the entry is modified.
    if (box->value() != value)
        box->setValue(value);
    ZVDeviceView::setHighlighted(box, entry.isModified());
}

void FBLv50BasicRowsPrivate::markStoredOption(const QList<QWidget *> &frames,
                                              const QList<int> &values, const ZVDataEntry &entry)
{
    // Frame i is highlighted when the entry is modified and values[i] equals the stored value,
    // e.g. governor type stored as 1 lights the Electro frame. Values must be at least as long as
    // the frames.
    const int stored = entry.value(ZVDataEntry::OriginalValue);
    for (int i = 0; i < frames.size(); ++i)
        ZVDeviceView::setHighlighted(frames.at(i), entry.isModified() && values.at(i) == stored,
                                     QStringLiteral(".QFrame"));
}

void FBLv50BasicRowsPrivate::showCyclicDirections(const ZVDataEntry &entry)
{
    // The reported id takes the entry's value and the other id the unit's current value; the pair
    // maps to one option of row M.
    const auto current = [&entry, this](quint16 id) {
        return id == entry.id() ? entry.value(ZVDataEntry::CurrentValue) : unit->currentValue(id);
    };
    showOption("btnGrpSetupOverviewM",
               FBLv50RowValues::cyclicDirectionsOption(current(AileronSensorDir),
                                                       current(ElevatorSensorDir)));
}

void FBLv50BasicRowsPrivate::showRudderDirection(const ZVDataEntry &entry)
{
    const int direction = entry.value(ZVDataEntry::CurrentValue);
    // Every option of the value, unchecking none.
    for (QAbstractButton *option : widget<QButtonGroup>("btnGrpSetupOverviewF")->buttons()) {
        int value = 0;
        if (optionValue(option, &value) && value == direction)
            option->setChecked(true);
    }
    // Frame 0 stands for 1 (normal) and frame 1 for -1 (reversed).
    markStoredOption(rudderDirectionFrames, {1, -1}, entry);
    // Any direction other than 1 or -1 leaves the limit boxes as they stand.
    if (direction != 1 && direction != -1)
        return;
    for (quint16 id : {TailLimitMin, TailLimitMax})
        showLimit(limitBox(id, direction), id);
}

QSpinBox *FBLv50BasicRowsPrivate::limitBox(quint16 id, int direction) const
{
    // Direction 1 puts the minimum on the right and the maximum on the left; any other value, -1
    // or 0 alike, swaps them. This matches the box connections.
    const bool right = (id == TailLimitMin) == (direction == 1);
    return widget<QSpinBox>(right ? "sbTailTravelRight" : "sbTailTravelLeft");
}

void FBLv50BasicRowsPrivate::showLimit(QSpinBox *box, quint16 id)
{
    // The range comes first so that the new value is not clamped by the range of the other limit.
    applyLimitRange(box, id);
    box->setValue(unit->currentValue(id));
}

void FBLv50BasicRowsPrivate::applyLimitRange(QSpinBox *box, quint16 id)
{
    // A box takes the range of the limit it shows, so that no value of the other is clamped.
    if (!ranges.contains(id))
        return;
    const Range &range = ranges[id];
    box->setRange(range.minimum, range.maximum);
    showRangeToolTip(id);
}

void FBLv50BasicRowsPrivate::showRangeToolTip(quint16 id)
{
    if (!ranges.contains(id))
        return;
    // Ranges only hold ids that showDefinition accepted, so a non-limit id always has a spin box
    // here.
    QSpinBox *box = id == TailLimitMin || id == TailLimitMax
            ? limitBox(id, unit->currentValue(TailReverse))
            : spinBox(id);
    const Range &range = ranges[id];
    // The rudder frequency has its own text; every text takes minimum, maximum and default in that
    // order.
    box->setToolTip(texts.text(id == TailFrequency ? texts.rudderFrequencyRange : texts.range)
                            .arg(range.minimum)
                            .arg(range.maximum)
                            .arg(range.defaultValue));
}

void FBLv50BasicRowsPrivate::applyPulseRule()
{
    // Goes by the pulse box's value, not the unit's.
    const bool narrowPulse = spinBox(TailImpulse)->value() == NarrowPulse;
    narrowPulseFrequency->setEnabled(narrowPulse);
    const int limit = narrowPulse ? NarrowPulseFrequencyLimit : FrequencyLimit;
    // Lowering the limit after the user's pulse clamps the frequency; its spin box then writes
    // the clamped value. A frequency the unit holds beyond the limit is shown as it is.
    spinBox(TailFrequency)
            ->setMaximum(showing ? qMax(limit, unit->currentValue(TailFrequency)) : limit);
}

FBLv50BasicRows::FBLv50BasicRows(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                                 FBLv50MenuFollower *follower, const FBLv50RowTexts &texts,
                                 QObject *parent)
    : QObject(parent)
    , d_ptr(new FBLv50BasicRowsPrivate(this, form, unit, follower, texts))
{
    Q_D(FBLv50BasicRows);
    // Connections are made once, before any entry is shown.
    d->connectRows();
    d->connectAdjustSteps();
}

FBLv50BasicRows::~FBLv50BasicRows() = default;

bool FBLv50BasicRows::showDefinition(const ZVDataEntry &entry)
{
    Q_D(FBLv50BasicRows);
    const quint16 id = entry.id();
    const bool limit = id == TailLimitMin || id == TailLimitMax;
    QSpinBox *box = d->spinBox(id);
    // An id without a spin box that is not a tail limit is refused.
    if (!box && !limit)
        return false;
    // Range and default are set without writing them to the unit.
    const QScopedValueRollback<bool> showing(d->showing, true);
    // Kept for tool tips, later limit moves and retranslate.
    d->ranges.insert(id, {entry.min(), entry.max(), entry.def()});
    if (limit) {
        // A limit's range goes to the box that currently shows it.
        box = d->limitBox(id, d->unit->currentValue(TailReverse));
        box->setRange(entry.min(), entry.max());
    } else {
        box->setRange(entry.min(), entry.max());
    }
    // The default value is shown until the unit reports an entry.
    box->setValue(entry.def());
    d->showRangeToolTip(id);
    return true;
}

bool FBLv50BasicRows::showEntry(const ZVDataEntry &entry)
{
    Q_D(FBLv50BasicRows);
    const QScopedValueRollback<bool> showing(d->showing, true);
    const quint16 id = entry.id();
    const int value = entry.value(ZVDataEntry::CurrentValue);
    bool shown = false;
    // SwashFrequency, TailImpulse and TailFrequency have both an option row and a spin box, so
    // both are updated.
    for (const OptionRow &row : OptionRows) {
        if (row.id == id) {
            d->showOption(row.group, value);
            shown = true;
        }
    }
    if (QSpinBox *box = d->spinBox(id)) {
        // Measured before the box changes, so the rule is reapplied only when the pulse really
        // moved.
        const bool pulseChanged = id == TailImpulse && box->value() != value;
        // Run before the value is set, with showing on, so the maximum is widened to the unit's
        // frequency rather than clamping it.
        if (id == TailFrequency)
            d->applyPulseRule();
        d->showSpinBox(box, entry);
        if (pulseChanged)
            d->applyPulseRule();
        return true;
    }
    switch (id) {
    case SensorSwap:
        d->markStoredOption(d->sensorSwapFrames, {0, 1, 2, 3, 4, 5, 6, 7}, entry);
        return true;
    case GovType:
        d->markStoredOption(d->governorTypeFrames, {0, 1, 2}, entry);
        // Any governor type but 0 enables the governor.
        d->unit->setGovernorEnabled(value != 0);
        return true;
    case TailReverse:
        d->showRudderDirection(entry);
        return true;
    case TailLimitMin:
    case TailLimitMax: {
        // The range is applied before the value so the box can hold the limit.
        QSpinBox *box = d->limitBox(id, d->unit->currentValue(TailReverse));
        d->applyLimitRange(box, id);
        d->showSpinBox(box, entry);
        return true;
    }
    case AileronSensorDir:
    case ElevatorSensorDir:
        d->showCyclicDirections(entry);
        return true;
    case FourthServoRatio:
        // A zero ratio disables the fourth servo's label, trim and direction box.
        for (QWidget *widget : {d->fourthServoLabel, d->fourthServoTrim, d->fourthServoDirection})
            widget->setEnabled(value != 0);
        return true;
    default:
        break;
    }
    if (id >= FirstServoDirection && id < FirstServoDirection + ServoCount) {
        // Checked means -1, reversed, for ids 1110 to 1113.
        d->widget<QCheckBox>(ServoDirections[id - FirstServoDirection])->setChecked(value == -1);
        return true;
    }
    // True when only an option row matched, as for CollectiveDirection.
    return shown;
}

void FBLv50BasicRows::retranslate()
{
    Q_D(FBLv50BasicRows);
    // Every cached range gets its tool tip in the new language, then the open adjust point its
    // caption.
    for (auto it = d->ranges.cbegin(); it != d->ranges.cend(); ++it)
        d->showRangeToolTip(it.key());
    d->adjustPoints.retranslate();
}
