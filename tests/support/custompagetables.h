#ifndef CUSTOMPAGETABLES_H
#define CUSTOMPAGETABLES_H

#include "pageunit.h"

#include <QList>
#include <QPair>
#include <QMetaType>
#include <QStringList>
#include <QWidget>

Q_DECLARE_METATYPE(UnitChange)

namespace CustomPageTables {

// The status of a custom selection: columns stored and chosen (the selecting id's stored and
// current value), word, style and activateShown.
void addStatusRows();

// Where a family keeps its mixer: the mixing type, the three angles from firstAngle on and
// the three ratios from firstRatio on.
struct MixerIds
{
    quint16 mixingType;
    quint16 firstAngle;
    quint16 firstRatio;

    QList<quint16> all() const;
};
// FBL 4.x units: 136 mixing type, 137-139 angles, 140-142 ratios.
const MixerIds Fbl4xMixer = {136, 137, 140};
// Units addressed by EEPROM address: 0x1044, 0x1048-0x104a, 0x1050-0x1052.
const MixerIds EepromMixer = {0x1044, 0x1048, 0x1050};

// The unit's mixer.
UnitChange mixerLayout(int mixingType, int a1, int a2, int a3, int r1, int r2, int r3,
                       const MixerIds &ids = Fbl4xMixer);
// The unit holding the value at the id.
UnitChange withValue(quint16 id, int value);
// The unit holding the values by id.
UnitChange withValues(const QList<QPair<quint16, int>> &values);

// A unit without the mixer's values.
UnitChange withoutMixer(const MixerIds &ids = Fbl4xMixer);

// The layout a unit holds and what opening the mixer page shows of it: columns unit (a
// UnitChange), preset (index, -1 for none), phase and expert.
void addIdentificationRows(const MixerIds &ids = Fbl4xMixer);

// What a preset chosen at a phase writes: columns preset (index), phase and layout (the
// mixing type, three angles and three ratios the unit holds afterwards).
void addPresetRows();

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
