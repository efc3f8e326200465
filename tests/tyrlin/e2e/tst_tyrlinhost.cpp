/*
 * Runs the host program offline with only the Tyrlin driver loaded, starts one simulated unit of
 * each kind and checks the device list by description and name. initTestCase fails unless exactly
 * one driver, named Tyrlin, is loaded, so every listed row comes from it. The bootloader unit is
 * expected under the recovery name with no serial in its description, and every other kind with
 * its profile's serial number after the port.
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

// Milliseconds the list may take to reach one row per started unit.
const int ScanTimeout = 20000;

} // namespace

// The program with the Tyrlin plug-in in its driver folder: a unit in any state is listed under
// the family's names.
class tst_TyrlinHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKindIsListed();

private:
    SimulatedUnits m_units;
    HostE2eFixture m_host;
};

void tst_TyrlinHost::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
    m_host.startOffline();
    QVERIFY(m_host.showWindow());
    QCOMPARE(m_host.pluginManager()->drivers().size(), 1);
    QCOMPARE(m_host.pluginManager()->drivers().first()->name(), QStringLiteral("Tyrlin"));
}

void tst_TyrlinHost::everyKindIsListed()
{
    const QStringList kinds{"tyrlin-bootloader", "tyrlin-gen1", "tyrlin-gen2", "tyrlin-fbl30"};
    for (const QString &kind : kinds)
        QVERIFY(m_units.start(kind));

    // Rows are read only once there is one per kind, so the loop below reads every started unit.
    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), kinds.size(), ScanTimeout);
    QMap<QString, QString> listed; // description to name
    for (int row = 0; row < kinds.size(); ++row) {
        const RotavisDevice *device = m_host.device(row);
        QVERIFY(device);
        listed.insert(device->description(), device->name());
    }
    QMap<QString, QString> expected;
    expected.insert(QStringLiteral("Tyrlin on cu.rvsim-tyrlin-bootloader"),
                    QStringLiteral("Tyrlin Recovery"));
    // kinds.mid(1) skips the bootloader, which the insert above already covers.
    for (const QString &kind : kinds.mid(1))
        expected.insert(QStringLiteral("Tyrlin on cu.rvsim-%1 - %2")
                                .arg(kind, serialNumber(SimProfileLoader::load(kind))),
                        QStringLiteral("Tyrlin"));
    QCOMPARE(listed, expected);
}

HOST_TEST_MAIN(tst_TyrlinHost)
#include "tst_tyrlinhost.moc"
