/*
 * Reads a Qt translation catalogue (.ts XML) into CatalogueMessage values in file order with
 * nested QXmlStreamReader loops: root, then context, then message, then that message's children.
 * The context name read inside each context is copied into every message that follows it. key()
 * turns a message into one line usable as a test row name.
 */
#include "cataloguefile.h"

#include <QFile>
#include <QXmlStreamReader>

QString CatalogueMessage::key() const
{
    return context + QLatin1String(": ")
            + QString(source).replace(QLatin1Char('\n'), QLatin1String("\\n"))
            + (comment.isEmpty() ? QString()
                                 : QLatin1String(" (") + comment + QLatin1Char(')'));
}

QList<CatalogueMessage> readCatalogue(const QString &path, QString *error)
{
    QList<CatalogueMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QLatin1String(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement()) {
        // Skipping the TS start element without skipCurrentElement() lets the next
        // readNextStartElement() step into its children.
        if (xml.name() == QLatin1String("TS"))
            continue;
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
                continue;
            }
            if (xml.name() != QLatin1String("message")) {
                xml.skipCurrentElement();
                continue;
            }
            CatalogueMessage message;
            message.context = context;
            const bool numerus
                    = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // The type attribute must be read before readElementText() or the inner loop
                    // moves the reader past the start element.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (!numerus) {
                        message.translations << xml.readElementText();
                        continue;
                    }
                    // One form for each plural of the language.
                    while (xml.readNextStartElement())
                        message.translations << xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages << message;
        }
    }
    // An XML error still returns the messages read before it; on success error is left as the
    // caller gave it.
    if (xml.hasError())
        *error = path + QLatin1String(": ") + xml.errorString();
    return messages;
}
