#ifndef CUSTOMPAGETABLES_H
#define CUSTOMPAGETABLES_H

#include "pageunit.h"

#include <QMetaType>
#include <QStringList>
#include <QWidget>

Q_DECLARE_METATYPE(UnitChange)

namespace CustomPageTables {

// The status of a custom selection: columns stored and chosen (the selecting id's stored and
// current value), word, style and activateShown.
void addStatusRows();

// The unit's mixer: 136 mixing type, 137-139 angles, 140-142 ratios.
UnitChange mixerLayout(int mixingType, int a1, int a2, int a3, int r1, int r2, int r3);
// A unit without the mixer's values 136-142.
UnitChange withoutMixer();

// The layout a unit holds and what opening the mixer page shows of it: columns unit (a
// UnitChange), preset (index, -1 for none), phase and expert.
void addIdentificationRows();

// The mixer page's preset, phase and expert mode against the row's preset, phase and expert;
// the phase spin box and the expert area enabled as expert mode says.
void checkIdentification(const QWidget *page);

// The page's status label and Activate button against the row's word, style and
// activateShown.
void checkStatus(const QWidget *page, const QString &label, const QString &button);

// Each spin box's value and style sheet, to compare before and after.
QStringList spinBoxStates(const QWidget *page);

} // namespace CustomPageTables

#endif // CUSTOMPAGETABLES_H
