/*
 * Starts the program offline with its main window showing, and checks that the plug-in manager
 * loads exactly the KM5x1 and Tyrlin Plus drivers. For each data row, it starts one simulated unit
 * of each family and waits until the device list holds two rows. It then maps each listed device's
 * description to the name of the driver that is its parent, and expects each family's description
 * to map to that family's own driver. cleanup removes every driver's storage folder, closes the
 * window and clears the simulated units, so no row sees the previous row's units or stored driver
 * data.
 */
#include "hoste2efixture.h"
#include "hosttest.h"
#include "pluginmanager.h"
#include "rotavis.h"
#include "simulatedunits.h"

#include <rotavisdevice.h>
#include <rotavisdriver.h>
#include <simprofileloader.h>

#include <QAbstractItemModel>
#include <QLoggingCategory>

namespace {

// Bound, in milliseconds, on the wait for both units to appear in the device list.
const int ScanTimeout = 15000;

// For example, family "KM5x1" and kind "km5x1-fbl50" give "KM5x1 on cu.rvsim-km5x1-fbl50 - "
// followed by the serial number of that kind's profile.
QString description(const QString &family, const QString &kind)
{
    return QStringLiteral("%1 on cu.rvsim-%2 - %3")
            .arg(family, kind, serialNumber(SimProfileLoader::load(kind)));
}

} // namespace

// The program's main window and plug-in manager with the KM5x1 and Tyrlin Plus plug-ins side
// by side in the driver folder: each family's units are listed once, by their own driver.
class tst_KM5x1Host : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void eachUnitIsListedByItsOwnFamily_data();
    void eachUnitIsListedByItsOwnFamily();

private:
    SimulatedUnits m_units;
    HostE2eFixture m_host;
};

void tst_KM5x1Host::initTestCase()
{
    // Turns on the scan debug category, so a failing scan leaves its log in the test output.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
    m_host.startOffline();
    QVERIFY(m_host.showWindow());
    QStringList names;
    for (const RotavisDriver *driver : m_host.pluginManager()->drivers())
        names << driver->name();
    // Sorted, so the order in which the plug-ins load does not matter.
    names.sort();
    QCOMPARE(names, QStringList({"KM5x1", "Tyrlin Plus"}));
}

void tst_KM5x1Host::cleanup()
{
    for (RotavisDriver *driver : m_host.pluginManager()->drivers())
        QDir(driver->storagePath(QString())).removeRecursively();
    m_host.closeWindow();
    m_units.clear();
}

void tst_KM5x1Host::eachUnitIsListedByItsOwnFamily_data()
{
    QTest::addColumn<QString>("km5x1Kind");
    QTest::addColumn<QString>("tyrlinPlusKind");

    QTest::newRow("FBL 5.0") << "km5x1-fbl50"
                             << "tyrlinplus-fbl50";
    QTest::newRow("FBL 4.2") << "km5x1-fbl42"
                             << "tyrlinplus-fbl42";
    QTest::newRow("unsupported firmware") << "km5x1-unsupported"
                                          << "tyrlinplus-unsupported";
    QTest::newRow("recovery") << "km5x1-recovery"
                              << "tyrlinplus-recovery";
}

void tst_KM5x1Host::eachUnitIsListedByItsOwnFamily()
{
    QFETCH(QString, km5x1Kind);
    QFETCH(QString, tyrlinPlusKind);
    // Shown again for each row, because cleanup closes the window.
    QVERIFY(m_host.showWindow());
    QVERIFY(m_units.start(km5x1Kind));
    QVERIFY(m_units.start(tyrlinPlusKind));

    // Waits until the list holds exactly two rows, one per started unit.
    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), 2, ScanTimeout);
    QMap<QString, QString> listed; // description to driver
    for (int row = 0; row < 2; ++row) {
        const RotavisDevice *device = m_host.device(row);
        QVERIFY(device);
        // The device's parent is taken as its driver; listed.value() gives an empty string for a
        // description that is not listed, so a wrong description fails the comparison below.
        listed.insert(device->description(),
                      static_cast<const RotavisDriver *>(device->parent())->name());
    }
    QCOMPARE(listed.value(description("KM5x1", km5x1Kind)), QStringLiteral("KM5x1"));
    QCOMPARE(listed.value(description("Tyrlin Plus", tyrlinPlusKind)),
             QStringLiteral("Tyrlin Plus"));
}

HOST_TEST_MAIN(tst_KM5x1Host)
#include "tst_km5x1host.moc"
