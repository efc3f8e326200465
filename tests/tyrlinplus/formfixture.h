#ifndef FORMFIXTURE_H
#define FORMFIXTURE_H

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>

#include <testtranslators.h>

#include <functional>

class QObject;
class QWidget;

// The hand-made tables of tests/tyrlinplus/fixtures/: every line but blank
// ones and "#" comments, split into at most `fields` fields.
QList<QStringList> readFixture(const QString &fileName, int fields, QChar separator);

struct FormText
{
    QString object;
    QString property; // "text", "toolTip", "title" (the object's tab) or a property name
    QString text;
};
QList<FormText> formTexts();

struct FormContract
{
    QString object;
    QString property;
    // "int", "uint", "bool", "string", "number" (a declared property's own
    // numeric type) or "path" (the resource a picture label shows)
    QString type;
    QString value;
    QVariant expected() const;
};
QList<FormContract> formContract();

Q_DECLARE_METATYPE(FormText)
Q_DECLARE_METATYPE(FormContract)

// Object name and class of every named object of the form.
QList<QPair<QString, QString>> formInventory();

// Checks of the easy-setup forms against their hand-made tables.
namespace FormCheck {

// Tables that describe several generations of a form: a line's "forms" field
// names one generation ("41") or the token that stands for all of them ("4x").
struct FixtureForms
{
    QString form;
    QString all;
    bool matches(const QString &field) const { return field == form || field == all; }
};

// "name{2..5}" stands for name2 to name5.
QStringList expandedNames(const QString &pattern);

// Why a button group of the page differs from its expected members ("name{2..5}"
// patterns, in the order they were added): missing, other members, ids not -2, -3, ...
// in that order, a member checked, or not exclusive; empty when it holds.
QString buttonGroupFault(const QWidget *page, const QString &name, const QStringList &patterns);

// Lines "key forms name..." of a fixture, for one form: (key, name) pairs.
QList<QPair<QString, QString>> namesByKey(const QString &fixture, const FixtureForms &forms);

// The objects the set-up made: named, neither the toolkit's own parts nor
// inside the outside widgets (online content, restore-point list).
QList<QObject *> formObjects(QWidget *form);
QObject *formObject(QWidget *form, const QString &name);

// A text property of a form object, or with "title" the tab title of a page.
QString shownText(QWidget *form, const QString &object, const QString &property);

// "object property" of every text the form shows that carries the marks of
// MarkingTranslator ("page title" for a tab title).
QSet<QString> markedTexts(QWidget *form);

// The objects of a form against a "class forms name..." inventory: "name missing",
// "name is Class" and, unless it is a layout and layouts may go unlisted,
// "name not expected".
QStringList inventoryFaults(QWidget *form, const QString &fixture, const FixtureForms &forms,
                            bool unlistedLayouts = false);

// Why a form object's property differs from its contract entry; empty when it holds.
QString contractFault(QWidget *form, const FormContract &entry);

// Data rows "form object property" for the generations of a fixture of
// "forms object property type value" lines (contract) or "forms<TAB>object<TAB>
// property<TAB>text" lines (texts); columns "form" and "entry".
void addContractRows(const QString &fixture, const QStringList &forms, const QString &all);
void addTextRows(const QString &fixture, const QStringList &forms, const QString &all);

// The texts a MarkingTranslator marked against the "property forms object..." list
// of those that go through it: "not translated: ..." and "translated: ..." where
// they differ.
QStringList markFaults(QWidget *form, const QString &fixture, const FixtureForms &forms);

// Whether two files hold the same bytes; false when either cannot be read.
bool sameBytes(const QString &first, const QString &second);

// The forms that a generator script of the folder (given the folder to write into) writes
// otherwise than they are committed there.
QStringList regeneratedFormsDiffering(const QString &folder, const QStringList &files,
                                      const QString &script
                                      = QStringLiteral("formgen/generate.py"));

// The texts of the context that building a form looks up and the German catalogue
// (its .qm file) does not translate; the outside widgets' texts are in their own
// catalogues.
QStringList untranslatedTexts(const QString &catalogue, const QString &context,
                              const std::function<void()> &build);

QStringList contextsOf(const QList<QPair<QString, QString>> &lookups);

} // namespace FormCheck

#endif // FORMFIXTURE_H
