#ifndef FBLV50SCALEDSPINBOX_H
#define FBLV50SCALEDSPINBOX_H

#include <zvdataentry.h>

class QAbstractSpinBox;

// A spin box that shows a unit's parameter divided by a scale: a whole-number spin box shows
// the raw value, a double spin box the value in the unit's tenths (scale 10).
namespace FBLv50ScaledSpinBox {

// The unit's range, with its default as the value.
void showDefinition(QAbstractSpinBox *box, const ZVDataEntry &definition, double scale);
// The current value, highlighted while it waits to be written.
void showValue(QAbstractSpinBox *box, const ZVDataEntry &entry, double scale);
// The unit's value of a shown one, truncated toward zero.
int unitValue(double shown, double scale);

} // namespace FBLv50ScaledSpinBox

#endif // FBLV50SCALEDSPINBOX_H
