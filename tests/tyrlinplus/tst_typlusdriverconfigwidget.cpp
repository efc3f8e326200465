/*
 * Tests the Tyrlin Plus driver's settings page through DriverSettingsFixture<TYPlusDriver>, whose
 * startDriver, stopDriver, restart, page and child calls give each test a freshly started driver
 * and its page. initTestCase() creates two present ports in a temporary folder once for the whole
 * object. The data-driven tests look up form objects by name and compare their class, text and
 * properties. The other tests carry settings between the driver's two config sections and the
 * widgets: defaults, accepting an unshown page, showing stored values, and the port list's merge
 * of present and stored ports. Some of these go through currentConfig(), and two check that
 * unsaved edits are thrown away. rows() and rowNamed() take a snapshot of the port list so it can
 * be checked by name.
 */
#include "serialtestmain.h"
#include <driversettingsfixture.h>
#include <logochecks.h>

#include <typlusdriver.h>
#include <typlusdriverconfigwidget.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Shorthands for the two config sections: driver-wide settings and the defaults given to newly
// found devices.
const auto DriverSettings = RotavisDriverConfig::DriverSettings;
const auto DeviceDefaults = RotavisDriverConfig::DeviceDefaults;

// The rows of the port list: name, checked, enabled.
struct Row
{
    // A row counts as checked only for Qt::Checked, so a partially checked item reads as
    // unchecked.
    QString name;
    bool checked;
    bool enabled;
};

// Copies each item's text, check state and enabled flag in list order. Later changes to the list
// do not alter the snapshot.
QList<Row> rows(const QListWidget *list)
{
    QList<Row> result;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        result.append({item->text(), item->checkState() == Qt::Checked,
                       bool(item->flags() & Qt::ItemIsEnabled)});
    }
    return result;
}

// Returns the first row whose name matches exactly and case-sensitively, or nullptr if there is
// none; portInOtherLetterCaseIsNotRepeated relies on that nullptr. The pointer points into the
// passed list and is valid only while that list lives.
const Row *rowNamed(const QList<Row> &rows, const QString &name)
{
    for (const Row &row : rows) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

} // namespace

// The Tyrlin Plus driver's settings page: its form, how it shows and hands back the driver's
// settings, and its port list.
class tst_TYPlusDriverConfigWidget : public QObject, private DriverSettingsFixture<TYPlusDriver>
{
    Q_OBJECT

private slots:
    // Runs once, so both present ports exist for every test function.
    void initTestCase();
    // Each test starts its own driver and page, so a stored or edited setting does not carry into
    // the next test.
    void init();
    void cleanup();

    void formHasItsObjects_data();
    void formHasItsObjects();
    void formHasItsProperties_data();
    void formHasItsProperties();
    void headerShowsTheLogoWhole();
    void freshDriverHasItsDefaults();
    void acceptingWithoutShowingKeepsTheSettings();
    void shownPageShowsTheStoredSettings();
    void onlySelectedPortsStoresNoValue();
    void storedPortThatIsGoneStaysListedAndSelected();
    void portInOtherLetterCaseIsNotRepeated();
    void refreshDropsUnsavedTicks();
    void showingAgainDropsUnsavedEdits();

private:
    // Holds the present port entries; it lives as long as the test object.
    QTemporaryDir m_ports;
};

void tst_TYPlusDriverConfigWidget::initTestCase()
{
    // Two present ports beside the computer's own.
    usePresentPorts(m_ports, {"cu.present", "cu.other"});
}

void tst_TYPlusDriverConfigWidget::init()
{
    startDriver();
}

void tst_TYPlusDriverConfigWidget::cleanup()
{
    stopDriver();
}

// The text column is compared only when it is not empty. Rows with "" check only that an object of
// that name and class exists; layouts are included because findChild<QObject *> also finds them.
void tst_TYPlusDriverConfigWidget::formHasItsObjects_data()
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
                           << "TYRLIN PLUS (HD) Plugin";
    QTest::newRow("picture") << "label_5"
                             << "QLabel"
                             << "";
    QTest::newRow("content frame") << "frmConfigurationContent"
                                   << "QFrame"
                                   << "";
    QTest::newRow("port heading") << "label"
                                  << "QLabel"
                                  << "Serial Port Control";
    QTest::newRow("port help") << "label_7"
                               << "QLabel"
                               << "";
    QTest::newRow("note") << "label_9"
                          << "QLabel"
                          << "Note:";
    QTest::newRow("note text") << "label_10"
                               << "QLabel"
                               << "";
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
    QTest::newRow("name help") << "label_12"
                               << "QLabel"
                               << "This will be the initial device name for newly discovered "
                                  "devices.";
    QTest::newRow("name") << "edtDefaultDeviceName"
                          << "QLineEdit"
                          << "";
    QTest::newRow("autostore heading") << "label_13"
                                       << "QLabel"
                                       << "Default Autostore";
    QTest::newRow("autostore help") << "label_14"
                                    << "QLabel"
                                    << "";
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
    QTest::newRow("page layout") << "gridLayout"
                                 << "QGridLayout"
                                 << "";
    QTest::newRow("header layout") << "gridLayout_2"
                                   << "QGridLayout"
                                   << "";
    QTest::newRow("picture column") << "verticalLayout"
                                    << "QVBoxLayout"
                                    << "";
    QTest::newRow("content layout") << "gridLayout_7"
                                    << "QGridLayout"
                                    << "";
    QTest::newRow("port usage row") << "horizontalLayout"
                                    << "QHBoxLayout"
                                    << "";
    QTest::newRow("refresh row") << "horizontalLayout_2"
                                 << "QHBoxLayout"
                                 << "";
    QTest::newRow("keep-alive row") << "horizontalLayout_3"
                                    << "QHBoxLayout"
                                    << "";
}

// The value is the expected QVariant. "bold" and "alignment" are not read as properties;
// formHasItsProperties computes them. For the selected-ports button an invalid QVariant means the
// useAll property is absent.
void tst_TYPlusDriverConfigWidget::formHasItsProperties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("page size") << "TYPlusDriverCfgWidget" << QByteArray("size")
                               << QVariant(QSize(768, 956));
    QTest::newRow("no window title")
            << "TYPlusDriverCfgWidget" << QByteArray("windowTitle") << QVariant(QString());
    QTest::newRow("title grows") << "label_16" << QByteArray("fontPointSizeIncrement")
                                 << QVariant(4);
    QTest::newRow("title indent") << "label_16" << QByteArray("indent") << QVariant(5);
    QTest::newRow("picture width") << "label_5" << QByteArray("maximumWidth") << QVariant(100);
    QTest::newRow("picture at the top") << "label_5" << QByteArray("alignment")
                                        << QVariant(int(Qt::AlignTop | Qt::AlignHCenter));
    // Adds two rows per heading, named like "label_11 grows" and "label_11 margin".
    for (const char *heading : {"label", "label_11", "label_13", "label_4"}) {
        QTest::addRow("%s grows", heading)
                << heading << QByteArray("fontPointSizeIncrement") << QVariant(3);
        QTest::addRow("%s margin", heading) << heading << QByteArray("margin") << QVariant(5);
    }
    QTest::newRow("port help wraps") << "label_7" << QByteArray("wordWrap") << QVariant(true);
    QTest::newRow("note in bold") << "label_9" << QByteArray("bold") << QVariant(true);
    QTest::newRow("all ports stands for true")
            << "rbConnectOnEveryPort" << QByteArray("useAll") << QVariant(true);
    QTest::newRow("selected ports stands for nothing")
            << "rbConnectOnNoPort" << QByteArray("useAll") << QVariant();
    QTest::newRow("refresh width")
            << "btnRefreshPortList" << QByteArray("minimumWidth") << QVariant(200);
    QTest::newRow("keep-alive minimum")
            << "sbDefaultKeepAlive" << QByteArray("minimum") << QVariant(20);
    QTest::newRow("keep-alive maximum")
            << "sbDefaultKeepAlive" << QByteArray("maximum") << QVariant(1000);
    QTest::newRow("keep-alive width")
            << "sbDefaultKeepAlive" << QByteArray("minimumWidth") << QVariant(200);
}

void tst_TYPlusDriverConfigWidget::formHasItsProperties()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    // The page itself is matched by its object name, because findChild searches only descendants.
    QWidget *widget = name == page()->objectName() ? page() : page()->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QVariant actual = widget->property(property);
    // The font's bold flag and the label's alignment, cast to int to match the data, replace the
    // plain property read for these two names.
    if (property == "bold")
        actual = widget->font().bold();
    else if (property == "alignment")
        actual = int(qobject_cast<QLabel *>(widget)->alignment());
    QCOMPARE(actual, value);
}

void tst_TYPlusDriverConfigWidget::formHasItsObjects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QCOMPARE(page()->objectName(), QStringLiteral("TYPlusDriverCfgWidget"));
    QObject *object = page()->findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    // inherits() accepts subclasses of the named class too.
    QVERIFY(object->inherits(qPrintable(className)));
    if (!text.isEmpty())
        QCOMPARE(object->property("text").toString(), text);
}

// The family's logo in the header at its own size, not squeezed into a square.
void tst_TYPlusDriverConfigWidget::headerShowsTheLogoWhole()
{
    // Compares the header's picture with the logo resource, shown at its own proportions.
    verifyLogoShownWhole(page(), QStringLiteral(":/TYPlus/Resources/png/small/zorvan.png"));
}

void tst_TYPlusDriverConfigWidget::freshDriverHasItsDefaults()
{
    const RotavisDriverConfig &settings = driver()->config();
    // On a fresh driver connectAllPorts is true and portList holds no value at all.
    QCOMPARE(settings.value("connectAllPorts", DriverSettings), QVariant(true));
    QVERIFY(!settings.value("portList", DriverSettings).isValid());
    QCOMPARE(settings.value("deviceName", DeviceDefaults), QVariant("Tyrlin Plus"));
    QCOMPARE(settings.value("autostore", DeviceDefaults), QVariant(true));
    QCOMPARE(settings.value("keepAlive", DeviceDefaults), QVariant(500));
    // The page, never shown, already holds them.
    QVERIFY(child<QRadioButton>("rbConnectOnEveryPort")->isChecked());
    QCOMPARE(child<QLineEdit>("edtDefaultDeviceName")->text(), QStringLiteral("Tyrlin Plus"));
    QVERIFY(child<QCheckBox>("chkDefaultAutostore")->isChecked());
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->value(), 500);
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->suffix(), QStringLiteral(" ms"));
}

void tst_TYPlusDriverConfigWidget::acceptingWithoutShowingKeepsTheSettings()
{
    // Stores values in both sections, including a port that is gone, and checks that accepting the
    // page without showing it leaves them as stored.
    checkUnshownPageKeepsSettings(
            {{"connectAllPorts", false}, {"portList", QStringList({"cu.present", "cu.gone"})}},
            {{"deviceName", "Workshop"}, {"autostore", false}, {"keepAlive", 250}});
}

void tst_TYPlusDriverConfigWidget::shownPageShowsTheStoredSettings()
{
    // Restarts the driver with stored values in both sections before the page is shown.
    restart({{"connectAllPorts", false}, {"portList", QStringList{"cu.other"}}},
            {{"deviceName", "Workshop"}, {"autostore", false}, {"keepAlive", 250}});
    page()->show();
    QVERIFY(child<QRadioButton>("rbConnectOnNoPort")->isChecked());
    QVERIFY(!child<QRadioButton>("rbConnectOnEveryPort")->isChecked());
    QCOMPARE(child<QLineEdit>("edtDefaultDeviceName")->text(), QStringLiteral("Workshop"));
    QVERIFY(!child<QCheckBox>("chkDefaultAutostore")->isChecked());
    QCOMPARE(child<QSpinBox>("sbDefaultKeepAlive")->value(), 250);
    const QList<Row> listed = rows(child<QListWidget>("listPorts"));
    QVERIFY(rowNamed(listed, "cu.other")->checked);
    QVERIFY(!rowNamed(listed, "cu.present")->checked);
}

void tst_TYPlusDriverConfigWidget::onlySelectedPortsStoresNoValue()
{
    page()->show();
    // Selecting "Only use selected ports" leaves connectAllPorts without a value rather than
    // false, matching the button's absent useAll property.
    child<QRadioButton>("rbConnectOnNoPort")->click();
    const RotavisDriverConfig settings
            = static_cast<TYPlusDriverConfigWidget *>(page())->currentConfig();
    QVERIFY(!settings.value("connectAllPorts", DriverSettings).isValid());

    // Calls saveConfiguration by name through the meta-object, then hides and shows the page. That
    // makes the page read the saved settings again, and an absent connectAllPorts must select the
    // selected-ports button, whereas a fresh driver defaults to true.
    QMetaObject::invokeMethod(driver(), "saveConfiguration");
    page()->hide();
    page()->show();
    QVERIFY(child<QRadioButton>("rbConnectOnNoPort")->isChecked());
}

void tst_TYPlusDriverConfigWidget::storedPortThatIsGoneStaysListedAndSelected()
{
    // Stored order puts the gone port first.
    restart({{"portList", QStringList{"cu.gone", "cu.present"}}});
    page()->show();
    const QList<Row> listed = rows(child<QListWidget>("listPorts"));
    // Present ports first, in the platform's order, then the stored ports that are gone.
    QCOMPARE(listed.last().name, QStringLiteral("cu.gone"));
    QVERIFY(listed.last().checked);
    QVERIFY(!listed.last().enabled);
    QVERIFY(rowNamed(listed, "cu.present")->checked);
    QVERIFY(rowNamed(listed, "cu.present")->enabled);
    QVERIFY(!rowNamed(listed, "cu.other")->checked);

    // The saved list follows the list's order, not the stored order: {"cu.gone", "cu.present"}
    // comes back as {"cu.present", "cu.gone"}. The gone port stays selected although it is
    // disabled.
    const RotavisDriverConfig settings
            = static_cast<TYPlusDriverConfigWidget *>(page())->currentConfig();
    QCOMPARE(settings.value("portList", DriverSettings).toStringList(),
             QStringList({"cu.present", "cu.gone"}));
}

void tst_TYPlusDriverConfigWidget::portInOtherLetterCaseIsNotRepeated()
{
    // The stored name differs from a present port only in letter case. The two merge into one row,
    // which is checked and keeps the present port's case.
    restart({{"portList", QStringList{"CU.PRESENT"}}});
    page()->show();
    const QList<Row> listed = rows(child<QListWidget>("listPorts"));
    QVERIFY(!rowNamed(listed, "CU.PRESENT"));
    QVERIFY(rowNamed(listed, "cu.present")->checked);

    // Saved, the name takes the present port's letter case.
    const RotavisDriverConfig settings
            = static_cast<TYPlusDriverConfigWidget *>(page())->currentConfig();
    QCOMPARE(settings.value("portList", DriverSettings).toStringList(), QStringList("cu.present"));
}

void tst_TYPlusDriverConfigWidget::refreshDropsUnsavedTicks()
{
    page()->show();
    auto *list = child<QListWidget>("listPorts");
    // Ticks cu.other in the list only, without saving. The refresh rebuilds the list from the
    // driver's settings, so the tick is lost.
    list->findItems("cu.other", Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    child<QPushButton>("btnRefreshPortList")->click();
    QVERIFY(!rowNamed(rows(list), "cu.other")->checked);
}

void tst_TYPlusDriverConfigWidget::showingAgainDropsUnsavedEdits()
{
    page()->show();
    // Edits the name without saving. Showing the page again reloads the driver's stored default,
    // "Tyrlin Plus".
    child<QLineEdit>("edtDefaultDeviceName")->setText(QStringLiteral("Unsaved"));
    page()->hide();
    page()->show();
    QCOMPARE(child<QLineEdit>("edtDefaultDeviceName")->text(), QStringLiteral("Tyrlin Plus"));
}

SERIAL_TEST_MAIN(tst_TYPlusDriverConfigWidget)
#include "tst_typlusdriverconfigwidget.moc"
