#ifndef FONTINCREMENTS_H
#define FONTINCREMENTS_H

class QWidget;

// Raises the point size of every descendant of root that carries the dynamic
// property "fontPointSizeIncrement" by the property's value. The forms were
// laid out with these increments; call once after setting up a form.
void applyFontPointSizeIncrements(QWidget *root);

#endif // FONTINCREMENTS_H
