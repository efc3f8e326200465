/*
 * Runs the application command sets TYCommand, TYCommandV2, TYCommandV3 and TYCommandV4 against a
 * SimulatedUnitFixture. The fixture's profile fixes the protocol generation and, where given, a
 * parameter table. Each test issues commands through fixture.port(). It then checks what the unit
 * received, through requests(), requestCount() or takeRequestData(), and what it holds, through
 * withState(). Faults added to the unit change a reply so that refused or malformed answers can be
 * tested. Several tests also check that arguments a command set rejects never reach the unit, by
 * expecting a request count of 0.
 */
#include "hexbytes.h"
#include "simulatedunitfixture.h"

#include <cortexserial.h>
#include <devicelinkguards.h>
#include <tycommandv4.h>

#include <QtTest>

using SimProfiles::parameter;

// Generations 1 to 4 of the application protocol against a simulated unit.
class tst_TYCommand : public QObject
{
    Q_OBJECT

private slots:
    void applicationInfoLength_data();
    void applicationInfoLength();
    void applicationInfoFields();
    void applicationInfoWithInitCode();
    void discoveryBlocks();
    void discoveryReadsSignedOnlyForSignedRanges();
    void discoveryOfAbsentBlockContinues();
    void discoveryRefusesEmptyBlocks();
    void discoverSingleEntry();
    void getValueSignedness();
    void singleWrites();
    void singleWriteTargets_data();
    void singleWriteTargets();
    void batchedWrites_data();
    void batchedWrites();
    void batchedWriteSendsEachAddressOnce();
    void writesRefuseInvalidEntriesBeforeSending();
    void emptyWritesSendNothing();
    void resets_data();
    void resets();
    void resetActionsOutOfRangeSendNothing();
    void copyBetweenStores();
    void connectHandshake();
    void informationItems();
    void informationItemOutOfRangeSendsNothing();
    void liveData();
    void repliesBreakingTheRules_data();
    void repliesBreakingTheRules();
    void discoveryFailureKeepsEarlierEntries();
    void failedBatchStopsTheWrite();
};

namespace {

// The columns are in the order Entry uses. Ids 110 to 113 sit at consecutive even addresses, and
// 127 follows after a gap, so discovery meets both present and absent ids.
const QList<SimParameter> Table = {
        parameter(110, 0x1000, 0, 255, 10, 20),
        parameter(111, 0x1002, -10, 10, 0, -3),     // signed: FFF6 > 000A
        parameter(112, 0x1004, 0, 65535, 0, 65535), // unsigned: 0000 <= FFFF
        parameter(113, 0x1006, -10, -5, -7, -6),    // FFF6 <= FFFB: read unsigned
        parameter(127, 0x1008, 1, 3, 2, 3),
};

// Reset requests begin with the guard bytes from DeviceLinkGuards; only the tail after them
// differs from one reset action to another.
QByteArray guarded(const char *tail)
{
    return DeviceLinkGuards::resetGuard() + hex(tail);
}

// A plain copy of a discovered entry's fields, so that QCOMPARE can compare whole lists. It needs
// operator== and the toString below for readable failure messages.
struct Entry
{
    int id, address, min, max, def, value;
    bool operator==(const Entry &o) const
    {
        return id == o.id && address == o.address && min == o.min && max == o.max && def == o.def
                && value == o.value;
    }
};

QList<Entry> entriesOf(const QList<ZVDataEntry> &entries)
{
    QList<Entry> result;
    for (const ZVDataEntry &entry : entries) {
        result.append({entry.id(), entry.address(), entry.min(), entry.max(), entry.def(),
                       entry.value()});
    }
    return result;
}

} // namespace

namespace QTest {
// QtTest frees the returned string with delete[], hence qstrdup.
template<>
char *toString(const Entry &e)
{
    return qstrdup(QString::asprintf("{id %d, address 0x%x, min %d, max %d, def %d, value %d}",
                                     e.id, e.address, e.min, e.max, e.def, e.value)
                           .toLatin1());
}
} // namespace QTest

void tst_TYCommand::applicationInfoLength_data()
{
    QTest::addColumn<int>("unitGeneration");
    QTest::addColumn<bool>("askWithInitCode");
    QTest::addColumn<bool>("accepted");

    // Generation 1 answers the 24-byte information request and generation 2 the 26-byte one;
    // asking for the other length is refused.
    QTest::newRow("24 bytes asked from generation 1") << 1 << false << true;
    QTest::newRow("26 bytes asked from generation 1") << 1 << true << false;
    QTest::newRow("24 bytes asked from generation 2") << 2 << false << false;
    QTest::newRow("26 bytes asked from generation 2") << 2 << true << true;
}

void tst_TYCommand::applicationInfoLength()
{
    QFETCH(int, unitGeneration);
    QFETCH(bool, askWithInitCode);
    QFETCH(bool, accepted);

    SimulatedUnitFixture fixture(SimProfiles::application(unitGeneration), 3);
    QVERIFY(fixture.start());
    TYCommandV2 command(fixture.port());

    QString serial = QStringLiteral("untouched");
    // The qualified call runs TYCommand's getSerial instead of TYCommandV2's, so the same object
    // can ask for either length.
    const bool result
            = askWithInitCode ? command.getSerial(serial) : command.TYCommand::getSerial(serial);
    QCOMPARE(result, accepted);
    if (!accepted)
        QCOMPARE(serial, QStringLiteral("untouched"));
    // A reply of the wrong length is not asked again.
    QCOMPARE(fixture.unit().requestCount(), 1);
}

void tst_TYCommand::applicationInfoFields()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1));
    QVERIFY(fixture.start());
    TYCommand command(fixture.port());

    unsigned short hardwareMajor = 0, firmwareMajor = 0, firmwareMinor = 0, firmwarePatch = 0,
                   dataMajor = 0;
    unsigned char hardwareMinor = 0, dataMinor = 0;
    CortexSerial serial;
    QVERIFY(command.getApplicationInfo(hardwareMajor, hardwareMinor, firmwareMajor, firmwareMinor,
                                       firmwarePatch, dataMajor, dataMinor, serial));
    QCOMPARE(int(hardwareMajor), 2);
    QCOMPARE(int(hardwareMinor), 1);
    QCOMPARE(int(firmwareMajor), 4);
    QCOMPARE(int(firmwareMinor), 2);
    QCOMPARE(int(firmwarePatch), 7);
    QCOMPARE(int(dataMajor), 3);
    QCOMPARE(int(dataMinor), 5);
    QCOMPARE(serial.bytes(), SimProfiles::serial());

    QString hardware, firmware, data, uniqueIdentifier;
    QVERIFY(command.getApplicationInfo(hardware, firmware, data, uniqueIdentifier));
    // The text overload formats the same numbers with dots: hardware major.minor, firmware
    // major.minor.patch and data major.minor.
    QCOMPARE(hardware, QStringLiteral("2.1"));
    QCOMPARE(firmware, QStringLiteral("4.2.7"));
    QCOMPARE(data, QStringLiteral("3.5"));
    QCOMPARE(uniqueIdentifier, QStringLiteral("0102030405060708090A0B0C"));
}

void tst_TYCommand::applicationInfoWithInitCode()
{
    SimProfile profile = SimProfiles::application(2);
    // A hardware major above 255 shows that it is kept as a 16-bit value and not cut to a byte.
    profile.application->hardware = {0x123, 4, 0};
    SimulatedUnitFixture fixture(profile);
    QVERIFY(fixture.start());
    TYCommandV2 command(fixture.port());

    unsigned short hardwareMajor = 0, firmwareMajor = 0, firmwareMinor = 0, firmwarePatch = 0,
                   dataMajor = 0, initCode = 0;
    unsigned char hardwareMinor = 0, dataMinor = 0;
    CortexSerial serial;
    QVERIFY(command.getApplicationInfo(hardwareMajor, hardwareMinor, firmwareMajor, firmwareMinor,
                                       firmwarePatch, dataMajor, dataMinor, serial, initCode));
    QCOMPARE(int(hardwareMajor), 0x123);
    QCOMPARE(int(hardwareMinor), 4);
    QCOMPARE(int(initCode), 0x1234);

    QString hardware, firmware, data, uniqueIdentifier, code;
    QVERIFY(command.getApplicationInfo(hardware, firmware, data, uniqueIdentifier, code));
    // Numbers are printed in decimal: 0x123 gives 291 and the init code 0x1234 gives 4660.
    QCOMPARE(hardware, QStringLiteral("291.4"));
    QCOMPARE(code, QStringLiteral("4660"));
}

void tst_TYCommand::discoveryBlocks()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1, Table));
    QVERIFY(fixture.start());
    TYCommand command(fixture.port());

    QList<ZVDataEntry> entries;
    // Ids 110 to 130 in blocks of 16: the first request asks for 16 ids from 110, and the second
    // for the 5 left from 126 to 130, so the end id counts as included.
    QVERIFY(command.discoverEEPEntries(entries, 110, 130, 16));

    QList<QByteArray> discoveries;
    for (const SimRequest &request : fixture.unit().requests()) {
        // Command 2 is the discovery request; the value reads sent in between are skipped.
        if (request.frame.command == 2)
            discoveries.append(request.frame.data);
    }
    QCOMPARE(discoveries, (QList<QByteArray>{hex("006E10"), hex("007E05")}));
    QCOMPARE(entries.size(), Table.size());
    QCOMPARE(entries.last().id(), quint16(127));
    QCOMPARE(entries.last().value(), 3);
}

void tst_TYCommand::discoveryReadsSignedOnlyForSignedRanges()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1, Table));
    QVERIFY(fixture.start());
    TYCommand command(fixture.port());

    QList<ZVDataEntry> entries;
    QVERIFY(command.discoverEEPEntries(entries, 110, 113, 16));
    const QList<Entry> expected = {
            {110, 0x1000, 0, 255, 10, 20},
            {111, 0x1002, -10, 10, 0, -3},
            {112, 0x1004, 0, 65535, 0, 65535},
            {113, 0x1006, 65526, 65531, 65529, 65530},
    };
    QCOMPARE(entriesOf(entries), expected);
    // Discovery loads values without marking them as changed.
    for (const ZVDataEntry &entry : qAsConst(entries))
        QVERIFY(!entry.isModified());
}

void tst_TYCommand::discoveryOfAbsentBlockContinues()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1, Table));
    QVERIFY(fixture.start());
    TYCommand command(fixture.port());

    // The entry passed in is replaced, not kept, so the list ends with id 127 alone. Ids 114 to
    // 121 form a block with no match, and discovery goes on to 122 to 127.
    QList<ZVDataEntry> entries{ZVDataEntry(1)};
    QVERIFY(command.discoverEEPEntries(entries, 114, 127, 8));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().id(), quint16(127));
}

// A block size of 0 would ask for no ids again and again.
void tst_TYCommand::discoveryRefusesEmptyBlocks()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1, Table));
    QVERIFY(fixture.start());
    TYCommand command(fixture.port());

    QList<ZVDataEntry> entries{ZVDataEntry(1)};
    // Refused before any request is sent, yet the list passed in is still cleared.
    QVERIFY(!command.discoverEEPEntries(entries, 110, 127, 0));
    QVERIFY(entries.isEmpty());
    QCOMPARE(fixture.unit().requestCount(), 0);
}

void tst_TYCommand::discoverSingleEntry()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1, Table));
    QVERIFY(fixture.start());
    TYCommand command(fixture.port());

    unsigned short address = 0;
    int min = 0, max = 0, def = 0, value = 0;
    QVERIFY(command.discoverEEPEntry(111, address, min, max, def, value));
    QCOMPARE(Entry({111, address, min, max, def, value}), Entry({111, 0x1002, -10, 10, 0, -3}));
    // An absent id fails and leaves the outputs as the earlier call set them.
    QVERIFY(!command.discoverEEPEntry(120, address, min, max, def, value));
    QCOMPARE(address, quint16(0x1002));
}

void tst_TYCommand::getValueSignedness()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1, Table));
    QVERIFY(fixture.start());
    TYCommand command(fixture.port());

    int value = 0;
    // Both reads send the same address. Signedness only changes how the host reads the stored
    // 0xFFFF: as -1 when signed and as 65535 when unsigned.
    QVERIFY(command.getValue(0x1004, value, true));
    QCOMPARE(value, -1);
    QVERIFY(command.getValue(0x1004, value, false));
    QCOMPARE(value, 65535);
    QCOMPARE(fixture.takeRequestData(), (QList<QByteArray>{hex("1004"), hex("1004")}));
}

void tst_TYCommand::singleWrites()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1, Table));
    QVERIFY(fixture.start());
    TYCommand command(fixture.port());

    // Values are not checked against the table's range and are cut to 16 bits. -1 is sent as FFFF,
    // and 70000 as 70000 - 65536 = 4464, which is 0x1170.
    QVERIFY(command.setValue(0x1000, -1, TYCommand::PrimaryTarget));
    QVERIFY(command.setValue(0x1002, 70000, TYCommand::PrimaryTarget));
    QCOMPARE(fixture.takeRequestData(), (QList<QByteArray>{hex("100001FFFF"), hex("1002011170")}));
    fixture.unit().withState([](SimUnitState &state) {
        QCOMPARE(state.parameters().value(0x1000), quint16(0xFFFF));
        QCOMPARE(state.parameters().value(0x1002), quint16(70000 & 0xFFFF));
    });
}

void tst_TYCommand::singleWriteTargets_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("batched");

    // Target 1 is the primary store and goes out as command 4; target 0 is the secondary store and
    // goes out as command 5. This holds for both generation 1 and generation 3.
    QTest::newRow("generation 1, primary") << 1 << 4 << false;
    QTest::newRow("generation 1, secondary") << 0 << 5 << false;
    QTest::newRow("generation 3, primary") << 1 << 4 << true;
    QTest::newRow("generation 3, secondary") << 0 << 5 << true;
}

void tst_TYCommand::singleWriteTargets()
{
    QFETCH(int, target);
    QFETCH(int, command);
    QFETCH(bool, batched);

    SimulatedUnitFixture fixture(SimProfiles::application(batched ? 3 : 1, Table));
    QVERIFY(fixture.start());
    TYCommandV3 generation3(fixture.port());
    TYCommand generation1(fixture.port());
    // Both command sets share the one port; the reference picks which of them writes.
    TYCommand &writer = batched ? generation3 : generation1;

    QVERIFY(writer.setValue(0x1000, 99, TYCommand::StorageTarget(target)));
    const QList<SimRequest> requests = fixture.unit().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(int(requests.first().frame.command), command);

    fixture.unit().clearRequests();
    // Target 2 names no store and is refused before anything is sent.
    QVERIFY(!writer.setValue(0x1000, 99, TYCommand::StorageTarget(2)));
    QCOMPARE(fixture.unit().requestCount(), 0);
}

void tst_TYCommand::batchedWrites_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("batchHeads");

    // The head byte holds 0x80 plus the number of values in the batch, at most 15. So 16 values go
    // as 15 + 1 (0x8F, 0x81), and 31 as 15 + 15 + 1.
    QTest::newRow("1 value") << 1 << QList<int>{0x81};
    QTest::newRow("15 values") << 15 << QList<int>{0x8F};
    QTest::newRow("16 values") << 16 << QList<int>{0x8F, 0x81};
    QTest::newRow("31 values") << 31 << QList<int>{0x8F, 0x8F, 0x81};
}

void tst_TYCommand::batchedWrites()
{
    QFETCH(int, count);
    QFETCH(QList<int>, batchHeads);

    QList<SimParameter> table;
    QList<ZVDataEntry> entries;
    for (int i = 0; i < count; ++i) {
        const quint16 address = quint16(0x2000 + 2 * i);
        table.append(parameter(quint16(200 + i), address, -1000, 1000, 0, 0));
        entries.append(ZVDataEntry(quint16(200 + i), address, -1000, 1000, 0, 0, -i));
    }
    SimulatedUnitFixture fixture(SimProfiles::application(4, table));
    QVERIFY(fixture.start());

    QVERIFY(TYCommandV4(fixture.port()).setValues(entries, TYCommand::PrimaryTarget));

    const QList<QByteArray> requests = fixture.takeRequestData();
    QList<int> heads;
    for (const QByteArray &request : requests) {
        heads.append(quint8(request.at(0)));
        // Each value takes 4 bytes after the head byte.
        QCOMPARE(request.size(), 1 + 4 * (quint8(request.at(0)) & 0x7F));
    }
    QCOMPARE(heads, batchHeads);
    fixture.unit().withState([&](SimUnitState &state) {
        for (const ZVDataEntry &entry : qAsConst(entries))
            QCOMPARE(qint16(state.parameters().value(entry.address())), qint16(entry.value()));
    });
}

void tst_TYCommand::batchedWriteSendsEachAddressOnce()
{
    SimulatedUnitFixture fixture(SimProfiles::application(3, Table));
    QVERIFY(fixture.start());

    // The third entry repeats address 0x1000. The batch then carries two values (head 0x82), and
    // the unit ends with the later entry's 5.
    const QList<ZVDataEntry> entries = {
            ZVDataEntry(110, 0x1000, 0, 255, 10, 1, 20),
            ZVDataEntry(111, 0x1002, -10, 10, 0, 2, -3),
            ZVDataEntry(110, 0x1000, 0, 255, 10, 5, 20),
    };
    QVERIFY(TYCommandV3(fixture.port()).setValues(entries, TYCommand::PrimaryTarget));

    const QList<QByteArray> requests = fixture.takeRequestData();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().size(), 1 + 2 * 4);
    QCOMPARE(quint8(requests.first().at(0)), quint8(0x82));
    fixture.unit().withState(
            [](SimUnitState &state) { QCOMPARE(state.parameters().value(0x1000), quint16(5)); });
}

void tst_TYCommand::writesRefuseInvalidEntriesBeforeSending()
{
    SimulatedUnitFixture fixture(SimProfiles::application(3, Table));
    QVERIFY(fixture.start());
    TYCommandV3 command(fixture.port());

    // One default-constructed entry gets the whole list refused, so even the valid first entry is
    // not sent.
    QVERIFY(!command.setValues({ZVDataEntry(110, 0x1000, 0, 255, 10, 1), ZVDataEntry()},
                               TYCommand::PrimaryTarget));
    QVERIFY(!command.setValue(ZVDataEntry(), TYCommand::PrimaryTarget));
    QCOMPARE(fixture.unit().requestCount(), 0);
}

void tst_TYCommand::emptyWritesSendNothing()
{
    SimulatedUnitFixture fixture(SimProfiles::application(3, Table));
    QVERIFY(fixture.start());

    // An empty list succeeds, without a request, for both the base command set and the batching
    // one.
    QVERIFY(TYCommand(fixture.port()).setValues(QList<ZVDataEntry>(), TYCommand::PrimaryTarget));
    QVERIFY(TYCommandV3(fixture.port()).setValues(QList<ZVDataEntry>(), TYCommand::PrimaryTarget));
    QCOMPARE(fixture.unit().requestCount(), 0);
}

void tst_TYCommand::resets_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("inBootloader");

    // Generations 1 and 3 send the same tails for resets to the application and to the bootloader.
    // Only generation 3 offers action 2, the factory defaults.
    QTest::newRow("generation 1 to application") << 1 << 0 << guarded("AD52") << false;
    QTest::newRow("generation 1 to bootloader") << 1 << 1 << guarded("BD42") << true;
    QTest::newRow("generation 3 to application") << 3 << 0 << guarded("AD52") << false;
    QTest::newRow("generation 3 to bootloader") << 3 << 1 << guarded("BD42") << true;
    QTest::newRow("generation 3 factory defaults") << 3 << 2 << guarded("B946") << false;
}

void tst_TYCommand::resets()
{
    QFETCH(int, generation);
    QFETCH(int, action);
    QFETCH(QByteArray, request);
    QFETCH(bool, inBootloader);

    SimulatedUnitFixture fixture(SimProfiles::application(generation, Table));
    QVERIFY(fixture.start());
    fixture.unit().withState(
            [](SimUnitState &state) { QVERIFY(state.parameters().setValue(0x1000, 77)); });

    const bool result = generation == 1
            ? TYCommand(fixture.port()).resetDevice(TYCommand::ResetAction(action))
            : TYCommandV3(fixture.port()).resetDevice(TYCommandV3::ResetAction(action));
    QVERIFY(result);
    QCOMPARE(fixture.takeRequestData(), QList<QByteArray>{request});
    // A reset to the bootloader leaves the simulated unit in bootloader mode; the other actions do
    // not.
    QCOMPARE(fixture.unit().mode() == SimUnitState::Mode::Bootloader, inBootloader);
    if (action == 2) {
        fixture.unit().withState([](SimUnitState &state) {
            QCOMPARE(state.parameters().value(0x1000), quint16(10));
        });
    }
}

void tst_TYCommand::resetActionsOutOfRangeSendNothing()
{
    SimulatedUnitFixture fixture(SimProfiles::application(3, Table));
    QVERIFY(fixture.start());

    // Action 2 lies beyond the base set's actions and 3 beyond generation 3's; both are refused
    // locally.
    QVERIFY(!TYCommand(fixture.port()).resetDevice(TYCommand::ResetAction(2)));
    QVERIFY(!TYCommandV3(fixture.port()).resetDevice(TYCommandV3::ResetAction(3)));
    QCOMPARE(fixture.unit().requestCount(), 0);
}

void tst_TYCommand::copyBetweenStores()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1, Table));
    QVERIFY(fixture.start());
    TYCommand command(fixture.port());

    QVERIFY(command.setValue(0x1000, 42, TYCommand::SecondaryTarget));
    QVERIFY(command.copyEEP(TYCommand::CopyDirectionA9));
    QVERIFY(command.copyEEP(TYCommand::CopyDirectionAA));
    // Direction 2 is refused without a request, so only the two copies follow the write.
    QVERIFY(!command.copyEEP(TYCommand::StorageCopyDirection(2)));

    const QList<QByteArray> requests = fixture.takeRequestData();
    // mid(1) skips the write to the secondary store, which is the first request.
    QCOMPARE(requests.mid(1), (QList<QByteArray>{hex("C5A9"), hex("C5AA")}));
    fixture.unit().withState(
            [](SimUnitState &state) { QCOMPARE(state.parameters().value(0x1000), quint16(42)); });
}

void tst_TYCommand::connectHandshake()
{
    SimulatedUnitFixture fixture(SimProfiles::application(3));
    QVERIFY(fixture.start());
    TYCommandV3 command(fixture.port());

    QVERIFY(command.PCConnect(0x1234));
    QCOMPARE(fixture.takeRequestData(), QList<QByteArray>{hex("3AEDCB")});
    // A different code is not accepted by this profile's unit, so the call fails.
    QVERIFY(!command.PCConnect(0x1235));
}

void tst_TYCommand::informationItems()
{
    SimulatedUnitFixture fixture(SimProfiles::application(4));
    QVERIFY(fixture.start());
    TYCommandV4 command(fixture.port());

    unsigned short features = 0, revision = 0;
    QVERIFY(command.getApplicationFeatures(features));
    QVERIFY(command.getApplicationSvnRevision(revision));
    QCOMPARE(features, quint16(0x00A5));
    QCOMPARE(revision, quint16(4711));
    QByteArray item;
    QVERIFY(command.getApplicationInfo(TYCommandV4::ApplicationInfo(0), item));
    QCOMPARE(item.size(), 2);
    // Each item goes out as a one-byte request, in call order: features, revision, then item 0.
    QCOMPARE(fixture.takeRequestData(), (QList<QByteArray>{hex("09"), hex("0A"), hex("00")}));

    // The full information stays reachable on a generation-4 command set.
    QString serial;
    QVERIFY(command.getSerial(serial));
}

void tst_TYCommand::informationItemOutOfRangeSendsNothing()
{
    SimulatedUnitFixture fixture(SimProfiles::application(4));
    QVERIFY(fixture.start());

    QByteArray item("untouched");
    // Item 11 is out of range: it is refused without a request and the output is left as it was.
    QVERIFY(!TYCommandV4(fixture.port())
                     .getApplicationInfo(TYCommandV4::ApplicationInfo(11), item));
    QCOMPARE(item, QByteArray("untouched"));
    QCOMPARE(fixture.unit().requestCount(), 0);
}

void tst_TYCommand::liveData()
{
    SimulatedUnitFixture fixture(SimProfiles::application(4));
    QVERIFY(fixture.start());

    QByteArray data;
    // The request carries both arguments, 3 and 0x05, and the reply yields six bytes of data.
    QVERIFY(TYCommandV4(fixture.port()).getLiveData(3, 0x05, data));
    QCOMPARE(data.size(), 6);
    QCOMPARE(fixture.takeRequestData(), QList<QByteArray>{hex("0305")});
}

// Replies that arrive whole and with a right CRC but break a command's rules fail the
// operation without a further attempt, although the port would retry.
void tst_TYCommand::repliesBreakingTheRules_data()
{
    // A fault kind, or the data that replace the unit's reply.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("data");
    // Selects which command the test runs, 0 to 8, matching the switch in repliesBreakingTheRules.
    QTest::addColumn<int>("operation");

    const int subscriber = SimFault::WrongSubscriber;
    const int command = SimFault::WrongCommand;
    const int replaced = SimFault::ReplyData;

    QTest::newRow("information from the wrong subscriber") << subscriber << QByteArray() << 0;
    QTest::newRow("information with the wrong command") << command << QByteArray() << 0;
    QTest::newRow("reset acknowledged with data") << replaced << hex("00") << 1;
    QTest::newRow("value with status 1") << replaced << hex("000501") << 2;
    QTest::newRow("value of 4 bytes") << replaced << hex("00050000") << 2;
    QTest::newRow("write acknowledged with 01") << replaced << hex("01") << 3;
    QTest::newRow("write acknowledged with 00 00") << replaced << hex("0000") << 3;
    QTest::newRow("write with the wrong command") << command << QByteArray() << 3;
    QTest::newRow("discovery shorter than the count") << replaced << hex("FFFF") << 4;
    QTest::newRow("discovery with status 01") << replaced << hex("01FFFF") << 4;
    QTest::newRow("discovery record cut short") << replaced << hex("0010000000") << 4;
    QTest::newRow("handshake with another code") << replaced << hex("123500") << 5;
    QTest::newRow("handshake with status 01") << replaced << hex("123401") << 5;
    QTest::newRow("information item of 3 bytes") << replaced << hex("000000") << 6;
    QTest::newRow("live data of 5 bytes") << replaced << hex("0305000000") << 7;
    QTest::newRow("copy acknowledged with 01") << replaced << hex("01") << 8;
}

void tst_TYCommand::repliesBreakingTheRules()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, data);
    QFETCH(int, operation);

    SimulatedUnitFixture fixture(SimProfiles::application(4, Table), 3);
    QVERIFY(fixture.start());
    // ReplyData faults carry the bytes that replace the unit's reply; the other kinds are built
    // from the kind alone.
    SimFault fault = kind == SimFault::ReplyData ? SimFault::replyData(data)
                                                 : SimFault(SimFault::Kind(kind));
    // times(1) spoils only the first reply, so a second attempt would succeed and would show up in
    // requestCount.
    fixture.unit().addFault(fault.times(1));
    TYCommandV4 command(fixture.port());

    QString serial;
    int value = 0;
    QList<ZVDataEntry> entries;
    QByteArray bytes;
    // Starts true, so that an operation number outside the switch fails the test.
    bool result = true;
    switch (operation) {
    case 0:
        result = command.getSerial(serial);
        break;
    case 1:
        result = command.resetDevice(TYCommandV3::ResetToApplication);
        break;
    case 2:
        result = command.getValue(0x1000, value, false);
        break;
    case 3:
        result = command.setValue(0x1000, 1, TYCommand::PrimaryTarget);
        break;
    case 4:
        result = command.discoverEEPEntries(entries, 110, 112, 3);
        break;
    case 5:
        result = command.PCConnect(0x1234);
        break;
    case 6:
        result = command.getApplicationInfo(TYCommandV4::ApplicationFeatures, bytes);
        break;
    case 7:
        result = command.getLiveData(3, 0x05, bytes);
        break;
    case 8:
        result = command.copyEEP(TYCommand::CopyDirectionAA);
        break;
    }
    QVERIFY(!result);
    QCOMPARE(fixture.unit().requestCount(), 1);
    // The outputs stay as initialised, so no part of a refused reply is handed back.
    QVERIFY(serial.isEmpty());
    QCOMPARE(value, 0);
    QVERIFY(bytes.isEmpty());
}

void tst_TYCommand::discoveryFailureKeepsEarlierEntries()
{
    SimulatedUnitFixture fixture(SimProfiles::application(1, Table));
    QVERIFY(fixture.start());
    // The second block's discovery is the sixth request, after four value reads.
    fixture.unit().addFault(SimFault::replyData(hex("FF01FFFFFF")).onCommand(2).fromRequest(2));

    QList<ZVDataEntry> entries;
    // The first block of 16 yields ids 110 to 113. The spoiled second discovery makes the call
    // fail, but those four entries stay in the list.
    QVERIFY(!TYCommand(fixture.port()).discoverEEPEntries(entries, 110, 130, 16));
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries.last().id(), quint16(113));
}

void tst_TYCommand::failedBatchStopsTheWrite()
{
    QList<SimParameter> table;
    // 20 addresses go through the hash overload; at 15 values per batch they need two batches.
    QHash<unsigned short, int> values;
    for (int i = 0; i < 20; ++i) {
        table.append(parameter(quint16(200 + i), quint16(0x2000 + 2 * i), 0, 100, 0, 0));
        values.insert(quint16(0x2000 + 2 * i), 50);
    }
    SimulatedUnitFixture fixture(SimProfiles::application(3, table));
    QVERIFY(fixture.start());
    // The first batch is acknowledged with 01, which fails it, and the second batch is never sent.
    fixture.unit().addFault(SimFault::replyData(hex("01")).atRequest(1));

    QVERIFY(!TYCommandV3(fixture.port()).setValues(values, TYCommand::PrimaryTarget));
    QCOMPARE(fixture.unit().requestCount(), 1);
}

QTEST_GUILESS_MAIN(tst_TYCommand)

#include "tst_tycommand.moc"
