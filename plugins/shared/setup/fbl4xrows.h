#ifndef FBL4XROWS_H
#define FBL4XROWS_H

#include "easysetupview.h"

// The rows and widgets that the FBL 3.2-4.2 setup forms of every family name alike. A family's
// table takes these and adds the rows its own forms draw differently.
namespace FBL4xRows {
// Setup menu rows B, C, D, F, H and I.
QVector<SetupRows::OptionRow> setupMenuRows();
// Setup menu row M; sign is the value of the buttons' "normal" direction.
SetupRows::OptionRow sensorDirectionRow(int sign);
// Parameter menu rows B to H; with link cells the tint of B0 and F0 covers their links too.
QVector<SetupRows::OptionRow> parameterMenuRows(bool linkCells);
// The governor's parameter rows I, J and K, the attitude mode L and the signal divider.
QVector<SetupRows::OptionRow> governorRows();
// The custom values of the setup and parameter menus.
QVector<SetupRows::ValueBox> customValueBoxes();
// The custom spool-up rates of the governor.
QVector<SetupRows::ValueBox> spoolUpBoxes();
// The governor's gain and feed-forwards with their bars, and the maximum tilt.
QVector<SetupRows::ValueBox> expertBoxes();
// The points set on the unit; the trim label's name differs between forms.
QVector<SetupRows::Instruction> instructions(const QString &trimLabel);
// The attitude options, written as a set: the unit's other bits are not kept.
SetupRows::FlagSet attitudeFeatures();
// The soft start is off while its bit is set; the other bits stay.
SetupRows::FlagSet softStart();
QVector<EasySetupView::ModeEnabled> attitudeWidgets();
GearRatioRow::Widgets gearRatioWidgets();
// The option cells of the governor's parameter rows I, J and K.
QStringList governorParameterCells();
} // namespace FBL4xRows

#endif // FBL4XROWS_H
