/*
 * Runs the Tyrlin driver's settings page through a shared fixture, with a fresh driver for each
 * test function: init starts it and cleanup stops it, while initTestCase sets up the present ports
 * once for the whole run. The form rows pair each object name with its class and its English and
 * German texts. The look test pins sizes, ranges, properties and style sheets read from the live
 * page. The remaining tests restart the driver with stored values and read them back off the
 * widgets, or hand the store-and-accept checks to the fixture.
 */
#include "serialtestmain.h"
#include "testpaths.h"

#include <driversettingsfixture.h>

#include <driverconfigurationwidget.h>
#include <tyrlindriver.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The exact header style text. The four section labels carry it as it stands, and the header frame
// carries it wrapped in a .QFrame block. Any change to its spacing or line breaks therefore fails
// both comparisons in formHasItsLook.
const QString GreyFade = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(192, "
        "192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;");

} // namespace

// The Tyrlin driver's settings page: its form and texts in English and German, and how it
// shows and hands back the driver's settings. The port list's rules are the families' shared
// page logic, tested with it.
class tst_TyrlinDriverConfigWidget : public QObject,
                                     private DriverSettingsFixture<TyrlinDriver>
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formHasItsObjects_data();
    void formHasItsObjects();
    void formHasItsLook();
    void freshDriverHasItsDefaults();
    void storedSettingsAreShown();
    void acceptingUnshownKeepsTheSettings();
    void onlySelectedPortsStoresAnEmptyValue();

private:
    // Folder handed to usePresentPorts once in initTestCase. As a member, it lives as long as the
    // test object and so outlasts every test function.
    QTemporaryDir m_ports;
};

void tst_TyrlinDriverConfigWidget::initTestCase()
{
    // Only cu.Present is made present. The port list stored in acceptingUnshownKeepsTheSettings
    // names other ports, so those cannot come from what the page found.
    usePresentPorts(m_ports, {"cu.Present"});
}

void tst_TyrlinDriverConfigWidget::init()
{
    // Qt Test calls init and cleanup around each test function and each of its data rows, so
    // settings from one row never reach the next.
    startDriver();
}

void tst_TyrlinDriverConfigWidget::cleanup()
{
    stopDriver();
}

void tst_TyrlinDriverConfigWidget::formHasItsObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // A null QString, unlike the empty text given to label_34 and label_5, which show only a
    // pixmap. checkFormObject receives the null and the empty case as different values.
    const QString none;
    const struct
    {
        const char *name;
        const char *className;
        QString english;
        QString german;
    } rows[] = {
            {"frmConfigurationHeader", "QFrame", none, none},
            {"label_34", "QLabel", "", ""},
            {"label_16", "QLabel", "Tyrlin Plugin", "Tyrlin Plugin"},
            {"label_5", "QLabel", "", ""},
            {"frmConfigurationContent", "QFrame", none, none},
            {"label", "QLabel", "Serial Port Control", "Serielle Schnittstelle(n)"},
            {"label_7", "QLabel",
             "The TYRLIN Plugin will steadily check the selected serial ports if there are any "
             "valid devices connected.\nIf you have fixed peripheral components (e.g. Modem, "
             "etc.) you can exclude the corresponding ports from discovery in order to prevent "
             "these devices from blocking the discovery process.",
             "Das TYRLIN Plugin sucht fortwährend nach an den seriellen Schnittstellen "
             "angeschlossenen Geräten.\nFest angeschlossene Peripheriegeräte (z. B. Modem) können "
             "von der Suche ausgeschlossen werden, damit sie die Suche nicht blockieren."},
            {"label_9", "QLabel", "Note:", "Hinweis:"},
            {"label_10", "QLabel",
             "By default devices are searched on all ports.\nHere you can exclude ports or you can "
             "restrict device discovery only on several specific ports.",
             none},
            {"rbConnectOnEveryPort", "QRadioButton", "Use all ports, except those selected",
             "Verwendet alle Ports, aber nicht die Ausgewählten"},
            {"rbConnectOnNoPort", "QRadioButton", "Only use selected ports",
             "Verwendet nur die ausgewählten Ports"},
            {"btnGrpPortUsage", "QButtonGroup", none, none},
            {"listPorts", "QListWidget", none, none},
            {"btnRefreshPortList", "QPushButton", "Refresh List", "Liste aktualisieren"},
            {"label_11", "QLabel", "Default Device Name", "Standardbezeichnung"},
            {"label_12", "QLabel",
             "This will be the initial device name for newly discovered devices.",
             "Dieser Name wird standardmäßig für neu hinzugefügte Geräte vergeben."},
            {"edtDefaultDeviceName", "QLineEdit", none, none},
            {"label_13", "QLabel", "Default Autostore", "Automatisches Speichern"},
            {"label_14", "QLabel",
             "Define whether newly discovered devices save modified values automatically after a "
             "short timeout by default.\nYou can change this behaviour for each device "
             "individually in the device's widget.",
             none},
            {"chkDefaultAutostore", "QCheckBox", "Enable Autostore",
             "Automatisches Speichern aktiv"},
            {"label_4", "QLabel", "Keep Alive", "Ping Intervall"},
            {"label_8", "QLabel",
             "The device's connection state is queried repeatedly in this interval.",
             "Bestimmt den Zeitabstand in dem der Verbindungsstatus zum verbundenen Gerät "
             "geprüft wird."},
            {"sbDefaultKeepAlive", "QSpinBox", none, none},
    };
    // Each row is tagged with its object name, so a failing row names its widget, and the names
    // must stay unique.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << row.className << row.english << row.german;
}

// German null: a German text exists but its wording is not pinned here.
void tst_TyrlinDriverConfigWidget::formHasItsObjects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // The German column is checked against the catalogue at TYRLIN_CATALOGUE under the build path.
    checkFormObject(QStringLiteral("TyrlinDriverCfgWidget"), name, className, english, german,
                    buildPath(QStringLiteral(TYRLIN_CATALOGUE)));
}

void tst_TyrlinDriverConfigWidget::formHasItsLook()
{
    // The page is read without being shown, so this is the size the form itself gives it.
    QCOMPARE(page()->size(), QSize(768, 956));
    auto *keepAlive = child<QSpinBox>("sbDefaultKeepAlive");
    // The keep-alive box accepts 100 to 1000 and shows the value in milliseconds. The 250 in
    // storedSettingsAreShown and the kept 1000 both fall inside this range.
    QCOMPARE(keepAlive->minimum(), 100);
    QCOMPARE(keepAlive->maximum(), 1000);
    QCOMPARE(keepAlive->suffix(), QStringLiteral(" ms"));
    // Only rbConnectOnEveryPort carries useAll, set to true. On rbConnectOnNoPort the property is
    // absent rather than false.
    QCOMPARE(child<QAbstractButton>("rbConnectOnEveryPort")->property("useAll"), QVariant(true));
    QVERIFY(!child<QAbstractButton>("rbConnectOnNoPort")->property("useAll").isValid());
    QVERIFY(!child<QLabel>("label_34")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!child<QLabel>("label_5")->pixmap(Qt::ReturnByValue).isNull());
    // label_5 is capped at 100 pixels wide, while label_16 carries no style sheet of its own.
    QCOMPARE(child<QLabel>("label_5")->maximumWidth(), 100);
    QVERIFY(child<QLabel>("label_16")->styleSheet().isEmpty());
    QCOMPARE(child<QWidget>("frmConfigurationHeader")->styleSheet(),
             QStringLiteral(".QFrame\n{\n") + GreyFade + QStringLiteral("\n}\n"));
    for (const char *header : {"label", "label_11", "label_13", "label_4"})
        QCOMPARE(child<QLabel>(header)->styleSheet(), GreyFade);
    QCOMPARE(child<QWidget>("frmConfigurationContent")->styleSheet(),
             QStringLiteral("#frmConfigurationContent\n{\nbackground-color: rgb(224, 224, "
                            "224);\nborder-radius: 10px;\n}"));
}

void tst_TyrlinDriverConfigWidget::freshDriverHasItsDefaults()
{
    checkFreshDefaults(QStringLiteral("Tyrlin"));
}

void tst_TyrlinDriverConfigWidget::storedSettingsAreShown()
{
    // The first map holds the port setting and the second the device defaults. connectAllPorts
    // false must leave rbConnectOnNoPort checked.
    restart({{"connectAllPorts", false}},
            {{"deviceName", QStringLiteral("Heli 1")}, {"autostore", false}, {"keepAlive", 250}});
    // The values are read only after the page is shown, as a user would see them.
    page()->show();
    QVERIFY(child<QAbstractButton>("rbConnectOnNoPort")->isChecked());
    QCOMPARE(child<QLineEdit>("edtDefaultDeviceName")->text(), QStringLiteral("Heli 1"));
    QVERIFY(!child<QCheckBox>("chkDefaultAutostore")->isChecked());
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->value(), 250);
}

// The host asks every driver to save, also those whose page the user never opened.
void tst_TyrlinDriverConfigWidget::acceptingUnshownKeepsTheSettings()
{
    // The kept values mix a null device name, autostore off and a keep-alive of 1000, the spin
    // box's maximum. The two port names match neither cu.Present nor each other's letter case.
    checkUnshownPageKeepsSettings(
            {{"connectAllPorts", true}, {"portList", QStringList{"cu.kept", "CU.other"}}},
            {{"deviceName", QString()}, {"autostore", false}, {"keepAlive", 1000}});
}

void tst_TyrlinDriverConfigWidget::onlySelectedPortsStoresAnEmptyValue()
{
    checkOnlySelectedPortsStoresAnEmptyValue();
}

SERIAL_TEST_MAIN(tst_TyrlinDriverConfigWidget)
#include "tst_tyrlindriverconfigwidget.moc"
