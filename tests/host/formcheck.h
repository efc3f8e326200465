#ifndef FORMCHECK_H
#define FORMCHECK_H

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

class QWidget;

// Data-driven check of a form's objects: the test's _data() function passes
// one row per object {name, class name} as the form lists it; the test
// function calls verifyFormObject().
void addFormObjectRows(std::initializer_list<std::pair<const char *, const char *>> rows);
void verifyFormObject(QWidget *root);

// The texts a user reads in the form, keyed by object: labels, buttons, check
// boxes, combo entries and the window title.
QMap<QString, QString> shownTexts(QWidget *root);

// Switches the process to German with the host's catalogues and returns the
// shown texts that stayed as they were in English, except the allowed ones
// (texts that read the same in both languages). Switches back afterwards.
QStringList textsLeftInEnglish(QWidget *root, const QStringList &sameInGerman = QStringList());

// Runs the action on the next modal widget once it is shown.
void whenModalShown(const std::function<void(QWidget *)> &action);

#endif // FORMCHECK_H
