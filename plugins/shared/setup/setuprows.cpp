/*
 * Binds the rows of a SetupRows::Table to the widgets found by name under the page and links both
 * directions. Each bound row is stored in a list by kind, and per-id hashes point to its index.
 * Widget signals build change lists and pass them to Parameters::writeValues, unless a record is
 * being shown. showEntry and showDefinition push data-set records back into every row that reads
 * the record's id. Call bind before showing anything, because records for ids with no bound row
 * are ignored.
 */
#include "setuprows.h"

#include "setuprows_p.h"
#include "setupwidget_p.h"

#include <zvdeviceview.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QSpinBox>

#include <algorithm>

SetupRows::Parameters::~Parameters() = default;

// findSetupWidget logs a warning and returns null when the page has no object of that type and
// name.
template<class T>
T *SetupRowsPrivate::widget(const QString &name) const
{
    return findSetupWidget<T>(page, name);
}

// Rows of several parameters are refreshed by a record of only one of them. For example, a row of
// ids 0x10 and 0x11 shown for a record of 0x11 takes 0x11 from the record and 0x10 from the data
// set.
void SetupRowsPrivate::readValue(quint16 id, const ZVDataEntry &entry, qint32 &current,
                                 qint32 &stored) const
{
    if (id == entry.id()) {
        current = entry.value(ZVDataEntry::CurrentValue);
        stored = entry.value(ZVDataEntry::OriginalValue);
    } else {
        parameters->readValue(id, current, stored);
    }
}

// Showing a record sets spin box values, and the resulting valueChanged would otherwise echo the
// unit's values back as changes.
void SetupRowsPrivate::write(const QList<QPair<quint16, qint32>> &changes)
{
    if (!showing)
        parameters->writeValues(changes);
}

void SetupRowsPrivate::bindOptionRow(const SetupRows::OptionRow &row)
{
    // The group and every cell frame must resolve. If one does not, the whole row is skipped and
    // nothing is connected.
    BoundOptionRow bound{
            row.ids, row.properties, widget<QButtonGroup>(row.group), {}, row.followers};
    for (const SetupRows::Cell &cell : row.cells)
        bound.cells.append({widget<QFrame>(cell.frame), cell.values, cell.tintsContents});
    const bool cellMissing = std::any_of(bound.cells.cbegin(), bound.cells.cend(),
                                         [](const BoundCell &cell) { return !cell.frame; });
    if (!bound.group || cellMissing)
        return;
    // The lambda captures the index rather than a reference, because later appends can reallocate
    // options.
    const int index = options.size();
    options.append(bound);
    // Each id of the row maps to it, so a record of any one of its parameters refreshes the whole
    // row.
    for (quint16 id : row.ids)
        optionsById[id].append(index);
    QObject::connect(
            bound.group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), page,
            [this, index](QAbstractButton *button) { writeOption(options.at(index), button); });
}

void SetupRowsPrivate::bindValueBox(const SetupRows::ValueBox &box)
{
    QSpinBox *spinBox = widget<QSpinBox>(box.spinBox);
    // An empty bar name means the box has no bar. A named bar that cannot be found drops the box,
    // just as a missing spin box does.
    QProgressBar *bar = box.bar.isEmpty() ? nullptr : widget<QProgressBar>(box.bar);
    if (!spinBox || (!box.bar.isEmpty() && !bar))
        return;
    const int index = values.size();
    values.append({box.id, spinBox, box.scale, box.followers, bar});
    valuesById[box.id].append(index);
    QObject::connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), page,
                     [this, index](int value) {
                         const BoundValueBox &bound = values.at(index);
                         // The parameter holds value times scale. With scale 10, a box value of 25
                         // writes 250 to the id and to each follower in one change set.
                         QList<QPair<quint16, qint32>> changes{{bound.id, value * bound.scale}};
                         for (quint16 follower : bound.followers)
                             changes.append({follower, value * bound.scale});
                         write(changes);
                     });
}

void SetupRowsPrivate::bindFlagSet(const SetupRows::FlagSet &set)
{
    // One missing check box returns before anything is stored, so a set is bound whole or not at
    // all.
    BoundFlagSet bound{set.id, {}, set.keepsOtherBits};
    for (const SetupRows::Flag &flag : set.flags) {
        QCheckBox *checkBox = widget<QCheckBox>(flag.checkBox);
        if (!checkBox)
            return;
        bound.flags.append({checkBox, flag.bit});
    }
    const int index = flags.size();
    flags.append(bound);
    flagsById[set.id].append(index);
    for (const BoundFlag &flag : qAsConst(bound.flags))
        QObject::connect(flag.checkBox, &QCheckBox::clicked, page,
                         [this, index] { writeFlags(flags.at(index)); });
}

void SetupRowsPrivate::writeOption(const BoundOptionRow &row, QAbstractButton *button)
{
    // Single-parameter rows write the id and its followers together. A button lacking the property
    // writes nothing.
    if (row.ids.size() == 1) {
        const QVariant value = button->property(row.properties.first());
        if (value.isNull())
            return;
        QList<QPair<quint16, qint32>> changes{{row.ids.first(), value.toInt()}};
        for (quint16 follower : row.followers)
            changes.append({follower, value.toInt()});
        write(changes);
        return;
    }
    // One change per parameter, as the unit's menu sets them one after the other.
    for (int i = 0; i < row.ids.size(); ++i) {
        // A button without the property of one parameter skips only that parameter.
        const QVariant value = button->property(row.properties.at(i));
        if (!value.isNull())
            write({{row.ids.at(i), value.toInt()}});
    }
}

void SetupRowsPrivate::writeFlags(const BoundFlagSet &set)
{
    // Without keepsOtherBits, bits outside the set are written as 0. With it, the current value is
    // the base. For example, base 0b1010 with bit 0b0010 unchecked and bit 0b0001 checked writes
    // 0b1001.
    qint32 value = 0;
    if (set.keepsOtherBits) {
        qint32 stored = 0;
        parameters->readValue(set.id, value, stored);
    }
    for (const BoundFlag &flag : set.flags) {
        value &= ~flag.bit;
        if (flag.checkBox->isChecked())
            value |= flag.bit;
    }
    write({{set.id, value}});
}

void SetupRowsPrivate::showOptionRow(const BoundOptionRow &row, const ZVDataEntry &entry)
{
    // Values are kept by position, so properties.at(i) is compared with the value of ids.at(i).
    QVector<int> current(row.ids.size());
    QVector<int> stored(row.ids.size());
    bool pending = false;
    for (int i = 0; i < row.ids.size(); ++i) {
        readValue(row.ids.at(i), entry, current[i], stored[i]);
        pending = pending || current.at(i) != stored.at(i);
    }
    const QList<QAbstractButton *> buttons = row.group->buttons();
    for (QAbstractButton *button : buttons) {
        bool matches = true;
        // A button is checked only when every property is present and equals the current value. If
        // no button matches, the group's checked button is left as it was.
        for (int i = 0; i < row.properties.size() && matches; ++i) {
            const QVariant value = button->property(row.properties.at(i));
            matches = !value.isNull() && value.toInt() == current.at(i);
        }
        if (matches)
            button->setChecked(true);
    }
    for (const BoundCell &cell : row.cells) {
        // A cell that does not tint its contents passes a ".QFrame" selector. A cell that does
        // passes an empty one.
        const QString selector = cell.tintsContents ? QString() : QStringLiteral(".QFrame");
        // Only the cell whose values equal the stored ones is tinted, and only while some
        // parameter of the row differs from its stored value.
        ZVDeviceView::setHighlighted(cell.frame, pending && cell.values == stored, selector);
    }
}

void SetupRowsPrivate::showValueBox(const BoundValueBox &box, const ZVDataEntry &entry)
{
    // Integer division: a stored 255 with scale 10 shows 25.
    box.spinBox->setValue(entry.value(ZVDataEntry::CurrentValue) / box.scale);
    ZVDeviceView::setHighlighted(box.spinBox, entry.isModified());
}

void SetupRowsPrivate::defineValueBox(BoundValueBox &box, const ZVDataEntry &entry)
{
    box.defined = true;
    // The range and default are scaled like the value and kept on the box, so the tool tip can be
    // rebuilt later.
    box.minimum = entry.min() / box.scale;
    box.maximum = entry.max() / box.scale;
    box.defaultValue = entry.def() / box.scale;
    box.spinBox->setMinimum(box.minimum);
    box.spinBox->setMaximum(box.maximum);
    if (box.bar)
        box.bar->setRange(box.minimum, box.maximum);
    // This runs inside showDefinition's showing scope, so the valueChanged from the reset to the
    // default writes nothing.
    box.spinBox->setValue(box.defaultValue);
    showRangeToolTip(box);
}

void SetupRowsPrivate::showRangeToolTip(const BoundValueBox &box)
{
    // A box that has had no definition gets no tool tip.
    if (box.defined)
        box.spinBox->setToolTip(QCoreApplication::translate(context, rangeToolTip)
                                        .arg(box.minimum)
                                        .arg(box.maximum)
                                        .arg(box.defaultValue));
}

void SetupRowsPrivate::showInstruction(const BoundInstruction &row, const ZVDataEntry &entry)
{
    bool pending = false;
    // The label is tinted when any of its ids has a current value that differs from the stored
    // one.
    for (quint16 id : row.ids) {
        qint32 current = 0;
        qint32 stored = 0;
        readValue(id, entry, current, stored);
        pending = pending || current != stored;
    }
    ZVDeviceView::setHighlighted(row.label, pending);
}

void SetupRowsPrivate::showFlagSet(const BoundFlagSet &set, const ZVDataEntry &entry)
{
    // setChecked does not emit clicked, so reflecting the bits triggers no writeFlags.
    const qint32 current = entry.value(ZVDataEntry::CurrentValue);
    for (const BoundFlag &flag : set.flags)
        flag.checkBox->setChecked(current & flag.bit);
}

// context and rangeToolTip are kept as raw pointers, so the strings must outlive the rows.
SetupRows::SetupRows(QWidget *page, Parameters *parameters, const char *context,
                     const char *rangeToolTip)
    : d(new SetupRowsPrivate)
{
    d->page = page;
    d->parameters = parameters;
    d->context = context;
    d->rangeToolTip = rangeToolTip;
}

SetupRows::~SetupRows() = default;

// Each kind of row goes to its own list, in table order.
void SetupRows::bind(const Table &table)
{
    for (const OptionRow &row : table.options)
        d->bindOptionRow(row);
    for (const ValueBox &box : table.values)
        d->bindValueBox(box);
    for (const Instruction &row : table.instructions) {
        // Instructions are bound here directly. A missing label skips only that instruction.
        if (QLabel *label = d->widget<QLabel>(row.label)) {
            const int index = d->instructions.size();
            d->instructions.append({row.ids, label});
            for (quint16 id : row.ids)
                d->instructionsById[id].append(index);
        }
    }
    for (const FlagSet &set : table.flags)
        d->bindFlagSet(set);
}

bool SetupRows::showEntry(const ZVDataEntry &entry)
{
    // QScopedValueRollback sets showing for this scope and restores the previous value on exit,
    // even when calls nest.
    const QScopedValueRollback<bool> showing(d->showing, true);
    const quint16 id = entry.id();
    // value() gives an empty vector for an id with no row, so such a record changes nothing.
    for (int index : d->optionsById.value(id))
        d->showOptionRow(d->options.at(index), entry);
    for (int index : d->valuesById.value(id))
        d->showValueBox(d->values.at(index), entry);
    for (int index : d->instructionsById.value(id))
        d->showInstruction(d->instructions.at(index), entry);
    for (int index : d->flagsById.value(id))
        d->showFlagSet(d->flags.at(index), entry);
    // The result is true when any kind of row is bound to the id.
    return d->optionsById.contains(id) || d->valuesById.contains(id)
            || d->instructionsById.contains(id) || d->flagsById.contains(id);
}

bool SetupRows::showDefinition(const ZVDataEntry &entry)
{
    const QScopedValueRollback<bool> showing(d->showing, true);
    // Only value boxes take a definition, and the result is true only when one of them uses this
    // id.
    const QVector<int> indexes = d->valuesById.value(entry.id());
    for (int index : indexes)
        d->defineValueBox(d->values[index], entry);
    return !indexes.isEmpty();
}

void SetupRows::retranslate()
{
    // Only boxes that have had a definition get their tool tip back.
    for (const SetupRowsPrivate::BoundValueBox &box : qAsConst(d->values))
        d->showRangeToolTip(box);
}
