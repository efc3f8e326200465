// One whole firmware update through the command sets, as a device runs it: the running unit is
// reset into its bootloader, the bootloader tells its hardware, every chunk of the update image
// is acknowledged, and the unit restarts as the application the image carries.

#include "simulatedunitfixture.h"

#include <simfirmwareimage.h>
#include <tycommandbl.h>
#include <tycommandv4.h>
#include <tycommandv5.h>
#include <tyupdate.h>

#include <QtTest>

class tst_FirmwareUpdate : public QObject
{
    Q_OBJECT

private slots:
    void updateRestartsAsNewApplication();
};

void tst_FirmwareUpdate::updateRestartsAsNewApplication()
{
    SimulatedUnitFixture fixture(SimProfiles::application(4), 3);
    QVERIFY(fixture.start());

    const TYUpdate update = TYUpdate::fromData(SimFirmwareImage::updateImage("gen5"));
    QVERIFY(update.isReady());
    QCOMPARE(update.targetFW(), QStringLiteral("5.0.4"));
    const QList<QByteArray> chunks = update.getChunks();
    QVERIFY(chunks.size() > 1);

    QVERIFY(TYCommandV4(fixture.port()).resetDevice(TYCommandV4::ResetToBootloader));
    QCOMPARE(fixture.unit().mode(), SimUnitState::Mode::Bootloader);

    TYCommandBL bootloader(fixture.port());
    QString hardware;
    QVERIFY(bootloader.getBootloaderInfo(hardware));
    QCOMPARE(hardware.section('.', 0, 0), update.targetHW().section('.', 0, 0));

    for (int i = 0; i < chunks.size(); ++i)
        QVERIFY2(bootloader.transferUpdateData(chunks.at(i), 5000),
                 qPrintable(QStringLiteral("chunk %1 of %2").arg(i + 1).arg(chunks.size())));
    QVERIFY(bootloader.resetDevice(TYCommandBL::ResetToApplication));
    QCOMPARE(fixture.unit().mode(), SimUnitState::Mode::Application);

    QString firmware, data, uniqueIdentifier, initCode;
    hardware.clear();
    QVERIFY(TYCommandV5(fixture.port())
                    .getApplicationInfo(hardware, firmware, data, uniqueIdentifier, initCode));
    QCOMPARE(firmware, QStringLiteral("5.0.4"));

    QList<ZVDataEntry> entries;
    QVERIFY(TYCommandV5(fixture.port()).discoverEEPEntries(entries, 1000, 12821, 16));
    QVERIFY(!entries.isEmpty());
}

QTEST_MAIN(tst_FirmwareUpdate)
#include "tst_firmwareupdate.moc"
