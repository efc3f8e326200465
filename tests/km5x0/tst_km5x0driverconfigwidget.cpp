/*
 * Tests the KM5x0 driver's settings page on a driver started fresh before each test and stopped
 * after it, finding widgets by object name. Data-driven rows pin each form object's class and its
 * English and German text, and one fixed test pins sizes, ranges and style sheets. The remaining
 * tests store settings, restart the driver, show the page and compare what the widgets display
 * with what the page hands back, including the port list merged from stored and present ports and
 * the clamped keep-alive value.
 */
#include "serialtestmain.h"
#include "testpaths.h"

#include <driversettingsfixture.h>

#include <km5x0driver.h>
#include <km5x0driverconfigwidget.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Shorthands for the two sections a RotavisDriverConfig value is read from: the port list is read
// from the driver settings and keepAlive from the device defaults.
const auto DriverSettings = RotavisDriverConfig::DriverSettings;
const auto DeviceDefaults = RotavisDriverConfig::DeviceDefaults;

// "name" for a checked row, "(name)" for a disabled one: the list as the user sees it.
QStringList shownPorts(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        QString row = item->text();
        if (item->checkState() == Qt::Checked)
            row += QLatin1String(" [x]");
        if (!(item->flags() & Qt::ItemIsEnabled))
            row = QLatin1Char('(') + row + QLatin1Char(')');
        rows << row;
    }
    return rows;
}

} // namespace

// The KM5x0 driver's settings page: its form and texts in English and German, and how it
// shows and hands back the driver's settings.
class tst_KM5x0DriverConfigWidget : public QObject, private DriverSettingsFixture<KM5x0Driver>
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, then init before and cleanup after every test function, so
    // each test works on its own freshly started driver.
    void initTestCase();
    void init();
    void cleanup();

    void formHasItsObjects_data();
    void formHasItsObjects();
    void formHasItsLook();
    void freshDriverHasItsDefaults();
    void acceptingUnshownKeepsTheSettings();
    void portList_data();
    void portList();
    void keepAliveIsClamped_data();
    void keepAliveIsClamped();
    void onlySelectedPortsStoresAnEmptyValue();

private:
    // Reads the form as it stands, cast to the KM5x0 page type, without saving anything to the
    // driver.
    RotavisDriverConfig pageSettings() const
    {
        return static_cast<KM5x0DriverConfigWidget *>(page())->currentConfig();
    }
    // Holds the present ports named in initTestCase; it lives as long as the test object, so those
    // ports stay present through every test.
    QTemporaryDir m_ports;
};

void tst_KM5x0DriverConfigWidget::initTestCase()
{
    // Two present ports beside the computer's own.
    usePresentPorts(m_ports, {"cu.Present", "cu.other"});
}

void tst_KM5x0DriverConfigWidget::init()
{
    startDriver();
}

void tst_KM5x0DriverConfigWidget::cleanup()
{
    stopDriver();
}

void tst_KM5x0DriverConfigWidget::formHasItsObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // none stays a null QString, which differs from the empty "" expected of label_34 and label_5,
    // the picture labels whose pixmaps formHasItsLook checks.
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
            {"label_16", "QLabel", "KM520 / KM530 Plugin", "KM520 / KM530 Plugin"},
            {"label_5", "QLabel", "", ""},
            {"frmConfigurationContent", "QFrame", none, none},
            {"label", "QLabel", "Serial Port Control", "Serielle Schnittstelle(n)"},
            {"label_7", "QLabel",
             "The KM520 / KM530 Plugin will steadily check the selected serial ports if there are "
             "any valid devices connected.\nIf you have fixed peripheral components (e.g. Modem, "
             "etc.) you can exclude the corresponding ports from discovery in order to prevent "
             "these devices from blocking the discovery process.",
             "Das KM520 / KM530 Plugin sucht fortwährend nach an den seriellen Schnittstellen "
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
    // Each row is named after its object, so a failing row names the widget.
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << row.className << row.english << row.german;
}

// German null: a German text exists but its wording is not pinned here.
void tst_KM5x0DriverConfigWidget::formHasItsObjects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // Every row is looked up under the page's root object KM5x0DriverCfgWidget, with the built
    // path of KM5X0_CATALOGUE passed along for the German column.
    checkFormObject(QStringLiteral("KM5x0DriverCfgWidget"), name, className, english, german,
                    buildPath(QStringLiteral(KM5X0_CATALOGUE)));
}

void tst_KM5x0DriverConfigWidget::formHasItsLook()
{
    QCOMPARE(page()->size(), QSize(768, 956));
    auto *keepAlive = child<QSpinBox>("sbDefaultKeepAlive");
    // These limits are what keepAliveIsClamped relies on: a stored 50 shows as 100 and a stored
    // 5000 as 1000.
    QCOMPARE(keepAlive->minimum(), 100);
    QCOMPARE(keepAlive->maximum(), 1000);
    QCOMPARE(keepAlive->suffix(), QStringLiteral(" ms"));
    QCOMPARE(keepAlive->minimumWidth(), 200);
    QCOMPARE(child<QWidget>("btnRefreshPortList")->minimumWidth(), 200);
    // Only the "every port" button carries a useAll property, set to true; the "selected ports"
    // button has none at all, so the check is for an invalid QVariant rather than false.
    QCOMPARE(child<QAbstractButton>("rbConnectOnEveryPort")->property("useAll"), QVariant(true));
    QVERIFY(!child<QAbstractButton>("rbConnectOnNoPort")->property("useAll").isValid());
    QVERIFY(!child<QLabel>("label_34")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(child<QLabel>("label_34")->maximumSize(), QSize(24, 24));
    QVERIFY(!child<QLabel>("label_5")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(child<QLabel>("label_5")->maximumWidth(), 100);
    QCOMPARE(child<QLabel>("label_16")->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
    QCOMPARE(child<QLabel>("label_16")->property("fontPointSizeIncrement").toInt(), 4);
    QCOMPARE(child<QWidget>("frmConfigurationContent")->styleSheet(),
             QStringLiteral("#frmConfigurationContent\n{\nbackground-color: rgb(224, 224, "
                            "224);\nborder-radius: 10px;\n}"));
    QVERIFY(child<QLabel>("label_9")->font().bold());
}

void tst_KM5x0DriverConfigWidget::freshDriverHasItsDefaults()
{
    checkFreshDefaults(QStringLiteral("KM5x0"));
}

// The host asks every driver to save, also those whose page the user never opened.
void tst_KM5x0DriverConfigWidget::acceptingUnshownKeepsTheSettings()
{
    // The first map goes to the driver settings and the second to the device defaults; "cu.kept"
    // is absent and "CU.other" differs in case from the present "cu.other", so values the list
    // would show another way must still come back as stored.
    checkUnshownPageKeepsSettings(
            {{"connectAllPorts", true}, {"portList", QStringList{"cu.kept", "CU.other"}}},
            {{"deviceName", QString()}, {"autostore", false}, {"keepAlive", 1000}});
}

void tst_KM5x0DriverConfigWidget::portList_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("collected");
    QTest::newRow("nothing stored") << QStringList() << QStringList{"cu.Present", "cu.other"}
                                    << QStringList();
    // Stored cu.gone and cu.other: cu.other is present, so it is ticked in place after cu.Present,
    // while the absent cu.gone is appended disabled but ticked; collecting walks the rows in
    // order, giving cu.other before cu.gone rather than the stored order.
    QTest::newRow("an absent port stays, after the present ones")
            << QStringList{"cu.gone", "cu.other"}
            << QStringList{"cu.Present", "cu.other [x]", "(cu.gone [x])"}
            << QStringList{"cu.other", "cu.gone"};
    // CU.PRESENT matches cu.Present regardless of case, so one row is ticked, no absent row is
    // added and the port is collected in its present spelling.
    QTest::newRow("another letter case ticks the present port once")
            << QStringList{"CU.PRESENT"} << QStringList{"cu.Present [x]", "cu.other"}
            << QStringList{"cu.Present"};
}

void tst_KM5x0DriverConfigWidget::portList()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, collected);
    // The stored list is set before the driver restarts, and the page is shown before the list is
    // read, unlike in acceptingUnshownKeepsTheSettings.
    restart({{"portList", stored}});
    page()->show();
    QStringList rows = shownPorts(child<QListWidget>("listPorts"));
    // The computer's own ports come first; the test's are at the end.
    rows = rows.mid(rows.size() - shown.size());
    QCOMPARE(rows, shown);
    QCOMPARE(pageSettings().value("portList", DriverSettings).toStringList(), collected);
}

void tst_KM5x0DriverConfigWidget::keepAliveIsClamped_data()
{
    // Rows step across the spin box range 100 to 1000: 50 is raised to 100 and 5000 lowered to
    // 1000, while the limits themselves pass unchanged.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("below") << 50 << 100;
    QTest::newRow("lowest") << 100 << 100;
    QTest::newRow("highest") << 1000 << 1000;
    QTest::newRow("above") << 5000 << 1000;
}

void tst_KM5x0DriverConfigWidget::keepAliveIsClamped()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    restart({}, {{"keepAlive", stored}});
    page()->show();
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->value(), shown);
    // Saving goes through the meta-object, so saveConfiguration must be a slot or invokable; the
    // saved keepAlive must be the clamped value, so a stored 5000 comes back as 1000.
    QMetaObject::invokeMethod(driver(), "saveConfiguration");
    QCOMPARE(driver()->config().value("keepAlive", DeviceDefaults), QVariant(shown));
}

void tst_KM5x0DriverConfigWidget::onlySelectedPortsStoresAnEmptyValue()
{
    checkOnlySelectedPortsStoresAnEmptyValue();
}

SERIAL_TEST_MAIN(tst_KM5x0DriverConfigWidget)
#include "tst_km5x0driverconfigwidget.moc"
