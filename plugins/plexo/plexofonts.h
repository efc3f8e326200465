#ifndef PLEXOFONTS_H
#define PLEXOFONTS_H

class QWidget;

// The forms were laid out with larger fonts on some widgets: every descendant of root with the
// dynamic property "fontPointSizeIncrement" grows by its value. Once per form.
void raiseFontPointSizes(QWidget *root);

#endif // PLEXOFONTS_H
