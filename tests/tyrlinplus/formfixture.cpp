#include "formfixture.h"

#include <QFile>
#include <QTextStream>

QList<QStringList> readFixture(const QString &fileName, int fields, QChar separator)
{
    QList<QStringList> lines;
    QFile file(QStringLiteral(FIXTURES "/") + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList parts;
        int from = 0;
        while (parts.size() < fields - 1) {
            const int at = line.indexOf(separator, from);
            if (at < 0)
                break;
            parts << line.mid(from, at - from);
            from = at + 1;
        }
        parts << line.mid(from);
        lines << parts;
    }
    return lines;
}

QList<FormText> formTexts()
{
    QList<FormText> texts;
    for (const QStringList &line : readFixture(QStringLiteral("fbl50-texts.txt"), 3, '\t')) {
        QString text = line.value(2);
        text.replace(QLatin1String("\\n"), QLatin1String("\n"))
                .replace(QLatin1String("\\t"), QLatin1String("\t"));
        texts << FormText{line.value(0), line.value(1), text};
    }
    return texts;
}

QVariant FormContract::expected() const
{
    if (type == QLatin1String("int"))
        return value.toInt();
    if (type == QLatin1String("uint"))
        return value.toUInt();
    if (type == QLatin1String("number"))
        return value.toDouble();
    if (type == QLatin1String("bool"))
        return value == QLatin1String("true");
    return value;
}

QList<FormContract> formContract()
{
    QList<FormContract> contract;
    for (const QStringList &line : readFixture(QStringLiteral("fbl50-contract.txt"), 4, ' '))
        contract << FormContract{line.value(0), line.value(1), line.value(2), line.value(3)};
    return contract;
}

QList<QPair<QString, QString>> formInventory()
{
    QList<QPair<QString, QString>> inventory;
    for (const QStringList &line : readFixture(QStringLiteral("fbl50-inventory.txt"), 2, ' '))
        inventory << qMakePair(line.value(0), line.value(1));
    return inventory;
}

QString RecordingTranslator::translate(const char *context, const char *sourceText,
                                       const char *disambiguation, int n) const
{
    const auto lookup = qMakePair(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    lookups << lookup;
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
