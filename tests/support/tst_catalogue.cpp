// A library's German catalogue against the library's sources, built once per
// catalogue (see rotavis_add_catalogue_test): every text that lupdate finds in
// the sources and forms now is in the committed catalogue with a finished,
// non-empty translation that keeps the text's place markers, and the
// catalogue holds no text that the sources lost.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString type;
    QStringList translations;

    // One line, also as the name of a test row.
    QString key() const
    {
        return context + QLatin1String(": ")
                + QString(source).replace(QLatin1Char('\n'), QLatin1String("\\n"))
                + (comment.isEmpty() ? QString()
                                     : QLatin1String(" (") + comment + QLatin1Char(')'));
    }
};

QList<Message> readCatalogue(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QLatin1String(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement()) {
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
            Message message;
            message.context = context;
            const bool numerus
                    = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("comment")) {
                    message.comment = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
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
    if (xml.hasError())
        *error = path + QLatin1String(": ") + xml.errorString();
    return messages;
}

QSet<QString> placeMarkers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(L?\\d+|n)"));
    QSet<QString> markers;
    auto it = marker.globalMatch(text);
    while (it.hasNext())
        markers << it.next().captured();
    return markers;
}

} // namespace

class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void finishedTranslation_data();
    void finishedTranslation();
    void sourceTextInCatalogue_data();
    void sourceTextInCatalogue();
    void noTextTheSourcesLost();

private:
    QList<Message> m_committed;
    QList<Message> m_extracted;
};

void tst_Catalogue::initTestCase()
{
    QString error;
    m_committed = readCatalogue(QStringLiteral(CATALOGUE), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!m_committed.isEmpty());

    // What lupdate extracts now, into a fresh catalogue of the same language.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString extracted = folder.filePath(QFileInfo(QStringLiteral(CATALOGUE)).fileName());
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lupdate.start(QStringLiteral(LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(SOURCE_FOLDER), QStringLiteral("-ts"), extracted});
    QVERIFY(lupdate.waitForFinished(20000));
    QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lupdate.exitCode(), 0);
    m_extracted = readCatalogue(extracted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!m_extracted.isEmpty());
}

void tst_Catalogue::finishedTranslation_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("translations");
    for (const Message &message : qAsConst(m_committed))
        QTest::newRow(qPrintable(message.key()))
                << message.source << message.type << message.translations;
}

void tst_Catalogue::finishedTranslation()
{
    QFETCH(QString, source);
    QFETCH(QString, type);
    QFETCH(QStringList, translations);
    // No "unfinished", and no "vanished" or "obsolete" left behind.
    QVERIFY2(type.isEmpty(), qPrintable(type));
    for (const QString &translation : qAsConst(translations)) {
        QVERIFY(!translation.isEmpty());
        QCOMPARE(placeMarkers(translation), placeMarkers(source));
    }
}

void tst_Catalogue::sourceTextInCatalogue_data()
{
    QTest::addColumn<QString>("key");
    for (const Message &message : qAsConst(m_extracted))
        QTest::newRow(qPrintable(message.key())) << message.key();
}

void tst_Catalogue::sourceTextInCatalogue()
{
    QFETCH(QString, key);
    const bool found = std::any_of(m_committed.cbegin(), m_committed.cend(),
                                   [&key](const Message &message) { return message.key() == key; });
    QVERIFY2(found, "new text: refresh the catalogue with lupdate and translate it");
}

void tst_Catalogue::noTextTheSourcesLost()
{
    QSet<QString> extracted;
    for (const Message &message : qAsConst(m_extracted))
        extracted << message.key();
    QStringList lost;
    for (const Message &message : qAsConst(m_committed)) {
        if (!extracted.contains(message.key()))
            lost << message.key();
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
