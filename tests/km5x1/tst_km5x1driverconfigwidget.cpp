/*
 * Tests the KM5x1 driver's settings page as the driver builds it: the form's objects, texts and
 * look, the values a fresh driver shows, what the page hands back after the user acts, and its
 * German catalogue. Each test runs between startDriver in init and stopDriver in cleanup, and
 * reaches the page through the fixture's page() and child() lookups. Stored settings are read with
 * a scope argument, either the driver-wide scope or the device defaults.
 */
#include "serialtestmain.h"
#include "testpaths.h"

#include <driversettingsfixture.h>

#include <km5x1driver.h>
#include <km5x1driverconfigwidget.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTranslator>
#include <QtTest>

namespace {

// Shorthand for the two scopes every value() lookup below names: settings of the driver itself and
// defaults for its devices.
const auto DriverSettings = RotavisDriverConfig::DriverSettings;
const auto DeviceDefaults = RotavisDriverConfig::DeviceDefaults;

} // namespace

// The KM5x1 driver's settings page: its form and texts, and how it shows and hands back the
// driver's settings.
class tst_KM5x1DriverConfigWidget : public QObject, private DriverSettingsFixture<KM5x1Driver>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formHasItsObjects_data();
    void formHasItsObjects();
    void formHasItsLook();
    void freshDriverHasItsDefaults();
    void pageNeverShownSavesNothingBlank();
    void storedKeepAliveBelowTheRangeShowsAndSavesTheMinimum();
    void onlySelectedPortsStoresNoValue();
    void germanTextsAreTheFamilysOwn_data();
    void germanTextsAreTheFamilysOwn();

private:
    // Reads the settings as the page holds them right now, before anything is saved; page() hands
    // back a plain widget, so it is cast to the KM5x1 widget to reach currentConfig.
    RotavisDriverConfig pageSettings() const
    {
        return static_cast<KM5x1DriverConfigWidget *>(page())->currentConfig();
    }
};

// Every test function gets startDriver here and stopDriver in cleanup, so values one test stores
// or clicks on the page do not carry into the next.
void tst_KM5x1DriverConfigWidget::init()
{
    startDriver();
}

void tst_KM5x1DriverConfigWidget::cleanup()
{
    stopDriver();
}

// Each row names a child of the page, the exact class it must have, and the text it must show; an
// empty text means only presence and class are checked.
void tst_KM5x1DriverConfigWidget::formHasItsObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");

    QTest::newRow("header frame") << "frmConfigurationHeader"
                                  << "QFrame"
                                  << "";
    QTest::newRow("small picture") << "label_34"
                                   << "QLabel"
                                   << "";
    QTest::newRow("title") << "label_16"
                           << "QLabel"
                           << "KM521 Plugin";
    QTest::newRow("picture") << "label_5"
                             << "QLabel"
                             << "";
    QTest::newRow("content frame") << "frmConfigurationContent"
                                   << "QFrame"
                                   << "";
    QTest::newRow("port heading") << "label"
                                  << "QLabel"
                                  << "Serial Port Control";
    // The expected text holds a real line break, so the label must break at exactly that point to
    // match.
    QTest::newRow("port help")
            << "label_7"
            << "QLabel"
            << "The KM521 Plugin will steadily check the selected serial ports if there are any "
               "valid devices connected.\nIf you have fixed peripheral components (e.g. Modem, "
               "etc.) you can exclude the corresponding ports from discovery in order to prevent "
               "these devices from blocking the discovery process.";
    QTest::newRow("note") << "label_9"
                          << "QLabel"
                          << "Note:";
    QTest::newRow("all ports") << "rbConnectOnEveryPort"
                               << "QRadioButton"
                               << "Use all ports, except those selected";
    QTest::newRow("selected ports") << "rbConnectOnNoPort"
                                    << "QRadioButton"
                                    << "Only use selected ports";
    QTest::newRow("port usage") << "btnGrpPortUsage"
                                << "QButtonGroup"
                                << "";
    QTest::newRow("ports") << "listPorts"
                           << "QListWidget"
                           << "";
    QTest::newRow("refresh") << "btnRefreshPortList"
                             << "QPushButton"
                             << "Refresh List";
    QTest::newRow("name heading") << "label_11"
                                  << "QLabel"
                                  << "Default Device Name";
    QTest::newRow("name") << "edtDefaultDeviceName"
                          << "QLineEdit"
                          << "";
    QTest::newRow("autostore heading") << "label_13"
                                       << "QLabel"
                                       << "Default Autostore";
    QTest::newRow("autostore") << "chkDefaultAutostore"
                               << "QCheckBox"
                               << "Enable Autostore";
    QTest::newRow("keep-alive heading") << "label_4"
                                        << "QLabel"
                                        << "Keep Alive";
    QTest::newRow("keep-alive help")
            << "label_8"
            << "QLabel"
            << "The device's connection state is queried repeatedly in this interval.";
    QTest::newRow("keep-alive") << "sbDefaultKeepAlive"
                                << "QSpinBox"
                                << "";
}

void tst_KM5x1DriverConfigWidget::formHasItsObjects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    // The page itself must carry the form's object name before any child is looked for.
    QCOMPARE(page()->objectName(), QStringLiteral("KM5x1DriverCfgWidget"));
    // QObject rather than QWidget, so the button group, which is not a widget, is found too; the
    // search goes through all levels below the page.
    QObject *object = page()->findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    // className is the most derived class, so a subclass of the listed class fails the row.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    // Objects without a text property would give an empty string here, which is why rows for
    // frames, groups and pictures leave the text empty and skip this check.
    if (!text.isEmpty())
        QCOMPARE(object->property("text").toString(), text);
}

void tst_KM5x1DriverConfigWidget::formHasItsLook()
{
    // Size and spin box range are checked as exact values; the range 100 to 1000 is what clamps a
    // stored keep-alive further down.
    QCOMPARE(page()->size(), QSize(768, 956));
    QVERIFY(page()->windowTitle().isEmpty());
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->minimum(), 100);
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->maximum(), 1000);
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->suffix(), QStringLiteral(" ms"));
    // useAll is a dynamic property only the all-ports button carries; on the other button it must
    // be missing, not false.
    QCOMPARE(child<QAbstractButton>("rbConnectOnEveryPort")->property("useAll"), QVariant(true));
    QVERIFY(!child<QAbstractButton>("rbConnectOnNoPort")->property("useAll").isValid());
    // A non-null pixmap shows that the pictures of both header labels were loaded.
    QVERIFY(!child<QLabel>("label_34")->property("pixmap").value<QPixmap>().isNull());
    QVERIFY(!child<QLabel>("label_5")->property("pixmap").value<QPixmap>().isNull());
    QCOMPARE(child<QLabel>("label_16")->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
    const QString header = QStringLiteral(
            "color: rgb(255, 255, 255);\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, "
            "x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, 0));\nborder-radius: "
            "10px;");
    // The four section headings share one style sheet, compared as the whole string with its line
    // breaks.
    for (const char *name : {"label", "label_11", "label_13", "label_4"})
        QCOMPARE(child<QLabel>(name)->styleSheet(), header);
}

void tst_KM5x1DriverConfigWidget::freshDriverHasItsDefaults()
{
    // The stored values are checked before the page is shown, so a wrong default is told apart
    // from a wrong display.
    const RotavisDriverConfig &settings = driver()->config();
    QCOMPARE(settings.value("connectAllPorts", DriverSettings), QVariant(true));
    QCOMPARE(settings.value("deviceName", DeviceDefaults), QVariant("KM521"));
    QCOMPARE(settings.value("autostore", DeviceDefaults), QVariant(true));
    QCOMPARE(settings.value("keepAlive", DeviceDefaults), QVariant(500));

    // Shown first, then each widget is compared with the stored value read above.
    page()->show();
    QVERIFY(child<QAbstractButton>("rbConnectOnEveryPort")->isChecked());
    // The port list depends on the serial ports the machine has; with none, this loop checks
    // nothing, and otherwise every listed port must start unticked.
    for (int i = 0; i < child<QListWidget>("listPorts")->count(); ++i)
        QCOMPARE(child<QListWidget>("listPorts")->item(i)->checkState(), Qt::Unchecked);
    QCOMPARE(child<QLineEdit>("edtDefaultDeviceName")->text(), QStringLiteral("KM521"));
    QVERIFY(child<QCheckBox>("chkDefaultAutostore")->isChecked());
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->value(), 500);
}

void tst_KM5x1DriverConfigWidget::pageNeverShownSavesNothingBlank()
{
    // Every stored value differs from its default, driver-wide values first and device defaults
    // second, so a save from a page that was never shown would show up if it wrote widget values
    // over them.
    checkUnshownPageKeepsSettings({{"connectAllPorts", false}, {"portList", QStringList("cu.kept")}},
                                  {{"deviceName", "Bench"}, {"autostore", false}, {"keepAlive", 300}});
}

void tst_KM5x1DriverConfigWidget::storedKeepAliveBelowTheRangeShowsAndSavesTheMinimum()
{
    // 50 lies below the spin box minimum of 100.
    restart({}, {{"keepAlive", 50}});
    page()->show();
    // QSpinBox clamps the stored 50 to its minimum, so the page shows 100.
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->value(), 100);

    // Called by name through the meta-object system; the stored keep-alive afterwards shows that
    // the clamped 100, not the 50 read in, is what gets written.
    QMetaObject::invokeMethod(driver(), "saveConfiguration");
    QCOMPARE(driver()->config().value("keepAlive", DeviceDefaults), QVariant(100));
}

void tst_KM5x1DriverConfigWidget::onlySelectedPortsStoresNoValue()
{
    page()->show();
    // click() goes through the button group as a user's click would, so the page's own handling of
    // the change runs.
    child<QAbstractButton>("rbConnectOnNoPort")->click();
    const QVariant stored = pageSettings().value("connectAllPorts", DriverSettings);
    // Choosing only selected ports leaves the key without a value rather than storing false; a
    // reader calling toBool on it still gets false, as the next line checks.
    QVERIFY(!stored.isValid());
    QCOMPARE(stored.toBool(), false);
}

// Each row pairs an object of the page with the text it must show once the German catalogue is
// installed; the title reads the same in both languages, and label_10 is checked only here.
void tst_KM5x1DriverConfigWidget::germanTextsAreTheFamilysOwn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");

    QTest::newRow("title") << "label_16"
                           << "KM521 Plugin";
    QTest::newRow("port heading") << "label"
                                  << "Serielle Schnittstelle(n)";
    QTest::newRow("note") << "label_9"
                          << "Hinweis:";
    QTest::newRow("note text")
            << "label_10"
            << "Standardmäßig sucht Rotavis auf allen verfügbaren Anschlüssen nach KM521 "
               "Empfängern.\nHier können Anschlüsse von der Suche ausgeschlossen werden oder die "
               "Suche kann auf einige bestimmte\nAnschlüsse beschränkt werden.";
    QTest::newRow("all ports") << "rbConnectOnEveryPort"
                               << "Verwendet alle Ports, aber nicht die Ausgewählten";
    QTest::newRow("selected ports") << "rbConnectOnNoPort"
                                    << "Verwendet nur die ausgewählten Ports";
    QTest::newRow("refresh") << "btnRefreshPortList"
                             << "Liste aktualisieren";
    QTest::newRow("name heading") << "label_11"
                                  << "Standardbezeichnung";
    QTest::newRow("autostore heading") << "label_13"
                                       << "Automatisches Speichern";
    QTest::newRow("autostore") << "chkDefaultAutostore"
                               << "Automatisches Speichern aktiv";
    QTest::newRow("keep-alive heading") << "label_4"
                                        << "Ping Intervall";
    QTest::newRow("keep-alive help")
            << "label_8"
            << "Bestimmt den Zeitabstand in dem der Verbindungsstatus zum verbundenen Gerät "
               "geprüft wird.";
}

void tst_KM5x1DriverConfigWidget::germanTextsAreTheFamilysOwn()
{
    QFETCH(QString, name);
    QFETCH(QString, german);
    QTranslator catalogue;
    // The catalogue comes from the build; a failed load stops the row before any translator is
    // installed.
    QVERIFY(catalogue.load(buildPath(QStringLiteral(KM5X1_CATALOGUE))));
    // Looked up before the translator is installed, so the same object is watched while its text
    // changes.
    const QObject *widget = page()->findChild<QObject *>(name);
    QCoreApplication::installTranslator(&catalogue);
    // The language change reaches the page through the event loop.
    QTRY_COMPARE(widget->property("text").toString(), german);
    // Taken out again so the next row starts from the English texts and installs the catalogue
    // afresh.
    QCoreApplication::removeTranslator(&catalogue);
}

SERIAL_TEST_MAIN(tst_KM5x1DriverConfigWidget)
#include "tst_km5x1driverconfigwidget.moc"
