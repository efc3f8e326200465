/*
 * Binds the parameter overview form's rows of all three banks, plus the rows that belong to no
 * bank, to unit ids, and shows the unit's entries in them. The constructor binds banks 1 to 3 and
 * then the shared rows, looking widgets up by name. Each binding is appended to a list and its
 * index is recorded per id, so one entry can update several widgets. showEntry and showDefinition
 * update the bindings of an entry's id with the showing flag set, which keeps the spin box
 * handlers from writing those values back. User edits reach the unit directly, through a spin box,
 * or as a presetChosen signal.
 */
#include "fblv50bankrows.h"
#include "fblv50unit.h"

#include "fblv50bankrows_p.h"
#include "fblv50menufollower.h"
#include "fblv50presetrows.h"
#include "fblv50unitmenu.h"
#include "fblv50values.h"

#include <zvdataentry.h>
#include <zvdeviceview.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStringList>

namespace {

using FBLv50Unit::BankIdOffset;

// Bank-1 ids; bankId() shifts them for banks 2 and 3.
enum BankParameter : quint16 {
    SwashGain = 10000,
    SwashFeedFwd = 10004,
    SwashIMax = 10005,
    TailGain = 10100,
    TailI = 10102,
    TailDynamic = 10104,
    AttGain = 10400,
    AttitudeControlID = 10401,
    AttitudeFeaturesId = 10402,
    AttitudeHoverPitch = 10410,
    AttitudeStickAngle = 10411,
    AttitudeBoostPitch = 10412,
    AttitudeBoostTime = 10413,
    SwashStickSpeed = 10820,
    ThrustStickSpeed = 10821,
};

// Rows of the bank-1 tab that belong to no bank.
enum SharedParameter : quint16 {
    StickDeadband = 1301,
    GovRampupFast = 3021,
    GovResponse = 3051,
};

// The unit's AttitudeControl pitch point, which row M's adjust step opens.
constexpr uchar AttitudePitchPoint = 12;

// Per bank 1 to 3: the preset points of rows B and F and the sub-views of their links.
constexpr int ControlStylePoints[] = {1, 22, 25};
constexpr int TorquePrecompensationPoints[] = {5, 23, 26};
constexpr int ControlStyleSubviews[] = {2, 3, 4};
constexpr int TorquePrecompensationSubviews[] = {5, 6, 7};
// Sub-view of row A's link, bound once among the shared rows.
constexpr int QuickTrimSubview = 8;

// Here the bank counts from 1: bank 1 keeps the id, and bank 3 adds two offsets.
quint16 bankId(quint16 bank1Id, int bank)
{
    return quint16(bank1Id + (bank - 1) * BankIdOffset);
}

// Bank 1's name; banks 2 and 3 add "_2" and "_3".
QString numbered(const QString &name, int bank)
{
    return bank == 1 ? name : name + QLatin1Char('_') + QString::number(bank);
}

// Bank 1's name; banks 2 and 3 add "_fm2" and "_fm3".
QString flightMode(const QString &name, int bank)
{
    return bank == 1 ? name : name + QLatin1String("_fm") + QString::number(bank);
}

// Every bank adds "_fm1" to "_fm3".
QString everyFlightMode(const QString &stem, int bank)
{
    return stem + QLatin1String("_fm") + QString::number(bank);
}

// Example: group('B', 2) gives "btnGrpParameterOverviewB_fm2", and bank 1 gives
// "btnGrpParameterOverviewB".
QString group(char row, int bank)
{
    return flightMode(QLatin1String("btnGrpParameterOverview") + QLatin1Char(row), bank);
}

// The option frames of a direct row, one per digit of its options.
QStringList optionFrames(char row, int bank)
{
    QStringList frames;
    // Always six names. Example: row L of bank 2 gives frmParameterOverviewL0_2 to
    // frmParameterOverviewL5_2.
    for (int digit = 0; digit <= 5; ++digit)
        frames << numbered(QLatin1String("frmParameterOverview") + QLatin1Char(row)
                                   + QString::number(digit),
                           bank);
    return frames;
}

// A gain's spin box and its bar in each bank; flightModeSuffix picks the "_fmN" naming over "_N",
// and bars is indexed by bank - 1.
struct Gain
{
    const char *spinBox;
    bool flightModeSuffix;
    quint16 id;
    const char *bars[3];
};
const Gain Gains[] = {
        {"sb_cyclicGain", false, SwashGain, {"progressBar_2", "progressBar_8", "progressBar_12"}},
        {"sb_cyclicFeedForward",
         false,
         SwashFeedFwd,
         {"progressBar", "progressBar_7", "progressBar_11"}},
        {"sb_tailGyroGain", false, TailGain, {"progressBar_3", "progressBar_5", "progressBar_9"}},
        {"sb_tailGyroDynamic",
         false,
         TailDynamic,
         {"progressBar_4", "progressBar_6", "progressBar_10"}},
        {"sb_attitudeGain", true, AttGain, {"progressBar_13", "progressBar_14", "progressBar_15"}},
};

// A custom row: the option group of its letter and the spin box for a typed value, both bound to
// id.
struct CustomRow
{
    char row;
    quint16 id;
    const char *spinBox;
};
const CustomRow BankCustomRows[] = {
        {'C', SwashIMax, "sbParameterSwashPitchingUpCustomVal"},
        {'D', TailI, "sbParameterTailHeadinglockGainCustomVal"},
        {'G', SwashStickSpeed, "sbParameterCyclicResponseCustomVal"},
        {'H', ThrustStickSpeed, "sbParameterPitchBoostCustomVal"},
};
// Bound once under bank-1 names, since these ids are not shifted per bank.
const CustomRow SharedCustomRows[] = {
        {'E', StickDeadband, "sbParameterStickDeadbandCustomVal"},
        {'J', FBLv50Unit::GovRampupSlow, "sbParameterInitialSpoolupRateCustomVal"},
        {'K', GovRampupFast, "sbParameterBailoutSpoolupCustomVal"},
};

} // namespace

FBLv50BankRowsPrivate::FBLv50BankRowsPrivate(FBLv50BankRows *q, const FBLv50FormIndex &form,
                                             FBLv50UnitMenu *unit, FBLv50MenuFollower *menu,
                                             const FBLv50BankRows::Texts &texts)
    : q_ptr(q)
    , form(form)
    , unit(unit)
    , menu(menu)
    , texts(texts)
{ }

QString FBLv50BankRowsPrivate::text(const char *source) const
{
    return QCoreApplication::translate(texts.context, source);
}

// An empty bar name binds no bar. The lambda captures the index, not a reference, so appends that
// reallocate valueBoxes cannot leave it dangling.
void FBLv50BankRowsPrivate::bindValueBox(quint16 id, const QString &spinBox, bool tenths,
                                         const QString &bar, bool boostTime)
{
    ValueBox box{id, widget<QSpinBox>(spinBox), tenths,
                 bar.isEmpty() ? nullptr : widget<QProgressBar>(bar), boostTime};
    const int index = valueBoxes.size();
    valueBoxes.append(box);
    valueBoxesById[id].append(index);
    QObject::connect(box.spinBox, QOverload<int>::of(&QSpinBox::valueChanged), q_ptr,
                     [this, index](int value) {
                         // Showing the unit's value writes nothing back.
                         if (showing)
                             return;
                         const ValueBox &box = valueBoxes.at(index);
                         // Boxes marked tenths convert the shown value with toTenths, the
                         // counterpart of fromTenths in showValueBox.
                         unit->setValue(box.id, box.tenths ? FBLv50Values::toTenths(value) : value);
                     });
}

void FBLv50BankRowsPrivate::bindOptionRow(const OptionRow &row)
{
    const int index = optionRows.size();
    optionRows.append(row);
    // Preset rows carry id 0 and stay out of the id map, so showEntry never updates them.
    if (row.kind != Preset)
        optionRowsById[row.id].append(index);
    QObject::connect(
            row.group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), q_ptr,
            [this, index](QAbstractButton *button) { chooseOption(optionRows.at(index), button); });
}

void FBLv50BankRowsPrivate::bindDirectRow(char letter, quint16 id, int bank, bool setsMode)
{
    // With setsMode the row keeps its bank, so showOptionRow can enable that bank's attitude
    // widgets from the row's value; otherwise 0 means none.
    OptionRow row{Direct,  id,    0,  widget<QButtonGroup>(group(letter, bank)),
                  nullptr, false, {}, setsMode ? bank : 0};
    for (const QString &frame : optionFrames(letter, bank))
        row.frames << widget<QFrame>(frame);
    bindOptionRow(row);
}

void FBLv50BankRowsPrivate::bindLink(const QString &label, int subview)
{
    Q_Q(FBLv50BankRows);
    // The link only emits subviewRequested; showing the sub-view is left to the receiver.
    QObject::connect(widget<QLabel>(label), &QLabel::linkActivated, q,
                     [q, subview] { emit q->subviewRequested(subview); });
}

void FBLv50BankRowsPrivate::bindAttitudeBank(int bank)
{
    // The id and check boxes come first; the four widget lists are filled below.
    AttitudeBank attitude{bankId(AttitudeFeaturesId, bank),
                          widget<QCheckBox>(numbered("cb_levelBeforeTurn", bank)),
                          widget<QCheckBox>(numbered("cb_cyclicLock", bank)),
                          widget<QCheckBox>(numbered("cb_collectiveLock", bank)),
                          {},
                          {},
                          {},
                          {}};
    attitude.rescueOnly
            = {attitude.levelBeforeTurn, widget<QWidget>(numbered("lbl_levelBeforeTurn", bank))};
    attitude.aboveAngular = {attitude.cyclicDisabled,
                             widget<QWidget>(numbered("lbl_cyclicLock", bank)),
                             widget<QWidget>(numbered("lbl_boostPitch", bank)),
                             widget<QWidget>(numbered("lbl_boostTime", bank)),
                             widget<QWidget>(everyFlightMode("sb_boostPitch", bank)),
                             widget<QWidget>(everyFlightMode("sb_boostTime", bank))};
    attitude.withPitch
            = {attitude.collectiveLock, widget<QWidget>(numbered("lbl_collectiveLock", bank))};
    // Bank 1's pitch is set in its adjust step instead.
    if (bank != 1 && menu->policy().attitudePitchFollowsMode)
        attitude.withPitch << widget<QWidget>(flightMode("sb_attitudePitch", bank));
    attitude.angularOnly = {widget<QWidget>(numbered("sb_attitudeTilt", bank)),
                            widget<QWidget>(numbered("lbl_attitudeTilt", bank))};
    // Bank b lands at index b - 1 because bindBank runs for banks 1 to 3 in order, and the later
    // lookups by bank - 1 rely on that.
    const int index = attitudeBanks.size();
    attitudeBanks.append(attitude);
    attitudeBanksByFeaturesId.insert(attitude.featuresId, index);
    // A click on any of the three boxes writes the whole feature value from all three check
    // states.
    for (QCheckBox *box :
         {attitude.levelBeforeTurn, attitude.cyclicDisabled, attitude.collectiveLock})
        QObject::connect(box, &QCheckBox::clicked, q_ptr,
                         [this, index] { writeAttitudeFeatures(attitudeBanks.at(index)); });
}

void FBLv50BankRowsPrivate::bindBank(int bank)
{
    // Flight-mode gains are named with "_fm2"/"_fm3", the others with "_2"/"_3".
    for (const Gain &gain : Gains) {
        const QString spinBox = gain.flightModeSuffix ? flightMode(gain.spinBox, bank)
                                                      : numbered(gain.spinBox, bank);
        bindValueBox(bankId(gain.id, bank), spinBox, false, QLatin1String(gain.bars[bank - 1]));
    }
    // Tilt and boost pitch are shown in tenths. Boost time is not, and is marked so that its
    // tooltip adds the off-at-zero note.
    bindValueBox(bankId(AttitudeStickAngle, bank), numbered("sb_attitudeTilt", bank), true);
    bindValueBox(bankId(AttitudeBoostPitch, bank), everyFlightMode("sb_boostPitch", bank), true);
    bindValueBox(bankId(AttitudeBoostTime, bank), everyFlightMode("sb_boostTime", bank), false, {},
                 true);

    // The spin box is bound first, so valueBoxes.last() is the box just appended for the option
    // row.
    auto bindCustomRow
            = [this, bank](char row, quint16 id, const QString &spinBoxName, bool tenths) {
                  bindValueBox(id, spinBoxName, tenths);
                  bindOptionRow({Custom,
                                 id,
                                 0,
                                 widget<QButtonGroup>(group(row, bank)),
                                 valueBoxes.last().spinBox,
                                 tenths,
                                 {},
                                 0});
              };
    for (const CustomRow &row : BankCustomRows)
        bindCustomRow(row.row, bankId(row.id, bank), numbered(row.spinBox, bank), false);
    // Row M's pitch is in tenths, so the box's writes and the row's option check both convert.
    bindCustomRow('M', bankId(AttitudeHoverPitch, bank), flightMode("sb_attitudePitch", bank),
                  true);

    bindDirectRow('L', bankId(AttitudeControlID, bank), bank);

    // Rows B and F choose presets of the bank's own menu points. Example: bank 2's row B emits
    // presetChosen with point 22.
    bindOptionRow({Preset,
                   0,
                   ControlStylePoints[bank - 1],
                   widget<QButtonGroup>(group('B', bank)),
                   nullptr,
                   false,
                   {},
                   0});
    bindOptionRow({Preset,
                   0,
                   TorquePrecompensationPoints[bank - 1],
                   widget<QButtonGroup>(group('F', bank)),
                   nullptr,
                   false,
                   {},
                   0});
    // Bank 1's links open sub-views 2 and 5, bank 3's open 4 and 7.
    bindLink(numbered("lblParameterOverviewBCustom", bank), ControlStyleSubviews[bank - 1]);
    bindLink(numbered("lblParameterOverviewFCustom", bank),
             TorquePrecompensationSubviews[bank - 1]);
    bindAttitudeBank(bank);
}

void FBLv50BankRowsPrivate::bindSharedRows()
{
    for (const CustomRow &row : SharedCustomRows) {
        // These use bank-1 names, unshifted ids, and option groups named as bank 1's.
        bindValueBox(row.id, QLatin1String(row.spinBox), false);
        bindOptionRow({Custom,
                       row.id,
                       0,
                       widget<QButtonGroup>(group(row.row, 1)),
                       valueBoxes.last().spinBox,
                       false,
                       {},
                       0});
    }
    bindDirectRow('I', GovResponse, 1, false);
    bindLink(QStringLiteral("lblParameterOverviewACustom"), QuickTrimSubview);
    // Row M's adjust step has only bank-1 widgets; the button toggles the unit's attitude pitch
    // point.
    attitudePitchButton = widget<QPushButton>(QStringLiteral("pbAdjust_ParameterMenuM"));
    attitudePitch = widget<QWidget>(QStringLiteral("sb_attitudePitch"));
    attitudePitchOptions = {widget<QWidget>(QStringLiteral("frmParameterOverviewM1")),
                            widget<QWidget>(QStringLiteral("frmParameterOverviewM2")),
                            widget<QWidget>(QStringLiteral("frmParameterOverviewM3"))};
    QObject::connect(attitudePitchButton, &QPushButton::clicked, q_ptr,
                     [this] { toggleAdjustStep(); });
}

void FBLv50BankRowsPrivate::chooseOption(const OptionRow &row, QAbstractButton *button)
{
    Q_Q(FBLv50BankRows);
    // Buttons without a "value" property choose nothing.
    const QVariant value = button->property("value");
    if (value.isNull())
        return;
    switch (row.kind) {
    case Custom:
        // The spin box writes, so an option and a typed value take one path (and the range).
        row.spinBox->setValue(value.toInt());
        break;
    case Direct:
        unit->setValue(row.id, value.toInt());
        break;
    case Preset:
        emit q->presetChosen(FBLv50Unit::ParameterMenu, row.point, value.toInt());
        break;
    }
}

void FBLv50BankRowsPrivate::toggleAdjustStep()
{
    // The follower's list is cleared before either branch, so a press while the point is open only
    // leaves it.
    menu->clearActiveMenuItemsList();
    // A second press while this point is open leaves the menu instead of entering again.
    if (menu->currentMenu() == FBLv50Unit::ParameterMenu
        && menu->currentPoint() == AttitudePitchPoint) {
        unit->exitCurrentMenu();
        menu->setCurrentMenu(0);
        return;
    }
    const bool entered = unit->enterMenuPoint(FBLv50Unit::ParameterMenu, AttitudePitchPoint);
    // A refused entry disables the pitch box and hides its option frames; an accepted one shows
    // them.
    attitudePitch->setEnabled(entered);
    for (QWidget *option : qAsConst(attitudePitchOptions))
        option->setVisible(entered);
    if (!entered)
        return;
    menu->setCurrentMenuPoint(FBLv50Unit::ParameterMenu, AttitudePitchPoint);
    // The button reads as a save button while the point is open; retranslate sets this text again.
    attitudePitchButton->setText(text(texts.save));
    for (QWidget *item :
         QList<QWidget *>{attitudePitchButton, attitudePitch} + attitudePitchOptions)
        menu->addActiveMenuItem(item);
}

void FBLv50BankRowsPrivate::showOptionRow(const OptionRow &row, const ZVDataEntry &entry)
{
    // The value is converted to shown units before checkButtonPresetUsed compares it with the
    // buttons' values.
    const qint32 current = entry.value(ZVDataEntry::CurrentValue);
    FBLv50PresetRows::checkButtonPresetUsed(
            row.group, row.tenths ? FBLv50Values::fromTenths(current) : current);
    if (row.kind != Direct)
        return;
    // A mode row updates its own bank's attitude widgets from the current value.
    if (row.bank)
        enableAttitudeParams(attitudeBanks.at(row.bank - 1), current);
    const qint32 stored = entry.value(ZVDataEntry::OriginalValue);
    // While the entry is modified, the frame of the option equal to the stored value is
    // highlighted.
    for (QFrame *frame : row.frames) {
        const QAbstractButton *option = frame->findChild<QAbstractButton *>();
        const QVariant value = option ? option->property("value") : QVariant();
        const bool storedOption = !value.isNull() && value.toInt() == stored;
        ZVDeviceView::setHighlighted(frame, entry.isModified() && storedOption,
                                     QStringLiteral(".QFrame"));
    }
}

void FBLv50BankRowsPrivate::showValueBox(const ValueBox &box, const ZVDataEntry &entry)
{
    const qint32 current = entry.value(ZVDataEntry::CurrentValue);
    box.spinBox->setValue(box.tenths ? FBLv50Values::fromTenths(current) : current);
    ZVDeviceView::setHighlighted(box.spinBox, entry.isModified());
}

void FBLv50BankRowsPrivate::defineValueBox(ValueBox &box, const ZVDataEntry &entry)
{
    // Limits and default are converted once and kept in the box, so retranslate can rebuild the
    // tooltip without the entry.
    auto shown = [&box](qint32 stored) {
        return box.tenths ? FBLv50Values::fromTenths(stored) : stored;
    };
    box.defined = true;
    box.minimum = shown(entry.min());
    box.maximum = shown(entry.max());
    box.defaultValue = shown(entry.def());
    // The range is set before the default so that the default is not clamped to an old range; the
    // caller's showing flag keeps it from being written.
    box.spinBox->setRange(box.minimum, box.maximum);
    if (box.bar)
        box.bar->setRange(box.minimum, box.maximum);
    box.spinBox->setValue(box.defaultValue);
    showRangeToolTip(box);
}

void FBLv50BankRowsPrivate::showRangeToolTip(const ValueBox &box)
{
    // A box whose definition has not arrived gets no tooltip, and retranslate passes over it.
    if (!box.defined)
        return;
    QString toolTip
            = text(texts.valueRange).arg(box.minimum).arg(box.maximum).arg(box.defaultValue);
    if (box.boostTime)
        toolTip += QLatin1Char('\n') + text(texts.boostOffAtZero);
    box.spinBox->setToolTip(toolTip);
}

void FBLv50BankRowsPrivate::showAttitudeFeatures(const AttitudeBank &bank, qint32 value)
{
    const auto features = FBLv50Values::AttitudeFeatures::fromValue(value);
    bank.levelBeforeTurn->setChecked(features.levelBeforeTurn);
    bank.cyclicDisabled->setChecked(features.cyclicDisabled);
    bank.collectiveLock->setChecked(features.collectiveLock);
}

void FBLv50BankRowsPrivate::enableAttitudeParams(const AttitudeBank &bank, int mode)
{
    auto enable = [](const QList<QWidget *> &widgets, bool enabled) {
        for (QWidget *widget : widgets)
            widget->setEnabled(enabled);
    };
    // Example: mode 3 enables the rescue-only, above-angular and pitch widgets and disables the
    // angular ones; mode 1 enables only the angular ones.
    enable(bank.rescueOnly, mode == 2 || mode == 3);
    // Taken unsigned, a negative mode counts as above angular mode too.
    const bool aboveAngular
            = menu->policy().negativeAttitudeModeAboveAngular ? uint(mode) > 1 : mode >= 2;
    enable(bank.aboveAngular, aboveAngular);
    enable(bank.withPitch, mode == 3 || mode == 5);
    enable(bank.angularOnly, mode == 1);
}

void FBLv50BankRowsPrivate::writeAttitudeFeatures(const AttitudeBank &bank)
{
    // Built fresh from the three check boxes, not from the last value shown.
    FBLv50Values::AttitudeFeatures features;
    features.levelBeforeTurn = bank.levelBeforeTurn->isChecked();
    features.cyclicDisabled = bank.cyclicDisabled->isChecked();
    features.collectiveLock = bank.collectiveLock->isChecked();
    unit->setValue(bank.featuresId, features.value());
}

FBLv50BankRows::FBLv50BankRows(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                               FBLv50MenuFollower *menu, const Texts &texts, QObject *parent)
    : QObject(parent)
    , d_ptr(new FBLv50BankRowsPrivate(this, form, unit, menu, texts))
{
    Q_D(FBLv50BankRows);
    // Banks are bound before the shared rows; this order fixes the indexes in every binding list.
    for (int bank = 1; bank <= 3; ++bank)
        d->bindBank(bank);
    d->bindSharedRows();
}

FBLv50BankRows::~FBLv50BankRows() = default;

bool FBLv50BankRows::showEntry(const ZVDataEntry &entry)
{
    Q_D(FBLv50BankRows);
    // Set for the whole call and restored on return, so spin box changes made while showing are
    // not written to the unit.
    const QScopedValueRollback<bool> showing(d->showing, true);
    const quint16 id = entry.id();
    for (int index : d->optionRowsById.value(id))
        d->showOptionRow(d->optionRows.at(index), entry);
    for (int index : d->valueBoxesById.value(id))
        d->showValueBox(d->valueBoxes.at(index), entry);
    const auto attitude = d->attitudeBanksByFeaturesId.constFind(id);
    if (attitude != d->attitudeBanksByFeaturesId.constEnd())
        d->showAttitudeFeatures(d->attitudeBanks.at(*attitude),
                                entry.value(ZVDataEntry::CurrentValue));
    // True when any binding knew the id, so the caller can tell whether the entry belongs to these
    // rows.
    return d->optionRowsById.contains(id) || d->valueBoxesById.contains(id)
            || attitude != d->attitudeBanksByFeaturesId.constEnd();
}

bool FBLv50BankRows::showDefinition(const ZVDataEntry &entry)
{
    Q_D(FBLv50BankRows);
    const QScopedValueRollback<bool> showing(d->showing, true);
    const QVector<int> indexes = d->valueBoxesById.value(entry.id());
    for (int index : indexes)
        d->defineValueBox(d->valueBoxes[index], entry);
    // Only value boxes take definitions; option rows and attitude check boxes need none.
    return !indexes.isEmpty();
}

void FBLv50BankRows::retranslate()
{
    Q_D(FBLv50BankRows);
    for (const FBLv50BankRowsPrivate::ValueBox &box : qAsConst(d->valueBoxes))
        d->showRangeToolTip(box);
    // The save caption is shown only while the attitude pitch point is open, so only then is it
    // translated again.
    if (d->menu->currentMenu() == FBLv50Unit::ParameterMenu
        && d->menu->currentPoint() == AttitudePitchPoint)
        d->attitudePitchButton->setText(d->text(d->texts.save));
}

void FBLv50BankRows::setAttitudeParamsEnabled(int mode, int bank)
{
    Q_D(FBLv50BankRows);
    for (int b = 1; b <= 3; ++b) {
        // AllBanks selects every bank. Any other value selects one bank counted from 1, and a
        // value outside 1 to 3 matches none.
        if (bank == AllBanks || bank == b)
            d->enableAttitudeParams(d->attitudeBanks.at(b - 1), mode);
    }
}

void FBLv50BankRows::updateAttitudeFeatureSet(int bank)
{
    Q_D(FBLv50BankRows);
    for (int b = 1; b <= 3; ++b) {
        // Writes each selected bank's features from its check boxes, as a click on one of them
        // would.
        if (bank == AllBanks || bank == b)
            d->writeAttitudeFeatures(d->attitudeBanks.at(b - 1));
    }
}
