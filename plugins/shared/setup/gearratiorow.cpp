/*
 * Binds the gear ratio row to a page's widgets and keeps them in step with two parameters: the
 * mode parameter, which holds both mode and preset, and the custom ratio. bind has to run before
 * the other calls. If a required widget is missing, bind clears modeGroup and every later call
 * returns at once. Unit data arrives through showEntry and showDefinition, which set the showing
 * flag while they change widgets. User clicks, list changes and finished edits then go through the
 * private write methods to Parameters::writeValues.
 */
#include "gearratiorow.h"

#include "gearratiorow_p.h"
#include "setuptable.h"
#include "setupwidget_p.h"

#include <zvdeviceview.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {
using SetupTable::ZVValueProperty;
// The values of the mode buttons' ZVValue property.
enum ModeValue { CustomMode = 0, PresetMode = 1 };
} // namespace

GearRatioRowPrivate::GearRatioRowPrivate(QWidget *page, SetupRows::Parameters *parameters,
                                         quint16 modeId, quint16 customId,
                                         const GearRatioRow::Texts &texts)
    : page(page)
    , parameters(parameters)
    , modeId(modeId)
    , customId(customId)
    , texts(texts)
{ }

void GearRatioRowPrivate::write(quint16 id, int value)
{
    // Writes are dropped while showEntry or showDefinition is setting the widgets, so the signals
    // those changes fire do not echo the unit's values back.
    if (!showing)
        parameters->writeValues({{id, value}});
}

// A button without the property, or a list index that yields -1, writes nothing. The custom mode
// keeps the hundredths list's index: with index 7 selected, choosing custom writes 735.
void GearRatioRowPrivate::writeMode(QAbstractButton *button)
{
    const QVariant mode = button->property(ZVValueProperty);
    if (mode.isNull())
        return;
    int value = -1;
    if (mode.toInt() == CustomMode)
        value = GearRatio::customModeValue(hundredthsList->currentIndex());
    else if (mode.toInt() == PresetMode)
        value = GearRatio::presetValue(integerList->currentIndex(), hundredthsList->currentIndex());
    if (value >= 0)
        write(modeId, value);
}

// Only while both lists hold an item: a value the lists cannot show is never rewritten.
void GearRatioRowPrivate::writePreset()
{
    const int value
            = GearRatio::presetValue(integerList->currentIndex(), hundredthsList->currentIndex());
    if (value >= 0)
        write(modeId, value);
}

// Runs after editingFinished. wholePart comes from bind.
void GearRatioRowPrivate::writeCustomRatio()
{
    // Leaving the field ends an edit too: the unit's ratio, shown as it is, is not the user's.
    if (!customRatio->isModified())
        return;
    int value = 0;
    if (!GearRatio::parse(customRatio->text(), &value, wholePart)) {
        // Nothing typed is no ratio: the unit's one stays.
        showCustomRatio();
        return;
    }
    // The parsed ratio is shown in the page's format before it is written, so typing "9.5" shows
    // "09.50" and writes 950.
    customRatio->setText(GearRatio::text(value, texts.ratio));
    write(customId, value);
}

// Sets the buttons, lists and highlights from the mode parameter. A preset off the step sets both
// lists to -1 and clears them.
void GearRatioRowPrivate::showMode(const ZVDataEntry &entry)
{
    const GearRatio::Position shown = GearRatio::position(entry.value(ZVDataEntry::CurrentValue));
    if (shown.mode == GearRatio::Mode::Unknown) {
        // No mode button matches: neither stays checked.
        modeGroup->setExclusive(false);
        for (QAbstractButton *button : modeGroup->buttons())
            button->setChecked(false);
        modeGroup->setExclusive(true);
    } else {
        const int mode = shown.mode == GearRatio::Mode::Custom ? CustomMode : PresetMode;
        for (QAbstractButton *button : modeGroup->buttons()) {
            const QVariant value = button->property(ZVValueProperty);
            if (!value.isNull() && value.toInt() == mode)
                button->setChecked(true);
        }
    }
    const bool custom = shown.mode == GearRatio::Mode::Custom;
    integerList->setEnabled(!custom);
    hundredthsList->setEnabled(!custom);
    // In custom mode the integer list keeps its index, while the hundredths list shows the digits
    // kept in the custom value.
    if (!custom)
        integerList->setCurrentIndex(shown.integerIndex);
    hundredthsList->setCurrentIndex(shown.hundredthsIndex);

    // Tinting depends on the stored (original) value while a change is pending. The custom cell is
    // tinted when that value is in 700-799, and the preset cell and labels when it is 800 or more.
    const bool pending = entry.isModified();
    const int stored = entry.value(ZVDataEntry::OriginalValue);
    ZVDeviceView::setHighlighted(customCell,
                                 pending && stored >= GearRatio::CustomModeFirst
                                         && stored <= GearRatio::CustomModeLast);
    const bool presetStored = pending && stored >= GearRatio::PresetFirst;
    ZVDeviceView::setHighlighted(presetCell, presetStored,
                                 QStringLiteral(".QFrame#") + presetCell->objectName());
    for (QLabel *label : qAsConst(presetLabels))
        ZVDeviceView::setHighlighted(label, presetStored,
                                     QStringLiteral(".QLabel#") + label->objectName());
}

// Before an entry for the custom id has arrived, this shows the definition's default, if there is
// one. After that it reads the current and stored values and highlights them when they differ.
// writeCustomRatio calls it on a failed parse, which puts the field back to the unit's ratio.
void GearRatioRowPrivate::showCustomRatio()
{
    if (!customShown) {
        if (customDefined)
            customRatio->setText(GearRatio::text(customDefinition.def(), texts.ratio));
        return;
    }
    qint32 current = 0;
    qint32 stored = 0;
    parameters->readValue(customId, current, stored);
    customRatio->setText(GearRatio::text(current, texts.ratio));
    ZVDeviceView::setHighlighted(customRatio, current != stored);
}

// Only the parts whose definition has arrived get a tool tip. A mode default of 950 with "Default:
// %1.%2" gives "Default: 9.50".
void GearRatioRowPrivate::showToolTips()
{
    if (modeDefined) {
        const QString toolTip
                = QCoreApplication::translate(texts.ratio.context, texts.defaultPreset)
                          .arg(modeDefault / 100)
                          .arg(GearRatio::hundredthsText(modeDefault));
        integerList->setToolTip(toolTip);
        hundredthsList->setToolTip(toolTip);
    }
    if (customDefined)
        customRatio->setToolTip(GearRatio::rangeToolTip(
                texts.ratio.context, texts.customRange, customDefinition.min(),
                customDefinition.max(), customDefinition.def()));
}

GearRatioRow::GearRatioRow(QWidget *page, SetupRows::Parameters *parameters, quint16 modeId,
                           quint16 customId, const Texts &texts)
    : d(new GearRatioRowPrivate(page, parameters, modeId, customId, texts))
{ }

GearRatioRow::~GearRatioRow() = default;

// The six named widgets are required, while preset labels that are not found are skipped. The
// connections use the page as their context and capture the private object by its raw pointer.
void GearRatioRow::bind(const Widgets &widgets)
{
    QWidget *page = d->page;
    d->modeGroup = findSetupWidget<QButtonGroup>(page, widgets.modeGroup);
    d->customCell = findSetupWidget<QFrame>(page, widgets.customCell);
    d->presetCell = findSetupWidget<QFrame>(page, widgets.presetCell);
    d->integerList = findSetupWidget<QComboBox>(page, widgets.integerList);
    d->hundredthsList = findSetupWidget<QComboBox>(page, widgets.hundredthsList);
    d->customRatio = findSetupWidget<QLineEdit>(page, widgets.customRatio);
    d->wholePart = widgets.wholePart;
    for (const QString &name : widgets.presetLabels) {
        if (QLabel *label = findSetupWidget<QLabel>(page, name))
            d->presetLabels.append(label);
    }
    if (!d->modeGroup || !d->customCell || !d->presetCell || !d->integerList || !d->hundredthsList
        || !d->customRatio) {
        d->modeGroup = nullptr;
        return;
    }
    GearRatioRowPrivate *row = d.data();
    QObject::connect(d->modeGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked),
                     page, [row](QAbstractButton *button) { row->writeMode(button); });
    for (QComboBox *list : {d->integerList, d->hundredthsList})
        QObject::connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), page,
                         [row] { row->writePreset(); });
    QObject::connect(d->customRatio, &QLineEdit::editingFinished, page,
                     [row] { row->writeCustomRatio(); });
}

// Returns true only for this row's two ids, and false when bind failed.
bool GearRatioRow::showEntry(const ZVDataEntry &entry)
{
    if (!d->modeGroup)
        return false;
    // The rollback restores the flag on every return, including when a show call is nested inside
    // another.
    const QScopedValueRollback<bool> showing(d->showing, true);
    if (entry.id() == d->modeId) {
        d->showMode(entry);
        return true;
    }
    if (entry.id() == d->customId) {
        // From now on, showCustomRatio reads the parameter instead of the default.
        d->customShown = true;
        d->customRatio->setText(
                GearRatio::text(entry.value(ZVDataEntry::CurrentValue), d->texts.ratio));
        ZVDeviceView::setHighlighted(d->customRatio, entry.isModified());
        return true;
    }
    return false;
}

// The lists take the default only when it is a preset. The custom definition is kept for the range
// tool tip and for the fallback text.
bool GearRatioRow::showDefinition(const ZVDataEntry &entry)
{
    if (!d->modeGroup)
        return false;
    const QScopedValueRollback<bool> showing(d->showing, true);
    if (entry.id() == d->modeId) {
        d->modeDefined = true;
        d->modeDefault = entry.def();
        const GearRatio::Position shown = GearRatio::position(entry.def());
        if (shown.mode == GearRatio::Mode::Preset) {
            d->integerList->setCurrentIndex(shown.integerIndex);
            d->hundredthsList->setCurrentIndex(shown.hundredthsIndex);
        }
        d->showToolTips();
        return true;
    }
    if (entry.id() == d->customId) {
        d->customDefined = true;
        d->customDefinition = entry;
        d->customRatio->setText(GearRatio::text(entry.def(), d->texts.ratio));
        d->showToolTips();
        return true;
    }
    return false;
}

void GearRatioRow::retranslate()
{
    // A row whose bind failed has no widgets to retranslate.
    if (!d->modeGroup)
        return;
    d->showCustomRatio();
    d->showToolTips();
}
