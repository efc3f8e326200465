#ifndef FORMFIXTURE_H
#define FORMFIXTURE_H

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QVariant>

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

// Remembers every lookup and translates nothing.
class RecordingTranslator : public QTranslator
{
public:
    explicit RecordingTranslator(const QTranslator *delegate = nullptr)
        : m_delegate(delegate)
    { }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    mutable QList<QPair<QString, QString>> lookups;      // context, source text
    mutable QList<QPair<QString, QString>> untranslated; // lookups the delegate has no entry for

private:
    const QTranslator *m_delegate;
};

// Wraps every text in markers, so a test sees which texts went through it.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
    static QString marked(const QString &text);
};

#endif // FORMFIXTURE_H
