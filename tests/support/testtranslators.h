#ifndef TESTTRANSLATORS_H
#define TESTTRANSLATORS_H

#include <QList>
#include <QPair>
#include <QString>
#include <QTranslator>

// Remembers every lookup, and translates through the delegate when it has one.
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

#endif // TESTTRANSLATORS_H
