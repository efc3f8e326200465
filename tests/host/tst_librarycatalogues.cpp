/*
 * Checks that the widget library and the online-service client show German texts once the host's
 * catalogues are switched to German. createWidget turns a class name from a data row into a fresh
 * widget. Each row is then checked in one of two ways: every shown text must differ from its
 * English, apart from listed exceptions, or one named object must show a given German text.
 */
#include "formcheck.h"
#include "hosttest.h"
#include "logondialog.h"
#include "restorepointlistwidget.h"
#include "zvinterfaceselector.h"

#include <QMap>

#include <memory>

// The widget library and the online-service client switched to German
// through the host's translator prefixes, as the program switches them.
class tst_LibraryCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyShownTextGerman_data();
    void everyShownTextGerman();
    void germanTexts_data();
    void germanTexts();
};

namespace {

// Builds a new widget for each call, so every check starts from a fresh, unshown instance. Unknown
// names give nullptr.
std::unique_ptr<QWidget> createWidget(const QString &className)
{
    if (className == QLatin1String("RestorePointListWidget"))
        return std::make_unique<RestorePointListWidget>();
    if (className == QLatin1String("ZVInterfaceSelector"))
        return std::make_unique<ZVInterfaceSelector>(
                [] { return QList<ZVInterfaceSelector::PortInfo>(); });
    if (className == QLatin1String("LogonDialog"))
        return std::make_unique<LogonDialog>(QStringLiteral("catalogue test"));
    return nullptr;
}

} // namespace

void tst_LibraryCatalogues::everyShownTextGerman_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("sameInGerman");
    QTest::newRow("restore-point list")
            << QStringLiteral("RestorePointListWidget") << QStringList();
    QTest::newRow("interface selector") << QStringLiteral("ZVInterfaceSelector") << QStringList();
    // These three texts read the same in German and are excused from the English check.
    QTest::newRow("log-on dialog")
            << QStringLiteral("LogonDialog")
            << QStringList({QStringLiteral("Client:"), QStringLiteral("Server:"),
                            QStringLiteral("0.0.0")});
}

void tst_LibraryCatalogues::everyShownTextGerman()
{
    QFETCH(QString, className);
    QFETCH(QStringList, sameInGerman);
    // A factory is passed rather than a widget, so textsLeftInEnglish builds the widget itself
    // each time it needs one.
    const QStringList left
            = textsLeftInEnglish([&className] { return createWidget(className); }, sameInGerman);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String("\n"))));
}

void tst_LibraryCatalogues::germanTexts_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("german");
    QTest::newRow("restore-point filter")
            << QStringLiteral("RestorePointListWidget") << QStringLiteral("cmbFilter#1")
            << QStringLiteral("Wiederherstellungspunkte dieses Geräts");
    QTest::newRow("interface connect")
            << QStringLiteral("ZVInterfaceSelector") << QStringLiteral("btnConnect")
            << QStringLiteral("Verbinden");
    QTest::newRow("log-on title") << QStringLiteral("LogonDialog") << QStringLiteral("windowTitle")
                                  << QStringLiteral("Quenlor Network Anmeldung");
    QTest::newRow("log-on button") << QStringLiteral("LogonDialog") << QStringLiteral("btnLogin")
                                   << QStringLiteral("Anmelden");
    QTest::newRow("log-on user name") << QStringLiteral("LogonDialog") << QStringLiteral("label_5")
                                      << QStringLiteral("Anmeldename");
    QTest::newRow("new account user name")
            << QStringLiteral("LogonDialog") << QStringLiteral("label_15")
            << QStringLiteral("Anmeldename");
}

void tst_LibraryCatalogues::germanTexts()
{
    QFETCH(QString, className);
    QFETCH(QString, object);
    QFETCH(QString, german);
    // Built before the German catalogues are installed. The compared text is the one shown once
    // they are in place.
    const std::unique_ptr<QWidget> widget = createWidget(className);
    // Fails the row if the class name is not one that createWidget knows.
    QVERIFY(widget);
    // The German catalogues stay installed only while this object lives, that is, to the end of
    // the test.
    const GermanCatalogues catalogues;
    QCOMPARE(shownTexts(widget.get()).value(object), german);
}

HOST_TEST_MAIN(tst_LibraryCatalogues)
#include "tst_librarycatalogues.moc"
