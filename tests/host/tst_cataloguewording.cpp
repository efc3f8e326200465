// One German wording per English text across the catalogues of the host, the
// widget library, the online-service client, the device framework and every
// device plug-in: a text that reads one way on one page and another way on the
// next, or in one family and another way in the next, is a slip, unless it is
// one of the reviewed differences below.
#include "cataloguefile.h"
#include "testpaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Where a translation is: the catalogue's name and the context.
using Places = QMap<QString, QString>; // place -> German text

struct Difference
{
    QString source;
    // The German text everywhere but at the places below; a null text where the
    // other places only have to agree with each other.
    QString usual;
    QMap<QString, QString> exceptions; // place -> German text
};

// The same German text at each of the places.
QMap<QString, QString> at(const QStringList &places, const QString &german)
{
    QMap<QString, QString> exceptions;
    for (const QString &place : places)
        exceptions.insert(place, german);
    return exceptions;
}

QMap<QString, QString> operator+(QMap<QString, QString> left,
                                 const QMap<QString, QString> &right)
{
    left.insert(right);
    return left;
}

// The KM5x0 unsupported-firmware and recovery pages, whose German is given
// word for word, and the Tyrlin pages built like them, which take it over.
const QStringList RescuePages = {
        QStringLiteral("km5x0/KM5x0CompatibilityWidget"), QStringLiteral("km5x0/KM5x0RecoveryWidget"),
        QStringLiteral("tyrlin/TYCompatibilityWidget"), QStringLiteral("tyrlin/TYRecoveryWidget")};
const QStringList UnsupportedFirmwarePages = {QStringLiteral("km5x0/KM5x0CompatibilityWidget"),
                                              QStringLiteral("tyrlin/TYCompatibilityWidget")};
// The KM5x1 driver settings page, whose German is given word for word, and the
// KM5x0 and Tyrlin pages built like it, which take it over.
const QString KM5x1DriverPage = QStringLiteral("km5x1/KM5x1DriverCfgWidget");
const QStringList ReceiverDriverPages = {KM5x1DriverPage,
                                         QStringLiteral("km5x0/KM5x0DriverCfgWidget"),
                                         QStringLiteral("tyrlin/TyrlinDriverCfgWidget")};
// The KM5x1 FBL 5.0 setup form, whose German is given word for word (and read
// from the form test's fixture), and the KM5x1 FBL 5.0 loading window.
const QString KM5x1Fbl50Form = QStringLiteral("km5x1/KM5x1FBLv50EasySetupWidget");
const QString KM5x1Fbl50Device = QStringLiteral("km5x1/KM5x1FBLv50");

// Reviewed: each exception is a different meaning of the same English text, or
// a German text that the description of a family gives word for word.
QList<Difference> reviewedDifferences()
{
    return {
            // Plexo's confirmation is given word for word.
            {QStringLiteral("Are you sure you want to update this device with the firmware \"%1\"?"),
             QStringLiteral("Möchten Sie dieses Gerät wirklich mit der Firmware \"%1\" aktualisieren?"),
             {{QStringLiteral("plexo/PlexoDeviceView"),
               QStringLiteral("Soll die Firmware \"%1\" wirklich auf das Gerät übertragen werden?")}}},
            {QStringLiteral("Update Confirmation"), QStringLiteral("Update bestätigen"),
             {{QStringLiteral("plexo/PlexoDeviceView"), QStringLiteral("Bestätigung")}}},
            // Plexo's and the KM5x0 unsupported-firmware and recovery pages'
            // overview captions are given word for word.
            {QStringLiteral("Device Overview"), QStringLiteral("Geräteübersicht"),
             at(RescuePages + QStringList(QStringLiteral("plexo/PlexoWidgetClass")),
                QStringLiteral("Geräte Info"))},
            {QStringLiteral("Online Content"), QStringLiteral("Online-Inhalte"),
             at(UnsupportedFirmwarePages + QStringList(QStringLiteral("plexo/PlexoWidgetClass")),
                QStringLiteral("Online Inhalte"))},
            {QStringLiteral("Hardware"), QStringLiteral("Hardware-Version"),
             at(RescuePages + QStringList(QStringLiteral("plexo/PlexoWidgetClass")),
                QStringLiteral("Hardware"))},
            // A kind of online content, not the caption of a version; the KM5x0
            // page's caption stays untranslated.
            {QStringLiteral("Firmware"), QStringLiteral("Firmware-Version"),
             at(UnsupportedFirmwarePages + QStringList(QStringLiteral("dknetclient/DKNetDataListModel")),
                QStringLiteral("Firmware"))},
            {QStringLiteral(" Unsupported Firmware"), QStringLiteral(" Nicht unterstützte Firmware"),
             at(UnsupportedFirmwarePages, QStringLiteral("Nicht unterstützte Firmware"))},
            {QStringLiteral("Device Information"), QStringLiteral("Geräteinformationen"),
             at(RescuePages, QStringLiteral("Geräte Übersicht"))},
            {QStringLiteral("Data Layout"), QStringLiteral("Datenlayout"),
             at(UnsupportedFirmwarePages, QStringLiteral("Daten Version"))},
            {QStringLiteral("Update Firmware"), QStringLiteral("Firmware aktualisieren"),
             at(RescuePages, QStringLiteral("Firmware Update"))},
            {QStringLiteral("File based Update"), QStringLiteral("Aktualisierung aus einer Datei"),
             at(RescuePages, QStringLiteral("Datei basiertes Update"))},
            {QStringLiteral("Update from file..."), QStringLiteral("Aus Datei aktualisieren..."),
             at(RescuePages, QStringLiteral("Update von Datei..."))},
            {QStringLiteral("Since availability of the Online Update functionality, file based "
                            "updates are deprecated.\nIf you, nevertheless, received an update file "
                            "from Zorvan Support, you can upload it to your device using the "
                            "\"Update from file...\" button."),
             QStringLiteral("Seit es die Online-Aktualisierung gibt, sind Aktualisierungen aus "
                            "einer Datei veraltet.\nWenn Sie dennoch vom Zorvan-Support eine "
                            "Update-Datei erhalten haben, können Sie sie mit der Schaltfläche "
                            "\"Aus Datei aktualisieren...\" auf Ihr Gerät laden."),
             at(RescuePages,
                QStringLiteral("Üblicherweise werden Updates direkt über die Online Inhalte "
                               "angeboten und heruntergeladen.\nUnter Umständen gibt der Zorvan "
                               "Support aber auch Update Dateien heraus. Diese Dateien können hier "
                               "eingespielt werden."))},
            // The KM5x1 driver settings page is given word for word.
            {QStringLiteral("Serial Port Control"),
             QStringLiteral("Steuerung der seriellen Schnittstellen"),
             at(ReceiverDriverPages, QStringLiteral("Serielle Schnittstelle(n)"))},
            {QStringLiteral("By default devices are searched on all ports.\nHere you can exclude "
                            "ports or you can restrict device discovery only on several specific "
                            "ports."),
             QStringLiteral("Standardmäßig wird an allen Schnittstellen nach Geräten gesucht.\nHier "
                            "können Sie Schnittstellen ausschließen oder die Gerätesuche auf "
                            "einzelne bestimmte Schnittstellen beschränken."),
             // It names the KM5x1 receivers.
             {{KM5x1DriverPage,
               QStringLiteral("Standardmäßig sucht Rotavis auf allen verfügbaren Anschlüssen nach "
                              "KM521 Empfängern.\nHier können Anschlüsse von der Suche "
                              "ausgeschlossen werden oder die Suche kann auf einige "
                              "bestimmte\nAnschlüsse beschränkt werden.")}}},
            {QStringLiteral("Use all ports, except those selected"),
             QStringLiteral("Alle Schnittstellen außer den gewählten verwenden"),
             at(ReceiverDriverPages,
                QStringLiteral("Verwendet alle Ports, aber nicht die Ausgewählten"))},
            {QStringLiteral("Only use selected ports"),
             QStringLiteral("Nur gewählte Schnittstellen verwenden"),
             at(ReceiverDriverPages, QStringLiteral("Verwendet nur die ausgewählten Ports"))},
            {QStringLiteral("Default Device Name"), QStringLiteral("Standard-Gerätename"),
             at(ReceiverDriverPages, QStringLiteral("Standardbezeichnung"))},
            {QStringLiteral("This will be the initial device name for newly discovered devices."),
             QStringLiteral("Diesen Namen erhalten neu gefundene Geräte zu Beginn."),
             at(ReceiverDriverPages,
                QStringLiteral("Dieser Name wird standardmäßig für neu hinzugefügte Geräte "
                               "vergeben."))},
            {QStringLiteral("Default Autostore"),
             QStringLiteral("Standard für automatisches Speichern"),
             at(ReceiverDriverPages, QStringLiteral("Automatisches Speichern"))},
            // Given with its misspelling, which the Tyrlin page does not take over.
            {QStringLiteral("Define whether newly discovered devices save modified values "
                            "automatically after a short timeout by default.\nYou can change this "
                            "behaviour for each device individually in the device's widget."),
             QStringLiteral("Legen Sie fest, ob neu gefundene Geräte geänderte Werte "
                            "standardmäßig nach kurzer Wartezeit automatisch speichern.\nSie können "
                            "dieses Verhalten für jedes Gerät einzeln in dessen Ansicht ändern."),
             at({KM5x1DriverPage, QStringLiteral("km5x0/KM5x0DriverCfgWidget")},
                QStringLiteral("Bestimmt ob bei neu hinzugefügten Geräten das automatische "
                               "Speichern standarmäßig aktiviert ist.\nDies beeinflusst nicht die "
                               "individuelle Einstellung bereits bekannter Geräte."))},
            {QStringLiteral("Enable Autostore"), QStringLiteral("Automatisches Speichern einschalten"),
             at(ReceiverDriverPages, QStringLiteral("Automatisches Speichern aktiv"))},
            {QStringLiteral("Keep Alive"), QStringLiteral("Verbindungsprüfung"),
             at(ReceiverDriverPages, QStringLiteral("Ping Intervall"))},
            {QStringLiteral("The device's connection state is queried repeatedly in this interval."),
             QStringLiteral("Der Verbindungszustand des Geräts wird in diesem Abstand wiederholt "
                            "abgefragt."),
             at(ReceiverDriverPages,
                QStringLiteral("Bestimmt den Zeitabstand in dem der Verbindungsstatus zum "
                               "verbundenen Gerät geprüft wird."))},
            // The KM5x1 FBL 5.0 loading window is given word for word.
            {QStringLiteral("Collecting Information"), QStringLiteral("Informationen werden gesammelt"),
             {{KM5x1Fbl50Device, QStringLiteral("Information")}}},
            {QStringLiteral("Reading data from device."),
             QStringLiteral("Daten werden vom Gerät gelesen."),
             {{KM5x1Fbl50Device, QStringLiteral("Lese Daten vom Gerät.")}}},
            // The KM5x0 plug-in's German of a range tool tip is given word for word.
            {QStringLiteral("Value: %1 - %2 (default: %3)"),
             QStringLiteral("Wert: %1 - %2 (Vorgabe: %3)"),
             at({QStringLiteral("km5x0/KM5x0_FBL_v3_EasySetupView"),
                 QStringLiteral("km5x0/KM5x0_FBL_v4_EasySetupView"),
                 QStringLiteral("km5x0/KM5x0_FBL_CustomZizezodView")},
                QStringLiteral("Wert: %1 - %2 (Werkseinstellung: %3)"))},
            // A custom setting; the personalisation pages' own picture; a kind
            // of online content.
            {QStringLiteral("Custom"), QStringLiteral("Eigene"),
             at({QStringLiteral("km5x0/KM5x0PersonalizeWidget"),
                 QStringLiteral("km5x1/KM5x1PersonalizeWidget"),
                 QStringLiteral("tyrlin/TYPersonalizeWidget"),
                 QStringLiteral("tyrlinplus/TYPlusPersonalizeWidget")},
                QStringLiteral("Eigenes Bild"))
                     + at({QStringLiteral("dknetclient/DKNetDataListModel")},
                          QStringLiteral("Individuell"))},
            // The feature list names the unit's features as the unit does, like
            // AttitudeControl.
            {QStringLiteral("Governor"), QStringLiteral("Drehzahlregler"),
             at({QStringLiteral("tyrlinplus/TYPlusFBLv40EasySetupView"),
                 QStringLiteral("tyrlinplus/TYPlusFBLv41EasySetupView"),
                 QStringLiteral("tyrlinplus/TYPlusFBLv42EasySetupView"),
                 QStringLiteral("km5x1/KM5x1_FBL_v4_EasySetupView"),
                 QStringLiteral("km5x1/KM5x1_FBL_v42_EasySetupView")},
                QStringLiteral("Governor"))},
            // The action; the user list's column of log-on names.
            {QStringLiteral("Login"), QStringLiteral("Anmelden"),
             {{QStringLiteral("dknetclient/DKNetUserList"), QStringLiteral("Anmeldename")}}},
    };
}

// The German the KM5x1 FBL 5.0 form is given, as its form test holds it: the
// translated texts and those that stay English.
QMap<QString, QString> givenKM5x1Fbl50German(QString *error)
{
    QFile file(sourcePath(QStringLiteral(KM5X1_FBL50_TEXTS)));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.fileName() + QLatin1String(": ") + file.errorString();
        return {};
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QMap<QString, QString> german;
    const QJsonArray translated = root.value(QLatin1String("german")).toArray();
    for (const QJsonValue &text : translated) {
        german.insert(text[QLatin1String("source")].toString(),
                      text[QLatin1String("translation")].toString());
    }
    const QJsonArray untranslated = root.value(QLatin1String("untranslated")).toArray();
    for (const QJsonValue &text : untranslated)
        german.insert(text.toString(), text.toString());
    if (german.isEmpty())
        *error = file.fileName() + QLatin1String(": no German texts");
    return german;
}

// Rich text with its tags reduced to their lower-case names, so that links to
// other pages ("<a href=\"custom...\">Custom</A>") compare by what they show.
QString withPlainTags(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)[^>]*>"));
    QString plain;
    int from = 0;
    QRegularExpressionMatchIterator tags = tag.globalMatch(text);
    while (tags.hasNext()) {
        const QRegularExpressionMatch match = tags.next();
        plain += text.midRef(from, match.capturedStart() - from) + QLatin1Char('<')
                + match.capturedRef(1) + match.captured(2).toLower() + QLatin1Char('>');
        from = match.capturedEnd();
    }
    return plain + text.midRef(from);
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
    void addTranslation(const QString &text, const QString &place, const QString &german);

    // English text (with its disambiguation) -> where it is translated how.
    QMap<QString, Places> m_translations;
    QMap<QString, Difference> m_reviewed;
};

void tst_CatalogueWording::addTranslation(const QString &text, const QString &place,
                                          const QString &german)
{
    Places &places = m_translations[text];
    const auto found = places.constFind(place);
    // Two links of one page that read differently show as one place with both.
    if (found == places.cend())
        places.insert(place, german);
    else if (*found != german)
        places.insert(place, *found + QLatin1String(" | ") + german);
}

void tst_CatalogueWording::initTestCase()
{
    const QStringList catalogues = QStringLiteral(CATALOGUES).split(QLatin1Char('|'));
    QCOMPARE(catalogues.size(), 9);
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
            const QString place = name + QLatin1Char('/') + message.context;
            const QString german = message.translations.join(QLatin1Char('|'));
            addTranslation(text, place, german);
            if (withPlainTags(text) != text)
                addTranslation(withPlainTags(text), place, withPlainTags(german));
        }
    }

    for (const Difference &difference : reviewedDifferences())
        m_reviewed.insert(difference.source, difference);
    QString error;
    const QMap<QString, QString> given = givenKM5x1Fbl50German(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        Difference &difference = m_reviewed[it.key()];
        difference.source = it.key();
        difference.exceptions.insert(KM5x1Fbl50Form, it.value());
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
    for (const Difference &difference : qAsConst(m_reviewed)) {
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
    const auto difference = m_reviewed.constFind(source);
    QVERIFY2(difference != m_reviewed.cend(),
             qPrintable(QLatin1String("different German texts:\n") + lines(found)));

    // Where no usual text is reviewed, the places not listed agree among themselves.
    QString usual = difference->usual;
    if (usual.isNull()) {
        Places others = found;
        for (auto it = difference->exceptions.cbegin(); it != difference->exceptions.cend(); ++it)
            others.remove(it.key());
        if (!others.isEmpty())
            usual = others.first();
    }
    Places expected;
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        expected.insert(it.key(), difference->exceptions.value(it.key(), usual));
    for (auto it = difference->exceptions.cbegin(); it != difference->exceptions.cend(); ++it)
        expected.insert(it.key(), it.value());
    QVERIFY2(found == expected,
             qPrintable(QLatin1String("found:\n") + lines(found) + QLatin1String("\nreviewed:\n")
                        + lines(expected)));
}

QTEST_GUILESS_MAIN(tst_CatalogueWording)
#include "tst_cataloguewording.moc"
