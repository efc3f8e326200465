/*
 * Checks that each Tyrlin Plus device class, built on a simulated unit, reads its identity and
 * reacts to the unit it finds. Each test starts a unit from a named profile in a temporary folder,
 * and init() gives it a fresh TestDriver whose default device name is Workshop.
 * constructor<Device>() wraps each class as a common Constructor, so a data table can pick the
 * class per row; create() hands that constructor the driver, the unit's port path and an
 * identifier. Results are read from the device after construction and from the requests the unit
 * recorded, counted with countOf. cleanup() drops the driver before the unit.
 */
#include "serialtestmain.h"
#include "simapplication.h"
#include "testdriver.h"

#include <cortexserial.h>
#include <simprofileloader.h>
#include <simulatedunit.h>
#include <typluscompatibility.h>
#include <typlusfblv32.h>
#include <typlusfblv40.h>
#include <typlusfblv41.h>
#include <typlusfblv42.h>
#include <typlusfblv50.h>
#include <typlusrecovery.h>
#include <zvdata.h>
#include <zvmessageview.h>

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Command byte counted in the recovery test, where each counted request carries no data.
constexpr quint8 BootloaderInformation = 3;

using Constructor = std::function<ZVDevice *(RotavisDriver *, const QString &, const QString &)>;

// Returns a type-erased factory for Device. Each device also gets a callback that builds a
// ZVMessageView of kind Success for that device.
template<class Device>
Constructor constructor()
{
    return [](RotavisDriver *driver, const QString &port, const QString &uniqueIdentifier) {
        return new Device(driver, port, uniqueIdentifier, [](ZVDevice *device) {
            return new ZVMessageView(device, ZVMessageView::Success);
        });
    };
}

// Counts recorded requests by command and exact data size, so reads that share a command can be
// told apart. For example, Information requests with one data byte are the feature and revision
// reads (two for FBL 4.0), which deviceReadsItsIdentity expects.
int countOf(const QList<SimRequest> &requests, quint8 command, int dataSize)
{
    return int(std::count_if(requests.cbegin(), requests.cend(), [=](const SimRequest &request) {
        return request.frame.command == command && request.frame.data.size() == dataSize;
    }));
}

// German for the description's format, in one translation context only.
class DescriptionTranslator : public QTranslator
{
public:
    // Holds the one translation context whose description format it replaces.
    explicit DescriptionTranslator(const QByteArray &context)
        : m_context(context)
    { }

    // Reports itself as holding entries, because it has no loaded catalogue behind it.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Translates only the exact format string and only in the given context. Every other
        // lookup returns a null QString, which Qt treats as "no translation here", so the source
        // text stays.
        if (m_context == context && qstrcmp(sourceText, "%1 on %2 - %3") == 0)
            return QStringLiteral("%1 an %2 - %3");
        return QString();
    }

private:
    const QByteArray m_context;
};

} // namespace

// Registers Constructor with the meta-type system so QTest data columns can hold it.
Q_DECLARE_METATYPE(Constructor)

// The Tyrlin Plus device classes built on simulated units, as the driver builds them after a
// scan found the unit.
class tst_TYPlusDevices : public QObject
{
    Q_OBJECT

private slots:
    // init() runs before each test function and data row, so every case gets its own driver.
    void init();
    // Resets the driver before the unit, so the driver and its devices are gone before the
    // simulated unit stops.
    void cleanup();

    void deviceReadsItsIdentity_data();
    void deviceReadsItsIdentity();
    void otherUnitOnThePortEjectsTheDevice_data();
    void otherUnitOnThePortEjectsTheDevice();
    void failedFeatureReadStillGivesADevice();
    void smallIconIsSquare();
    void descriptionFollowsTheLanguage_data();
    void descriptionFollowsTheLanguage();
    void recoveryAsksTheBootloaderOnEveryTick();

private:
    // Loads the named profile, keeps it in m_profile for later serial checks, and starts the unit
    // inside the temporary folder. Returns false if the unit fails to start.
    bool startUnit(const QString &kind);
    // Builds the unique identifier from the profile's serial. A device given it finds the unit it
    // expects, whereas otherUnitOnThePortEjectsTheDevice passes a different one.
    QString unitIdentifier() const;
    ZVDevice *create(const Constructor &construct, const QString &uniqueIdentifier);

    // One temporary folder for the whole test object; each started unit uses its path.
    QTemporaryDir m_folder;
    std::unique_ptr<SimulatedUnit> m_unit;
    SimProfile m_profile;
    std::unique_ptr<TestDriver> m_driver;
};

void tst_TYPlusDevices::init()
{
    m_driver = std::make_unique<TestDriver>();
    m_driver->config().insertValue(QStringLiteral("deviceName"), QStringLiteral("Workshop"),
                                   RotavisDriverConfig::DeviceDefaults);
}

void tst_TYPlusDevices::cleanup()
{
    m_driver.reset();
    m_unit.reset();
}

bool tst_TYPlusDevices::startUnit(const QString &kind)
{
    m_profile = SimProfileLoader::load(kind);
    m_unit = std::make_unique<SimulatedUnit>(m_profile);
    return m_unit->start(m_folder.path());
}

QString tst_TYPlusDevices::unitIdentifier() const
{
    return CortexSerial::fromData(m_profile.serial).toString(CortexSerial::UniqueIdentifier);
}

ZVDevice *tst_TYPlusDevices::create(const Constructor &construct, const QString &uniqueIdentifier)
{
    return construct(m_driver.get(), m_unit->portPath(), uniqueIdentifier);
}

// The columns give, per profile, the constructor, the firmware and feature bits expected, the
// source revision, and the number of one-byte Information requests that construction sends.
void tst_TYPlusDevices::deviceReadsItsIdentity_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Constructor>("construct");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("features");
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("featureReads");

    // Only the FBL 4.x and 5.0 devices ask for feature bits and the source revision.
    QTest::newRow("FBL 3.2") << "tyrlinplus-fbl32" << constructor<TYPlusFBLv32>() << "3.2.0" << 0
                             << 0 << 0;
    QTest::newRow("FBL 4.0") << "tyrlinplus-fbl40" << constructor<TYPlusFBLv40>() << "4.0.0" << 1
                             << 1001 << 2;
    QTest::newRow("FBL 4.1") << "tyrlinplus-fbl41" << constructor<TYPlusFBLv41>() << "4.1.2" << 3
                             << 1102 << 2;
    QTest::newRow("FBL 4.2") << "tyrlinplus-fbl42" << constructor<TYPlusFBLv42>() << "4.2.3" << 3
                             << 1234 << 2;
    QTest::newRow("FBL 5.0") << "tyrlinplus-fbl50" << constructor<TYPlusFBLv50>() << "5.0.4" << 7
                             << 2345 << 2;
    QTest::newRow("unsupported firmware")
            << "tyrlinplus-unsupported" << constructor<TYPlusCompatibility>() << "4.3.0" << 0 << 0
            << 0;
}

// The identity is read during construction: when it returns, the device already reports itself
// initialized while its state is still Initializing. Every profile here reports hardware 2.1.
void tst_TYPlusDevices::deviceReadsItsIdentity()
{
    QFETCH(QString, kind);
    QFETCH(Constructor, construct);
    QFETCH(QString, firmware);
    QFETCH(int, features);
    QFETCH(int, revision);
    QFETCH(int, featureReads);
    QVERIFY(startUnit(kind));

    ZVDevice *device = create(construct, unitIdentifier());
    QCOMPARE(device->currentState(), RotavisDevice::Initializing);
    QVERIFY(device->isInitialized());
    QCOMPARE(device->firmwareVersion(), firmware);
    QCOMPARE(device->hardwareVersion(), QStringLiteral("2.1"));
    QCOMPARE(device->serialNumber(),
             CortexSerial::fromData(m_profile.serial).toString(CortexSerial::SerialNumber));
    QCOMPARE(device->features(), features);
    QCOMPARE(device->svnRevision(), revision);
    // Named by the driver's default for new units, described with the driver's name.
    QCOMPARE(device->name(), QStringLiteral("Workshop"));
    // The description joins the port's file name, not its full path, with the serial number.
    QCOMPARE(device->description(),
             QStringLiteral("Tyrlin Plus on %1 - %2")
                     .arg(QFileInfo(m_unit->portPath()).fileName(), device->serialNumber()));
    // For FBL 3.2 and the unsupported firmware the count must be 0, and for the 4.x and 5.0 rows
    // it must be exactly 2.
    QCOMPARE(countOf(m_unit->requests(), SimAppCommand::Information, 1), featureReads);
}

// The device list shows the icon at 16 pixels: a square picture drawn for that size, not the
// logo scaled down.
void tst_TYPlusDevices::smallIconIsSquare()
{
    // Compares pixel for pixel against the 16-pixel resource, so a scaled-down logo would fail
    // even at the right size.
    QVERIFY(startUnit(QStringLiteral("tyrlinplus-fbl42")));
    ZVDevice *device = create(constructor<TYPlusFBLv42>(), unitIdentifier());
    const QImage small = device->icon().pixmap(QSize(16, 16)).toImage();
    QCOMPARE(small.size(), QSize(16, 16));
    QCOMPARE(small,
             QPixmap(QStringLiteral(":/TYPlus/Resources/png/small/zorvan_16.png")).toImage());
}

// The context column must match the concrete class's translation context. A description translated
// under any other context would stay in English and fail the row.
void tst_TYPlusDevices::descriptionFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Constructor>("construct");
    QTest::addColumn<QByteArray>("context"); // the concrete class's

    QTest::newRow("FBL 3.2") << "tyrlinplus-fbl32" << constructor<TYPlusFBLv32>()
                             << QByteArray("TYPlusFBLv32");
    QTest::newRow("FBL 4.2") << "tyrlinplus-fbl42" << constructor<TYPlusFBLv42>()
                             << QByteArray("TYPlusFBLv42");
    QTest::newRow("FBL 5.0") << "tyrlinplus-fbl50" << constructor<TYPlusFBLv50>()
                             << QByteArray("TYPlusFBLv50");
    QTest::newRow("unsupported firmware")
            << "tyrlinplus-unsupported" << constructor<TYPlusCompatibility>()
            << QByteArray("TYPlusCompatibility");
}

// A unit found in English reads German once the language is switched, and English again
// after the switch back, without being found again.
void tst_TYPlusDevices::descriptionFollowsTheLanguage()
{
    QFETCH(QString, kind);
    QFETCH(Constructor, construct);
    QFETCH(QByteArray, context);
    QVERIFY(startUnit(kind));
    // Takes the port's file name and the serial from the device first, so every expected
    // description uses the same values.
    ZVDevice *device = create(construct, unitIdentifier());
    const QString port = QFileInfo(m_unit->portPath()).fileName();
    const QString serial = device->serialNumber();
    QCOMPARE(device->description(), QStringLiteral("Tyrlin Plus on %1 - %2").arg(port, serial));

    QSignalSpy changes(device, &RotavisDevice::deviceChanged);
    {
        DescriptionTranslator german(context);
        // Installing the translator sends a language change, and the device rebuilds its
        // description without being created again.
        QCoreApplication::installTranslator(&german);
        QCOMPARE(device->description(), QStringLiteral("Tyrlin Plus an %1 - %2").arg(port, serial));
        // A single deviceChanged emission with DescriptionChanged as its first argument shows that
        // the description changed once.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), int(RotavisDevice::DescriptionChanged));
    }
    // The translator's destructor removes it from the application at the end of the block, and the
    // description returns to English.
    QCOMPARE(device->description(), QStringLiteral("Tyrlin Plus on %1 - %2").arg(port, serial));
}

// The rows include the recovery class alongside the application-firmware classes.
void tst_TYPlusDevices::otherUnitOnThePortEjectsTheDevice_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Constructor>("construct");

    QTest::newRow("FBL 3.2") << "tyrlinplus-fbl32" << constructor<TYPlusFBLv32>();
    QTest::newRow("FBL 4.2") << "tyrlinplus-fbl42" << constructor<TYPlusFBLv42>();
    QTest::newRow("unsupported firmware")
            << "tyrlinplus-unsupported" << constructor<TYPlusCompatibility>();
    QTest::newRow("recovery") << "tyrlinplus-recovery" << constructor<TYPlusRecovery>();
}

void tst_TYPlusDevices::otherUnitOnThePortEjectsTheDevice()
{
    QFETCH(QString, kind);
    QFETCH(Constructor, construct);
    QVERIFY(startUnit(kind));

    // The identifier differs from the unit's, so the device sees a different unit on the port.
    ZVDevice *device = create(construct, QStringLiteral("00112233445566778899AABB"));
    // The device ejects itself and asks the driver once to remove it. It keeps no name and has
    // created no ZVData child.
    QCOMPARE(device->currentState(), RotavisDevice::Ejected);
    QCOMPARE(m_driver->removeCalls(), 1);
    QVERIFY(device->name().isEmpty());
    QVERIFY(device->findChildren<ZVData *>().isEmpty());
}

void tst_TYPlusDevices::failedFeatureReadStillGivesADevice()
{
    QVERIFY(startUnit(QStringLiteral("tyrlinplus-fbl40")));
    // Request 1 is the identity read; every attempt of the feature-bit read after it is
    // answered with the wrong command.
    m_unit->addFault(SimFault(SimFault::WrongCommand)
                             .onCommand(SimAppCommand::Information)
                             .fromRequest(2)
                             .times(FamilyDevice::PortRetries + 1));

    ZVDevice *device = create(constructor<TYPlusFBLv40>(), unitIdentifier());
    // Construction still succeeds with the firmware from the identity read, and the features fall
    // back to 0.
    QCOMPARE(device->currentState(), RotavisDevice::Initializing);
    QCOMPARE(device->firmwareVersion(), QStringLiteral("4.0.0"));
    QCOMPARE(device->features(), 0);
}

void tst_TYPlusDevices::recoveryAsksTheBootloaderOnEveryTick()
{
    QVERIFY(startUnit(QStringLiteral("tyrlinplus-recovery")));
    ZVDevice *device = create(constructor<TYPlusRecovery>(), unitIdentifier());
    QCOMPARE(device->currentState(), RotavisDevice::Initializing);
    QCOMPARE(device->hardwareVersion(), QStringLiteral("2.1"));
    QCOMPARE(device->serialNumber(),
             CortexSerial::fromData(m_profile.serial).toString(CortexSerial::SerialNumber));
    // Twice while it is built, then once per keep-alive tick.
    const int queries = countOf(m_unit->requests(), BootloaderInformation, 0);
    QVERIFY(queries >= 2);
    // Waits (QTRY_VERIFY's default timeout) for at least two more queries, which shows the
    // keep-alive repeating. The state stays Initializing throughout.
    QTRY_VERIFY(countOf(m_unit->requests(), BootloaderInformation, 0) >= queries + 2);
    QCOMPARE(device->currentState(), RotavisDevice::Initializing);
}

SERIAL_TEST_MAIN(tst_TYPlusDevices)
#include "tst_typlusdevices.moc"
