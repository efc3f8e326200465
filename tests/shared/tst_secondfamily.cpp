// A made-up family built only from the code the families share: its units are probed by its
// own hardware major, and its devices and pages show its own texts and pictures.
#include "testfamily.h"
#include "testfamilypages.h"

#include <cortexserial.h>
#include <simprofileloader.h>
#include <simulatedunit.h>
#include <sysport.h>
#include <testdriver.h>
#include <testtranslators.h>

#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A unit of the kind `base` with the hardware `hardware` and the given parameter entries.
SimProfile unitProfile(const char *base, const char *hardware, const char *parameters)
{
    // Parameters are pasted into the array as they are, and no argument is escaped. For example,
    // "tyrlinplus-fbl41", "9.1" and "" give {"basedOn": "tyrlinplus-fbl41", "application":
    // {"hardware": "9.1", "parameters": []}}.
    const QByteArray json = QByteArray("{\"basedOn\": \"") + base
            + "\", \"application\": {\"hardware\": \"" + hardware + "\", \"parameters\": ["
            + parameters + "]}}";
    QString error;
    const SimProfile profile
            = SimProfileLoader::fromJson(QStringLiteral("testfamily"), json, &error);
    // A loader error is only logged and the profile is returned anyway, so a bad profile shows
    // later as a unit or device that does not start.
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return profile;
}

QString identifierOf(const SimProfile &profile)
{
    // The identifier a device is expected to report: the profile's serial in UniqueIdentifier
    // form.
    return CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
}

// The picture as the screen gets it: through a pixmap, as the page and the icon hold it.
QImage imageOf(const QString &path)
{
    // Both sides of a picture comparison go through QPixmap, so format conversion does not cause
    // mismatches.
    return QPixmap(path).toImage();
}

// A unit of the family on a simulated line, its device and the page the device shows.
struct FamilyUnit
{
    explicit FamilyUnit(const SimProfile &profile)
        : profile(profile)
        , unit(profile)
    { }
    // Runs before the members are destroyed, so the device goes before the driver and unit it was
    // built on.
    ~FamilyUnit() { delete device; }

    template<class Device, class Page>
    bool start()
    {
        // If the simulated unit cannot start in the temporary folder, no device is created.
        if (!unit.start(folder.path()))
            return false;
        // The view factory stores the page it creates in `page`, without a parent, so the wait
        // below can recognise it.
        device = new Device(&driver, unit.portPath(), identifierOf(profile),
                            [this](ZVDevice *device) { return page = new Page(device, nullptr); });
        // Processes events for up to 20 s until the device is Ready and shows that very page.
        return QTest::qWaitFor(
                [this] {
                    return device->currentState() == RotavisDevice::Ready
                            && device->currentWidget() == page;
                },
                20000);
    }

    SimProfile profile;
    SimulatedUnit unit;
    QTemporaryDir folder;
    TestDriver driver{QStringLiteral("Test Family")};
    // Both stay null until start; `page` is set only when the device calls the factory.
    ZVDevice *device = nullptr;
    ZVDeviceView *page = nullptr;
};

// Every context a list of lookups went to.
QSet<QString> contextsOf(const QList<QPair<QString, QString>> &lookups)
{
    // The set collapses repeated lookups to the distinct context names.
    QSet<QString> contexts;
    for (const auto &lookup : lookups)
        contexts << lookup.first;
    return contexts;
}

// The shared classes whose context a family's text must never be looked up in.
const QStringList SharedContexts{
        QStringLiteral("FamilyDevice"),       QStringLiteral("FamilyApplicationDevice"),
        QStringLiteral("FBLv50Device"),       QStringLiteral("EasySetupView"),
        QStringLiteral("SetupRows"),          QStringLiteral("GearRatioRow"),
        QStringLiteral("DeviceIdentityView"), QStringLiteral("FBLv50QuickTrimPage")};

} // namespace

class tst_SecondFamily : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probeTakesTheFamilysUnitsOnly_data();
    void probeTakesTheFamilysUnitsOnly();
    void deviceShowsTheFamilysDescriptionAndIcon();
    void setupPageTextsAndPictures();
    void fbl50PageTextsAndValues();
};

void tst_SecondFamily::initTestCase()
{
    // Test mode keeps standard paths apart from the user's real locations.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_SecondFamily::probeTakesTheFamilysUnitsOnly_data()
{
    QTest::addColumn<QString>("hardware");
    QTest::addColumn<bool>("accepted");
    // Major 9 is TestFamily::HardwareMajor; "2.1" belongs to another family and must be rejected.
    QTest::newRow("the family's unit") << QStringLiteral("9.1") << true;
    QTest::newRow("another family's unit") << QStringLiteral("2.1") << false;
}

void tst_SecondFamily::probeTakesTheFamilysUnitsOnly()
{
    QFETCH(QString, hardware);
    QFETCH(bool, accepted);
    const SimProfile profile = unitProfile("tyrlinplus-fbl41", qPrintable(hardware), "");
    SimulatedUnit unit(profile);
    QTemporaryDir folder;
    QVERIFY(unit.start(folder.path()));
    SYSPort port(unit.portPath(), 0);
    QVERIFY(port.open());

    QString identifier;
    QCOMPARE(TFFBLv41::verify(port, identifier), accepted);
    // On rejection the identifier must stay empty.
    QCOMPARE(identifier, accepted ? identifierOf(profile) : QString());
}

void tst_SecondFamily::deviceShowsTheFamilysDescriptionAndIcon()
{
    FamilyUnit unit(unitProfile("tyrlinplus-fbl41", "9.1", ""));
    RecordingTranslator recorder;
    // The recorder is installed only while the device starts, so it sees the lookups made during
    // construction.
    QCoreApplication::installTranslator(&recorder);
    QVERIFY((unit.start<TFFBLv41, TFSetupView>()));
    QCoreApplication::removeTranslator(&recorder);

    // The format marked in TFFBLv41's constructor must be looked up under that class's own name.
    const auto description = qMakePair(QStringLiteral("TFFBLv41"), QStringLiteral("%1 on %2 - %3"));
    QVERIFY(recorder.lookups.contains(description));
    // With "%1 on %2 - %3", the family name fills %1, and the port name, expected to begin with
    // "cu.", fills %2.
    QVERIFY(unit.device->description().startsWith(QStringLiteral("Test Family on cu.")));
    QCOMPARE(unit.device->icon().pixmap(16, 16).toImage(),
             imageOf(QLatin1String(TestFamily::IconPicture)));
}

void tst_SecondFamily::setupPageTextsAndPictures()
{
    // Parameter 111 (TailFrameRateId) has the range 50 to 560, the default 50 and the value 333.
    FamilyUnit unit(
            unitProfile("tyrlinplus-fbl41", "9.1",
                        R"({"id": 111, "min": 50, "max": 560, "default": 50, "value": 333})"));
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    QVERIFY((unit.start<TFFBLv41, TFSetupView>()));
    // Values arrive after Ready, so the test polls. The recorder stays installed until then, so
    // the lookups made while binding are recorded too.
    QTRY_COMPARE(unit.page->findChild<QSpinBox *>(QStringLiteral("sbTailFrameRate"))->value(), 333);
    QCoreApplication::removeTranslator(&recorder);

    auto *box = unit.page->findChild<QSpinBox *>(QStringLiteral("sbTailFrameRate"));
    // The range text fills 50, 560 and 50 into "Value: %1 - %2 (default: %3)".
    QCOMPARE(box->toolTip(), QStringLiteral("Value: 50 - 560 (default: 50)"));
    const auto range = qMakePair(QStringLiteral("TFSetupView"),
                                 QStringLiteral("Value: %1 - %2 (default: %3)"));
    QVERIFY(recorder.lookups.contains(range));
    const QSet<QString> contexts = contextsOf(recorder.lookups);
    // No recorded context may belong to the other family's prefix or to a shared class.
    for (const QString &context : contexts) {
        QVERIFY2(!context.startsWith(QLatin1String("TYPlus")), qPrintable(context));
        QVERIFY2(!SharedContexts.contains(context), qPrintable(context));
    }

    // The family's default picture, a plain colour, once the page is shown.
    unit.page->show();
    // ReturnByValue returns a copy of the label's pixmap.
    const QImage shown = unit.page->findChild<QLabel *>(QStringLiteral("lblDeviceImage"))
                                 ->pixmap(Qt::ReturnByValue)
                                 .toImage();
    QVERIFY(!shown.isNull());
    // The centre pixel is compared with the picture's top-left pixel; this works only because the
    // picture is one plain colour, whatever its scaling.
    QCOMPARE(shown.pixelColor(shown.rect().center()),
             imageOf(QLatin1String(TestFamily::DefaultImage)).pixelColor(0, 0));
}

void tst_SecondFamily::fbl50PageTextsAndValues()
{
    // Parameter 1331 has the range -100 to 100, the default 0 and the value 12; the test expects
    // sbAileron to show it.
    FamilyUnit unit(
            unitProfile("tyrlinplus-fbl50", "9.1",
                        R"({"id": 1331, "min": -100, "max": 100, "default": 0, "value": 12})"));
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    QVERIFY((unit.start<TFFBLv50, TFQuickTrimView>()));
    auto *aileron = unit.page->findChild<QSpinBox *>(QStringLiteral("sbAileron"));
    QTRY_COMPARE(aileron->value(), 12);
    QCoreApplication::removeTranslator(&recorder);

    // The range text comes from QuickTrimTexts' second string, filled with -100, 100 and 0.
    QCOMPARE(aileron->toolTip(), QStringLiteral("Value: -100 - 100 (default: 0)"));
    const auto range = qMakePair(QStringLiteral("TFQuickTrimView"),
                                 QStringLiteral("Value: %1 - %2 (default: %3)"));
    QVERIFY(recorder.lookups.contains(range));
    const auto loading
            = qMakePair(QStringLiteral("TFFBLv50"), QStringLiteral("Collecting Information"));
    // The loading text must be looked up under "TFFBLv50", the context given in loadingTexts().
    QVERIFY(recorder.lookups.contains(loading));
    const QSet<QString> contexts = contextsOf(recorder.lookups);
    for (const QString &context : contexts) {
        QVERIFY2(!context.startsWith(QLatin1String("TYPlus")), qPrintable(context));
        QVERIFY2(!SharedContexts.contains(context), qPrintable(context));
    }
}

QTEST_MAIN(tst_SecondFamily)
#include "tst_secondfamily.moc"
