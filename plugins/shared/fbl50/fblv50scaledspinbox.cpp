/*
 * Shows unit parameters in whole-number or double spin boxes, dividing by the scale only for the
 * double ones, and converts shown values back to the unit's.
 */
#include "fblv50scaledspinbox.h"

#include <zvdeviceview.h>

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace FBLv50ScaledSpinBox {

namespace {

// A box of neither type is left unchanged.
void show(QAbstractSpinBox *box, int value, double scale)
{
    if (auto *scaled = qobject_cast<QDoubleSpinBox *>(box))
        scaled->setValue(value / scale);
    else if (auto *whole = qobject_cast<QSpinBox *>(box))
        whole->setValue(value);
}

} // namespace

void showDefinition(QAbstractSpinBox *box, const ZVDataEntry &definition, double scale)
{
    if (auto *scaled = qobject_cast<QDoubleSpinBox *>(box))
        scaled->setRange(definition.min() / scale, definition.max() / scale);
    else if (auto *whole = qobject_cast<QSpinBox *>(box))
        whole->setRange(definition.min(), definition.max());
    // The range is set first so that the default is not clamped to the box's previous range.
    show(box, definition.def(), scale);
}

void showValue(QAbstractSpinBox *box, const ZVDataEntry &entry, double scale)
{
    show(box, entry.value(ZVDataEntry::CurrentValue), scale);
    ZVDeviceView::setHighlighted(box, entry.isModified());
}

int unitValue(double shown, double scale)
{
    // With scale 10, a shown 12.34 becomes 123.
    return static_cast<int>(shown * scale);
}

} // namespace FBLv50ScaledSpinBox
