#ifndef FORMCHECK_H
#define FORMCHECK_H

#include "preferences.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QWidget;

// Data-driven check of a form's objects: the test's _data() function passes
// one row per object {name, class name} as the form lists it; the test
// function calls verifyFormObject().
void addFormObjectRows(std::initializer_list<std::pair<const char *, const char *>> rows);
void verifyFormObject(QWidget *root);

// The process in German with the host's catalogues (and a plug-in's, by their
// prefixes) while the object lives; the widgets have handled the language
// change when it is built.
class GermanCatalogues
{
public:
    explicit GermanCatalogues(const QStringList &pluginPrefixes = QStringList());
    ~GermanCatalogues();

private:
    Preferences m_preferences;
};

// The texts a user reads in the form, keyed by object: labels, buttons, check
// boxes, combo entries and the window title.
QMap<QString, QString> shownTexts(QWidget *root);

// Switches the process to German with the host's catalogues and returns the
// shown texts that stayed as they were in English, except the allowed ones
// (texts that read the same in both languages). Switches back afterwards.
QStringList textsLeftInEnglish(QWidget *root, const QStringList &sameInGerman = QStringList(),
                               const QStringList &pluginPrefixes = QStringList());

// The same for a widget that sets texts of its own when it is shown, as a
// modal dialog does (no language change reaches it while it is open): builds
// and shows one in English and another one in German.
QStringList textsLeftInEnglish(const std::function<std::unique_ptr<QWidget>()> &create,
                               const QStringList &sameInGerman = QStringList());

// Shows the widget, lets it lay itself out and writes what it shows to the image file.
bool saveScreenshot(QWidget *widget, const QString &path);

// Runs the action on the next modal widget once it is shown.
void whenModalShown(const std::function<void(QWidget *)> &action);
// Closes the next count modal widgets as they are shown, adding their class names to closed.
void closeNextModals(int count, QStringList *closed);

#endif // FORMCHECK_H
