// One German wording per English text across the catalogues of the host, the
// widget library, the online-service client, the device framework and the
// plug-ins: a text that reads one way on one page and another way on the next
// is a slip, unless it is one of the reviewed differences below.
#include "cataloguefile.h"
#include "testpaths.h"

#include <QMap>
#include <QtTest>

namespace {

// Where a translation is: the catalogue's name and the context.
using Places = QMap<QString, QString>; // place -> German text

struct Difference
{
    QString source;
    // The German text everywhere but at the places below.
    QString usual;
    QMap<QString, QString> exceptions; // place -> German text
};

// Reviewed: each exception is a different meaning of the same English text, or
// a German text that the description of that family gives word for word.
const QList<Difference> &reviewedDifferences()
{
    static const QList<Difference> differences = {
            // Plexo's confirmation is given word for word.
            {QStringLiteral("Are you sure you want to update this device with the firmware \"%1\"?"),
             QStringLiteral("Möchten Sie dieses Gerät wirklich mit der Firmware \"%1\" aktualisieren?"),
             {{QStringLiteral("plexo/PlexoDeviceView"),
               QStringLiteral("Soll die Firmware \"%1\" wirklich auf das Gerät übertragen werden?")}}},
            {QStringLiteral("Update Confirmation"), QStringLiteral("Update bestätigen"),
             {{QStringLiteral("plexo/PlexoDeviceView"), QStringLiteral("Bestätigung")}}},
            // Plexo's overview captions are given word for word.
            {QStringLiteral("Device Overview"), QStringLiteral("Geräteübersicht"),
             {{QStringLiteral("plexo/PlexoWidgetClass"), QStringLiteral("Geräte Info")}}},
            {QStringLiteral("Online Content"), QStringLiteral("Online-Inhalte"),
             {{QStringLiteral("plexo/PlexoWidgetClass"), QStringLiteral("Online Inhalte")}}},
            {QStringLiteral("Hardware"), QStringLiteral("Hardware-Version"),
             {{QStringLiteral("plexo/PlexoWidgetClass"), QStringLiteral("Hardware")}}},
            // A kind of online content, not the caption of a version.
            {QStringLiteral("Firmware"), QStringLiteral("Firmware-Version"),
             {{QStringLiteral("dknetclient/DKNetDataListModel"), QStringLiteral("Firmware")}}},
            // A custom setting; the personalisation page's own picture; a kind
            // of online content.
            {QStringLiteral("Custom"), QStringLiteral("Eigene"),
             {{QStringLiteral("tyrlinplus/TYPlusPersonalizeWidget"), QStringLiteral("Eigenes Bild")},
              {QStringLiteral("dknetclient/DKNetDataListModel"), QStringLiteral("Individuell")}}},
            // The feature list names the unit's features as the unit does, like
            // AttitudeControl.
            {QStringLiteral("Governor"), QStringLiteral("Drehzahlregler"),
             {{QStringLiteral("tyrlinplus/TYPlusFBLv40EasySetupView"), QStringLiteral("Governor")},
              {QStringLiteral("tyrlinplus/TYPlusFBLv41EasySetupView"), QStringLiteral("Governor")},
              {QStringLiteral("tyrlinplus/TYPlusFBLv42EasySetupView"), QStringLiteral("Governor")}}},
            // The action; the user list's column of log-on names.
            {QStringLiteral("Login"), QStringLiteral("Anmelden"),
             {{QStringLiteral("dknetclient/DKNetUserList"), QStringLiteral("Anmeldename")}}},
    };
    return differences;
}

const Difference *reviewed(const QString &source)
{
    for (const Difference &difference : reviewedDifferences()) {
        if (difference.source == source)
            return &difference;
    }
    return nullptr;
}

QString lines(const Places &places)
{
    QStringList text;
    for (auto it = places.cbegin(); it != places.cend(); ++it)
        text << QLatin1String("  ") + it.key() + QLatin1String(": ") + it.value();
    return text.join(QLatin1Char('\n'));
}

} // namespace

class tst_CatalogueWording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneWordingPerText_data();
    void oneWordingPerText();

private:
    // English text (with its disambiguation) -> where it is translated how.
    QMap<QString, Places> m_translations;
};

void tst_CatalogueWording::initTestCase()
{
    const QStringList catalogues = QStringLiteral(CATALOGUES).split(QLatin1Char('|'));
    QCOMPARE(catalogues.size(), 6);
    for (const QString &path : catalogues) {
        QString error;
        const QList<CatalogueMessage> messages = readCatalogue(sourcePath(path), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(!messages.isEmpty(), qPrintable(path));
        const QString name = QFileInfo(path).baseName().remove(QLatin1String("_de"));
        for (const CatalogueMessage &message : messages) {
            if (message.type == QLatin1String("obsolete")
                || message.type == QLatin1String("vanished"))
                continue;
            const QString text = message.comment.isEmpty()
                    ? message.source
                    : message.source + QLatin1String(" (") + message.comment + QLatin1Char(')');
            m_translations[text].insert(name + QLatin1Char('/') + message.context,
                                        message.translations.join(QLatin1Char('|')));
        }
    }
}

void tst_CatalogueWording::oneWordingPerText_data()
{
    QTest::addColumn<QString>("source");
    QStringList rows;
    for (auto it = m_translations.cbegin(); it != m_translations.cend(); ++it) {
        const QList<QString> german = it.value().values();
        if (std::any_of(german.cbegin(), german.cend(),
                        [&german](const QString &text) { return text != german.first(); }))
            rows << it.key();
    }
    for (const Difference &difference : reviewedDifferences()) {
        if (!rows.contains(difference.source))
            rows << difference.source;
    }
    for (const QString &source : qAsConst(rows))
        QTest::newRow(qPrintable(QString(source).replace(QLatin1Char('\n'), QLatin1String("\\n"))))
                << source;
}

void tst_CatalogueWording::oneWordingPerText()
{
    QFETCH(QString, source);
    const Places found = m_translations.value(source);
    const Difference *difference = reviewed(source);
    QVERIFY2(difference, qPrintable(QLatin1String("different German texts:\n") + lines(found)));

    Places expected;
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        expected.insert(it.key(), difference->exceptions.value(it.key(), difference->usual));
    for (auto it = difference->exceptions.cbegin(); it != difference->exceptions.cend(); ++it)
        expected.insert(it.key(), it.value());
    QVERIFY2(found == expected,
             qPrintable(QLatin1String("found:\n") + lines(found) + QLatin1String("\nreviewed:\n")
                        + lines(expected)));
}

QTEST_GUILESS_MAIN(tst_CatalogueWording)
#include "tst_cataloguewording.moc"
