#ifndef ZVFONTINCREMENTS_H
#define ZVFONTINCREMENTS_H

class QWidget;

// The forms were laid out with larger fonts on some widgets: every descendant of root with the
// dynamic property "fontPointSizeIncrement" grows by its value. Once per form.
void zvRaiseFontPointSizes(QWidget *root);

#endif // ZVFONTINCREMENTS_H
