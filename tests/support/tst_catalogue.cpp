// A library's German catalogue against the library's sources, built once per
// catalogue (see rotavis_add_catalogue_test): every text that lupdate finds in
// the sources and forms now is in the committed catalogue with a finished,
// non-empty translation that keeps the text's place markers, and the
// catalogue holds no text that the sources lost.
#include "cataloguefile.h"
#include "testpaths.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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
    QList<CatalogueMessage> m_committed;
    QList<CatalogueMessage> m_extracted;
};

void tst_Catalogue::initTestCase()
{
    QString error;
    m_committed = readCatalogue(sourcePath(QStringLiteral(CATALOGUE)), &error);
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
                   sourcePath(QStringLiteral(SOURCE_FOLDER)), QStringLiteral("-ts"), extracted});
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
    for (const CatalogueMessage &message : qAsConst(m_committed))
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
    for (const CatalogueMessage &message : qAsConst(m_extracted))
        QTest::newRow(qPrintable(message.key())) << message.key();
}

void tst_Catalogue::sourceTextInCatalogue()
{
    QFETCH(QString, key);
    const bool found = std::any_of(m_committed.cbegin(), m_committed.cend(),
                                   [&key](const CatalogueMessage &message) { return message.key() == key; });
    QVERIFY2(found, "new text: refresh the catalogue with lupdate and translate it");
}

void tst_Catalogue::noTextTheSourcesLost()
{
    QSet<QString> extracted;
    for (const CatalogueMessage &message : qAsConst(m_extracted))
        extracted << message.key();
    QStringList lost;
    for (const CatalogueMessage &message : qAsConst(m_committed)) {
        if (!extracted.contains(message.key()))
            lost << message.key();
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
