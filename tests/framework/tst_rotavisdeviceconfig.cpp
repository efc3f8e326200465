/*
 * Tests RotavisDeviceConfig, a keyed store of ExValue entries with an identifier and a file path,
 * against files built byte by byte with StoreFile. It covers reading and writing each supported
 * value type, and loaded values replacing defaults set with insertValue. It checks that damaged or
 * foreign files are refused with a warning while the defaults are kept, and that a failed save
 * leaves the old file whole. It also covers sharing between copies and sync between two stores by
 * time stamp. Each test gets its own temporary folder, so no file carries over.
 */
#include "clockstep.h"
#include "storefile.h"

#include <hexbytes.h>
#include <messagecapture.h>
#include <rotavisdeviceconfig.h>

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace StoreFile;

namespace {

// Values as the stream of Qt 5.2 writes a variant: type, null flag, value.
const QByteArray True = hex("00000001 00 01");
const QByteArray Int500 = hex("00000002 00 000001f4");
const QByteArray StringTyrlin = hex("0000000a 00 0000000c 005400790072006c0069006e");

// The three entries a driver gives every new device, written in the file's format.
QByteArray threeEntryDeviceFile()
{
    // Three key and value pairs, matching the count of 3 in the header; the tests load this file
    // whole, cut it, and compare its header.
    return header(DeviceMagic, 3) + string(QStringLiteral("autostore")) + True
            + string(QStringLiteral("keepAlive")) + Int500 + string(QStringLiteral("deviceName"))
            + StringTyrlin;
}

// Flattens the store to keys and values, dropping states and stamps.
QVariantMap contents(const RotavisDeviceConfig &config)
{
    QVariantMap map;
    for (const QString &key : config.keys())
        map.insert(key, config.value(key));
    return map;
}

} // namespace

class tst_RotavisDeviceConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void threeEntryStoreFromTheFormat();
    void writtenValue_data();
    void writtenValue();
    void readValue_data();
    void readValue();
    void roundTripOfEveryValueType();
    void fileValuesReplaceDefaults();
    void missingFileChangesNothing();
    void damagedFile_data();
    void damagedFile();
    void everyCutOfAValidFileIsRefused();
    void valueTypeTheFileCannotHoldIsLeftOut();
    void failedSaveLeavesTheOldFileWhole();
    void noPathNoFile();
    void setValueAlwaysMarksModified();
    void copiesShareUntilOneChanges();
    void sync_data();
    void sync();

private:
    QString path() const
    {
        // The folder is made afresh by init, so every test starts with no file.
        return m_folder->filePath(QStringLiteral("0123456789ABCDEF01234567.rvdata"));
    }
    RotavisDeviceConfig storeWithDefaults() const;

    QScopedPointer<QTemporaryDir> m_folder;
};

void tst_RotavisDeviceConfig::init()
{
    m_folder.reset(new QTemporaryDir);
    QVERIFY(m_folder->isValid());
}

RotavisDeviceConfig tst_RotavisDeviceConfig::storeWithDefaults() const
{
    RotavisDeviceConfig config(QStringLiteral("0123456789ABCDEF01234567"), path());
    // insertValue sets defaults in the Unchanged state, as setValueAlwaysMarksModified shows.
    config.insertValue(QStringLiteral("autostore"), false);
    config.insertValue(QStringLiteral("deviceName"), QStringLiteral("Default"));
    return config;
}

void tst_RotavisDeviceConfig::threeEntryStoreFromTheFormat()
{
    const QByteArray file = threeEntryDeviceFile();
    QCOMPARE(file.left(12), hex("aa551981 00000001 00000003"));
    QVERIFY(write(path(), file));

    RotavisDeviceConfig config(QStringLiteral("0123456789ABCDEF01234567"), path());
    config.load();
    QCOMPARE(contents(config),
             QVariantMap({{"autostore", true},
                          {"keepAlive", 500},
                          {"deviceName", QStringLiteral("Tyrlin")}}));
    // Entries read from a file count as Unchanged.
    for (const QString &key : config.keys())
        QCOMPARE(config.entry(key).state(), ExValue::Unchanged);
}

void tst_RotavisDeviceConfig::writtenValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("bool") << QVariant(true) << True;
    QTest::newRow("int") << QVariant(500) << Int500;
    QTest::newRow("string") << QVariant(QStringLiteral("Tyrlin")) << StringTyrlin;
    QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("cu.a")})
                                 << hex("0000000b 00 00000001 00000008 00630075002e0061");
    QTest::newRow("byte array") << QVariant(QByteArray("\x01\x02", 2))
                                << hex("0000000c 00 00000002 0102");
    QTest::newRow("invalid") << QVariant() << hex("00000000 01");
}

// One entry makes the whole file predictable, whatever the order of a hash.
void tst_RotavisDeviceConfig::writtenValue()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);

    // The identifier is "A"; saving depends only on the path.
    RotavisDeviceConfig config(QStringLiteral("A"), path());
    config.setValue(QStringLiteral("key"), value);
    QVERIFY(config.save());
    QCOMPARE(read(path()).toHex(), (header(DeviceMagic, 1) + string("key") + bytes).toHex());
}

void tst_RotavisDeviceConfig::readValue_data()
{
    // Reuses the written rows, so each byte sequence must read back to the value that wrote it.
    writtenValue_data();
}

void tst_RotavisDeviceConfig::readValue()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);

    QVERIFY(write(path(), header(DeviceMagic, 1) + string("key") + bytes));
    RotavisDeviceConfig config(QStringLiteral("A"), path());
    config.load();
    QCOMPARE(config.keys(), QStringList{"key"});
    // The fallback "absent" would show up if the key had not been read.
    QCOMPARE(config.value(QStringLiteral("key"), QStringLiteral("absent")), value);
    // The type is checked too, because QVariant equality can hold across different types.
    QCOMPARE(config.value(QStringLiteral("key")).userType(), value.userType());
}

void tst_RotavisDeviceConfig::roundTripOfEveryValueType()
{
    // Includes empty and invalid values, and a byte array with a zero byte and 0xff inside; all
    // must come back unchanged.
    const QVariantMap values{
            {"bool", false},
            {"int", -20},
            {"string", QStringLiteral("Heli \u00e9\u4e2d")},
            {"empty string", QString()},
            {"string list", QStringList{"cu.usbserial-A", "", "cu.rvsim-gen4"}},
            {"empty list", QStringList()},
            {"byte array", QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)},
            {"invalid", QVariant()},
    };
    RotavisDeviceConfig written(QStringLiteral("A"), path());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        written.setValue(it.key(), it.value());
    QVERIFY(written.save());

    RotavisDeviceConfig loaded(QStringLiteral("A"), path());
    loaded.load();
    QCOMPARE(contents(loaded), values);
    for (const QString &key : values.keys())
        QCOMPARE(loaded.value(key).userType(), values.value(key).userType());
}

void tst_RotavisDeviceConfig::fileValuesReplaceDefaults()
{
    QVERIFY(write(path(), threeEntryDeviceFile()));
    RotavisDeviceConfig config = storeWithDefaults();
    // A default the file does not hold survives loading.
    config.insertValue(QStringLiteral("useCustomDeviceImage"), true);
    config.load();
    QCOMPARE(contents(config),
             QVariantMap({{"autostore", true},
                          {"keepAlive", 500},
                          {"deviceName", QStringLiteral("Tyrlin")},
                          {"useCustomDeviceImage", true}}));
}

void tst_RotavisDeviceConfig::missingFileChangesNothing()
{
    RotavisDeviceConfig config = storeWithDefaults();
    const QVariantMap before = contents(config);
    const MessageCapture messages;
    config.load();
    QCOMPARE(contents(config), before);
    // A missing file is not an error and produces no message.
    QCOMPARE(messages.lines(), QStringList());
}

void tst_RotavisDeviceConfig::damagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // %1: the path

    const QString damaged
            = QStringLiteral("Settings file %1 is damaged; its settings were not loaded");
    const QByteArray autostore = string(QStringLiteral("autostore")) + True;

    QTest::newRow("empty") << QByteArray() << damaged;
    QTest::newRow("magic only") << hex("aa551981") << damaged;
    QTest::newRow("no count") << hex("aa551981 00000001") << damaged;
    QTest::newRow("count larger than the data") << header(DeviceMagic, 2) + autostore << damaged;
    // Counts at the signed maximum, or that read as negative, must be refused like any other count
    // the data cannot fill.
    QTest::newRow("largest count") << header(DeviceMagic, 0x7fffffff) + autostore << damaged;
    QTest::newRow("negative count") << header(DeviceMagic, 0xffffffff) + autostore << damaged;
    QTest::newRow("unknown value type")
            << header(DeviceMagic, 1) + string("autostore") + hex("00012345 00 01") << damaged;
    // A user type named in the stream is refused, not looked up.
    QTest::newRow("user type") << header(DeviceMagic, 1) + string("autostore")
                    + hex("0000007f 00 00000008") + "QWidget*"
                               << damaged;
    QTest::newRow("string longer than the file")
            << header(DeviceMagic, 1) + hex("7ffffffe 0061") + True << damaged;
    QTest::newRow("string of an odd length")
            << header(DeviceMagic, 1) + hex("00000003 006100") + True << damaged;
    QTest::newRow("byte array longer than the file") << header(DeviceMagic, 1)
                    + string("customDeviceImageData") + hex("0000000c 00 7fffffff 0102")
                                                     << damaged;
    QTest::newRow("string list longer than the file") << header(DeviceMagic, 1) + string("portList")
                    + hex("0000000b 00 7fffffff 00000002 0061")
                                                      << damaged;
    // Even a single trailing byte makes the file damaged.
    QTest::newRow("bytes after the last entry")
            << header(DeviceMagic, 1) + autostore + hex("00") << damaged;
    // A driver's magic gets its own message instead of "damaged".
    QTest::newRow("a driver's file") << header(DriverMagic, 1) + autostore
                                     << QStringLiteral("Wrong magic when trying to load %1");
    // Other versions are refused silently: the defaults are kept and no message is written.
    QTest::newRow("version 2") << header(DeviceMagic, 1, 2) + autostore << QString();
    QTest::newRow("version 0") << header(DeviceMagic, 1, 0) + autostore << QString();
}

void tst_RotavisDeviceConfig::damagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    QVERIFY(write(path(), bytes));
    RotavisDeviceConfig config = storeWithDefaults();
    // A second store with the same defaults gives the expected contents.
    const RotavisDeviceConfig before = storeWithDefaults();
    const MessageCapture messages;
    config.load();

    QCOMPARE(contents(config), contents(before));
    // A refused load must not mark the defaults as Modified.
    QCOMPARE(config.entry(QStringLiteral("autostore")).state(), ExValue::Unchanged);
    const QStringList expected
            = message.isEmpty() ? QStringList() : QStringList{message.arg(path())};
    QCOMPARE(messages.lines(), expected);
    // Every expected line must also be a warning.
    QCOMPARE(messages.warnings(), expected);
}

void tst_RotavisDeviceConfig::everyCutOfAValidFileIsRefused()
{
    const QByteArray file = threeEntryDeviceFile();
    const RotavisDeviceConfig defaults = storeWithDefaults();
    // Every prefix, from empty to one byte short, must be refused with one "damaged" warning. For
    // example, size 12 is a full header claiming three entries with none following.
    for (int size = 0; size < file.size(); ++size) {
        QVERIFY(write(path(), file.left(size)));
        RotavisDeviceConfig config = storeWithDefaults();
        const MessageCapture messages;
        config.load();
        // The size is the failure message, so a failing cut can be found.
        QVERIFY2(contents(config) == contents(defaults), qPrintable(QString::number(size)));
        QVERIFY2(messages.warnings().size() == 1 && messages.warnings().first().contains("damaged"),
                 qPrintable(QString::number(size)));
    }
}

void tst_RotavisDeviceConfig::valueTypeTheFileCannotHoldIsLeftOut()
{
    RotavisDeviceConfig config(QStringLiteral("A"), path());
    config.setValue(QStringLiteral("deviceName"), QStringLiteral("Left"));
    // QDateTime is a type the file cannot hold. The save still succeeds, but it leaves that key
    // out and writes one message naming it.
    config.setValue(QStringLiteral("when"), QDateTime::fromSecsSinceEpoch(0));
    const MessageCapture messages;
    QVERIFY(config.save());
    QCOMPARE(messages.lines().size(), 1);
    QVERIFY(messages.lines().first().contains("when"));

    RotavisDeviceConfig loaded(QStringLiteral("A"), path());
    loaded.load();
    QCOMPARE(contents(loaded), QVariantMap({{"deviceName", QStringLiteral("Left")}}));
}

void tst_RotavisDeviceConfig::failedSaveLeavesTheOldFileWhole()
{
    const QByteArray old = threeEntryDeviceFile();
    QVERIFY(write(path(), old));
    RotavisDeviceConfig config(QStringLiteral("A"), path());
    // 64 KiB is far beyond the 4096-byte limit set below, so the write stops part way.
    config.setValue(QStringLiteral("customDeviceImageData"), QByteArray(64 * 1024, '\x7f'));

    // A file size limit makes the write fail part way, as a full disk would.
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    bool saveResult = true;
    {
        const MessageCapture messages;
        saveResult = config.save();
    }
    // The limit and the handler are restored before any check, because a failing QVERIFY returns
    // and would leave them in place.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saveResult);
    // The old file must be intact byte for byte, with no leftover temporary file beside it.
    QCOMPARE(read(path()), old);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
             QStringList{QFileInfo(path()).fileName()});
}

void tst_RotavisDeviceConfig::noPathNoFile()
{
    // Without a path, load does nothing and save reports failure, both silently.
    RotavisDeviceConfig config(QStringLiteral("A"));
    config.insertValue(QStringLiteral("autostore"), true);
    const MessageCapture messages;
    config.load();
    QVERIFY(!config.save());
    QCOMPARE(config.value(QStringLiteral("autostore")), QVariant(true));
    QCOMPARE(messages.lines(), QStringList());
}

void tst_RotavisDeviceConfig::setValueAlwaysMarksModified()
{
    RotavisDeviceConfig config(QStringLiteral("A"), path());
    config.insertValue(QStringLiteral("autostore"), true);
    const ExValue inserted = config.entry(QStringLiteral("autostore"));
    QCOMPARE(inserted.state(), ExValue::Unchanged);
    waitPast(inserted.timeStamp());

    // This is the same value as inserted, yet setValue restamps and marks it Modified, unlike
    // ExValue::setValue given an equal value.
    config.setValue(QStringLiteral("autostore"), true);
    const ExValue set = config.entry(QStringLiteral("autostore"));
    QCOMPARE(set.state(), ExValue::Modified);
    QVERIFY(set.timeStamp() > inserted.timeStamp());
    QCOMPARE(set.value(), QVariant(true));
}

void tst_RotavisDeviceConfig::copiesShareUntilOneChanges()
{
    RotavisDeviceConfig live = storeWithDefaults();
    // The copy starts from live's contents; changing and clearing it leaves live as it was, while
    // the path and identifier carry over.
    RotavisDeviceConfig copy = live;
    copy.setValue(QStringLiteral("deviceName"), QStringLiteral("Changed"));
    copy.clear();
    QCOMPARE(live.value(QStringLiteral("deviceName")), QVariant(QStringLiteral("Default")));
    QCOMPARE(copy.keys(), QStringList());
    QCOMPARE(copy.filePath(), live.filePath());
    QCOMPARE(copy.uniqueIdentifier(), QStringLiteral("0123456789ABCDEF01234567"));
}

void tst_RotavisDeviceConfig::sync_data()
{
    QTest::addColumn<QVariant>("own");   // invalid: absent
    QTest::addColumn<QVariant>("other"); // invalid: absent
    QTest::addColumn<bool>("otherIsLater");
    QTest::addColumn<bool>("takenOver");

    QTest::newRow("changed in the copy") << QVariant(1) << QVariant(2) << true << true;
    QTest::newRow("differing value, older") << QVariant(1) << QVariant(2) << false << true;
    QTest::newRow("equal value, later") << QVariant(1) << QVariant(1) << true << true;
    QTest::newRow("equal value, older") << QVariant(1) << QVariant(1) << false << false;
    QTest::newRow("only in the other") << QVariant() << QVariant(2) << false << true;
    QTest::newRow("only in this store") << QVariant(1) << QVariant() << true << false;
}

void tst_RotavisDeviceConfig::sync()
{
    QFETCH(QVariant, own);
    QFETCH(QVariant, other);
    QFETCH(bool, otherIsLater);
    QFETCH(bool, takenOver);
    const QString key = QStringLiteral("keepAlive");
    const QString untouchedKey = QStringLiteral("deviceName");

    RotavisDeviceConfig live = storeWithDefaults();
    RotavisDeviceConfig changes = live;
    // own goes into live through insertValue, and other goes into the copy through setValue;
    // whichever runs second gets the later stamp.
    const std::function<void()> setOwn = [&] {
        if (own.isValid())
            live.insertValue(key, own);
    };
    const std::function<void()> setOther = [&] {
        if (other.isValid())
            changes.setValue(key, other);
    };
    (otherIsLater ? setOwn : setOther)();
    // Makes the second write's stamp strictly later than the first's.
    waitPast(QDateTime::currentMSecsSinceEpoch());
    (otherIsLater ? setOther : setOwn)();
    const ExValue ownBefore = live.entry(key);
    const ExValue untouchedBefore = live.entry(untouchedKey);

    live.sync(changes);
    // When taken over, the live entry equals the copy's, stamp and state included. For example,
    // "only in the other" brings the key into live, and "only in this store" shows that absence
    // from the copy does not delete a key.
    QCOMPARE(live.entry(key), takenOver ? changes.entry(key) : ownBefore);
    QCOMPARE(live.keys().contains(key), own.isValid() || other.isValid());
    // A key untouched on both sides stays exactly as it was and is still Unchanged.
    QCOMPARE(live.entry(untouchedKey), untouchedBefore);
    QCOMPARE(live.entry(untouchedKey).state(), ExValue::Unchanged);
}

QTEST_GUILESS_MAIN(tst_RotavisDeviceConfig)
#include "tst_rotavisdeviceconfig.moc"
