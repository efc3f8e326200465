/*
 * Starts the program offline with the family's plug-in, runs one simulated unit of the family's
 * recovery kind and one of each application kind, waits until the device list has a row for each,
 * and compares every listed description and name with what the family's settings predict.
 * initTestCase has to pass first: it checks that exactly one driver is loaded and that it has the
 * family's driver name.
 */
#include "familyhost.h"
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

// Milliseconds the device list may take to reach one row per started unit.
const int ScanTimeout = 20000;

} // namespace

// The program with a family's plug-in in its driver folder: a unit in any state is listed under
// the family's names.
class tst_FamilyHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKindIsListed();

private:
    SimulatedUnits m_units;
    HostE2eFixture m_host;
};

void tst_FamilyHost::initTestCase()
{
    // Scan debug output is switched on, so a listing that falls short leaves the scan's steps in
    // the log.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
    m_host.startOffline();
    QVERIFY(m_host.showWindow());
    QCOMPARE(m_host.pluginManager()->drivers().size(), 1);
    QCOMPARE(m_host.pluginManager()->drivers().first()->name(), familyHost().driverName);
}

void tst_FamilyHost::everyKindIsListed()
{
    const FamilyHost &family = familyHost();
    const QStringList kinds = QStringList{family.recoveryKind} + family.applicationKinds;
    for (const QString &kind : kinds)
        QVERIFY(m_units.start(kind));

    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), kinds.size(), ScanTimeout);
    // Keyed by description, so two units with the same description would merge into one entry and
    // fail the final compare.
    QMap<QString, QString> listed; // description to name
    for (int row = 0; row < kinds.size(); ++row) {
        const RotavisDevice *device = m_host.device(row);
        QVERIFY(device);
        listed.insert(device->description(), device->name());
    }
    QMap<QString, QString> expected;
    // The recovery unit's description has no serial part and it carries the recovery name; each
    // application unit's description ends in its profile's serial number, and it is named after
    // the driver.
    expected.insert(
            QStringLiteral("%1 on cu.rvsim-%2").arg(family.driverName, family.recoveryKind),
            family.recoveryName);
    for (const QString &kind : family.applicationKinds)
        expected.insert(QStringLiteral("%1 on cu.rvsim-%2 - %3")
                                .arg(family.driverName, kind,
                                     serialNumber(SimProfileLoader::load(kind))),
                        family.driverName);
    QCOMPARE(listed, expected);
}

HOST_TEST_MAIN(tst_FamilyHost)
#include "tst_familyhost.moc"
