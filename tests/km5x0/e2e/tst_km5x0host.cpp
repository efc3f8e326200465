/*
 * Starts the host offline with the KM5x0 plug-in as its only driver and checks how it lists
 * simulated units. initTestCase must run first: it starts the host, shows its window and checks
 * that the single driver is named KM5x0. everyKindIsListed then starts four units, waits until the
 * device model holds four rows, and compares each row's description and name with the expected
 * ones.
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

// Milliseconds the device list may take to reach one row per started unit.
const int ScanTimeout = 20000;

} // namespace

// The program with the KM5x0 plug-in in its driver folder: a unit in any state is listed under
// the family's names.
class tst_KM5x0Host : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKindIsListed();

private:
    SimulatedUnits m_units;
    HostE2eFixture m_host;
};

void tst_KM5x0Host::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
    m_host.startOffline();
    QVERIFY(m_host.showWindow());
    QCOMPARE(m_host.pluginManager()->drivers().size(), 1);
    QCOMPARE(m_host.pluginManager()->drivers().first()->name(), QStringLiteral("KM5x0"));
}

void tst_KM5x0Host::everyKindIsListed()
{
    const QStringList kinds{"km5x0-bootloader", "km5x0-unsupported", "km5x0-fbl31",
                            "km5x0-fbl40"};
    for (const QString &kind : kinds)
        QVERIFY(m_units.start(kind));

    QTRY_COMPARE_WITH_TIMEOUT(m_host.devices()->rowCount(), kinds.size(), ScanTimeout);
    // Keyed by description so the rows may come in any order; two rows with the same description
    // would leave one entry, and the compare would then fail.
    QMap<QString, QString> listed; // description to name
    for (int row = 0; row < kinds.size(); ++row) {
        const RotavisDevice *device = m_host.device(row);
        QVERIFY(device);
        listed.insert(device->description(), device->name());
    }
    QMap<QString, QString> expected;
    expected.insert(QStringLiteral("KM5x0 on cu.rvsim-km5x0-bootloader"),
                    QStringLiteral("KM5x0 Recovery"));
    // mid(1) skips the bootloader, which shows no serial. Each other kind reads like "KM5x0 on
    // cu.rvsim-km5x0-fbl31 - " followed by the serial from that kind's profile.
    for (const QString &kind : kinds.mid(1))
        expected.insert(QStringLiteral("KM5x0 on cu.rvsim-%1 - %2")
                                .arg(kind, serialNumber(SimProfileLoader::load(kind))),
                        QStringLiteral("KM5x0"));
    QCOMPARE(listed, expected);
}

HOST_TEST_MAIN(tst_KM5x0Host)
#include "tst_km5x0host.moc"
