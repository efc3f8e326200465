#ifndef CHECKMARKCONTRAST_H
#define CHECKMARKCONTRAST_H

#include <QString>

class QCheckBox;

// How plainly a check box shows whether it is ticked, as its parent widget shows it: the
// pixels of its indicator that differ between ticked and unticked at the contrast asked of a
// control's parts on screen (3:1).
struct CheckMarkContrast
{
    int plainPixels = 0;
    int indicatorPixels = 0;

    // A mark, not a speck: at least a twentieth of the indicator.
    bool isPlain() const { return plainPixels * 20 >= indicatorPixels; }
    QString describe() const;
};

// Ticks and unticks the box with its signals held back (only its look is wanted) and gives it
// back in the state it had.
CheckMarkContrast checkMarkContrast(QCheckBox *box);

#endif // CHECKMARKCONTRAST_H
