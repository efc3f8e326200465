/*
 * RecordingTranslator records each lookup as a context and source-text pair. It also adds the
 * lookup to untranslated when its delegate returns an empty string. MarkingTranslator brackets the
 * source text alone.
 */
#include "testtranslators.h"

QString RecordingTranslator::translate(const char *context, const char *sourceText,
                                       const char *disambiguation, int n) const
{
    const auto lookup = qMakePair(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    lookups << lookup;
    // Without a delegate, the lookup is recorded but never counted as untranslated.
    if (!m_delegate)
        return QString();
    const QString translation = m_delegate->translate(context, sourceText, disambiguation, n);
    if (translation.isEmpty())
        untranslated << lookup;
    return translation;
}

QString MarkingTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    return marked(QString::fromUtf8(sourceText));
}

QString MarkingTranslator::marked(const QString &text)
{
    return QStringLiteral("[[") + text + QStringLiteral("]]");
}
