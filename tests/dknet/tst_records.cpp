/*
 * Unit tests for the plain data records and drivers of the service client: errors, user records,
 * device-type dictionaries, firmware-data lists and user lists. They also cover the signal and
 * version behaviour of the driver base class and the null driver. Records are checked both as
 * values and, where they are item models, through their rows, columns, roles and headers. Several
 * tests copy a record and change one side, to show whether the copies share one record or keep
 * their own.
 */
#include "dknetdevicetypedict.h"
#include "dknetdriver.h"
#include "dkneterror.h"
#include "dknetnulldriver.h"
#include "dknetuser.h"
#include "dknetuserlist.h"
#include "dknfpdata.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

namespace {
// A driver whose protected state setters a test can reach.
class StateDriver : public DKNetDriver
{
public:
    using DKNetDriver::setAuthenticated;
    using DKNetDriver::setOpen;

    // Fixed numbers let the test compare versionString() with "2.3.4" exactly.
    void version(int &major, int &minor, int &patch) const override
    {
        major = 2;
        minor = 3;
        patch = 4;
    }
    void close() override { }
    // Every request fails, so the driver never opens or authenticates itself; only the exposed
    // setters change its state.
    bool open(const QString &, int, const QString &) override { return false; }
    // Reported as 9.9.9, but the tests see this text only once the driver counts as open.
    void serverVersion(int &major, int &minor, int &patch) const override
    {
        major = minor = patch = 9;
    }
    bool createAccount(const QString &, const QString &) override { return false; }
    bool recoverPassword(const QString &) override { return false; }
    void signOff() override { }
    bool authenticate(const QString &, const QString &) override { return false; }
    bool changePassword(const QString &, const QString &) override { return false; }
    bool requestChangeLogin(const QString &, const QString &) override { return false; }
    bool requestDeleteLogin() override { return false; }
    QList<DKNetDataDescriptor> getDataList(dkn::DataTypes, dkn::DeviceType, const QString &,
                                           dkn::ContentTypes) override
    {
        return {};
    }
    bool getData(const DKNetDataDescriptor &, int, const QString &, QByteArray &) override
    {
        return false;
    }
};

// Builds a fixed timestamp that varies only by day, so the formatted texts in the model tests can
// be written out literally.
QDateTime date(int day)
{
    return QDateTime(QDate(2024, 5, day), QTime(8, 30, 15));
}
} // namespace

class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void errorValidity_data();
    void errorValidity();
    void errorText();

    void driverSignals();
    void driverVersionTexts();
    void nullDriverAnswersNothing();

    void deviceTypeEnumIsKnown();
    void emptyUser();
    void userRoles();
    void userDates();
    void deviceTypeDictionary();
    void deviceTypeDictionarySharesRecord();
    void deviceTypeView();

    void fpData();
    void fpDataListCopiesOnWrite();
    void fpDataListTimes();
    void userList();
};

void tst_Records::initTestCase()
{
    // Qt's test mode points the standard locations at test-only folders, so nothing here touches
    // real user settings.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Records::errorValidity_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("valid");
    // Only NoError counts as invalid. Any real error type is valid, even with empty texts and a
    // zero number.
    QTest::newRow("no error") << int(DKNetError::NoError) << false;
    QTest::newRow("connection") << int(DKNetError::ConnectionError) << true;
    QTest::newRow("request") << int(DKNetError::RequestError) << true;
}

void tst_Records::errorValidity()
{
    QFETCH(int, type);
    QFETCH(bool, valid);
    QCOMPARE(DKNetError(QString(), QString(), DKNetError::ErrorType(type), 0).isValid(), valid);
    QVERIFY(!DKNetError().isValid());
}

void tst_Records::errorText()
{
    // text() joins message and detail with " - " even when either side is empty.
    QCOMPARE(DKNetError("SSL Error", QString(), DKNetError::ConnectionError).text(),
             QStringLiteral("SSL Error - "));
    QCOMPARE(DKNetError(QString(), "detail", DKNetError::RequestError).text(),
             QStringLiteral(" - detail"));
    QCOMPARE(DKNetError("a", "b", DKNetError::RequestError, 12001).number(), 12001);
}

void tst_Records::driverSignals()
{
    StateDriver driver;
    QSignalSpy connection(&driver, &DKNetDriver::connectionStateChanged);
    QSignalSpy authentication(&driver, &DKNetDriver::authenticationChanged);

    // A fresh driver still emits connectionStateChanged for setOpen(false), carrying false.
    driver.setOpen(false);
    QCOMPARE(connection.count(), 1);
    QCOMPARE(connection.takeFirst().at(0).toBool(), false);
    // setAuthenticated emits only on a change. False on a fresh driver and a repeated true both
    // stay silent, so two true calls give one signal.
    driver.setAuthenticated(false);
    QCOMPARE(authentication.count(), 0);

    driver.setAuthenticated(true);
    driver.setAuthenticated(true);
    QCOMPARE(authentication.count(), 1);
    QVERIFY(driver.isAuthenticated());
    QVERIFY(!driver.lastError().isValid());
}

void tst_Records::driverVersionTexts()
{
    StateDriver driver;
    QCOMPARE(driver.versionString(), QStringLiteral("2.3.4"));
    QCOMPARE(driver.serverVersionString(), QStringLiteral("Not Connected"));
    // The server version is asked for only while the driver is open; before that the fixed "Not
    // Connected" text is returned.
    driver.setOpen(true);
    QCOMPARE(driver.serverVersionString(), QStringLiteral("9.9.9"));
    // The base class answers firmware-data queries with an invalid record and an empty list.
    QVERIFY(!driver.getFPData(1).isValid());
    QCOMPARE(driver.getFPDataList(1).count(), 0);
}

void tst_Records::nullDriverAnswersNothing()
{
    // The null driver is a shared single instance. Every request fails, and close emits no
    // connection signal.
    DKNetNullDriver *driver = DKNetNullDriver::instance();
    QSignalSpy connection(driver, &DKNetDriver::connectionStateChanged);
    QByteArray data;
    QVERIFY(!driver->open("host/", 1, QString()));
    QVERIFY(!driver->authenticate("a", "b"));
    QVERIFY(!driver->getData(DKNetDataDescriptor(), 1, QString(), data));
    QVERIFY(driver->getDataList(dkn::AllData, dkn::Tyrlin, QString(), dkn::AllContent).isEmpty());
    driver->close();
    QCOMPARE(connection.count(), 0);
    QCOMPARE(driver->versionString(), QStringLiteral("0.0.0"));
    QCOMPARE(driver->serverVersionString(), QStringLiteral("Not Connected"));
    const DKNetError error = driver->lastError();
    // Its error repeats the same text as message and detail, and is a connection error with number
    // 0.
    QCOMPARE(error.text(), QStringLiteral("Driver not loaded - Driver not loaded"));
    QCOMPARE(error.type(), DKNetError::ConnectionError);
    QCOMPARE(error.number(), 0);
}

void tst_Records::deviceTypeEnumIsKnown()
{
    const QMetaEnum types = QMetaEnum::fromType<dkn::DeviceType>();
    // The enums are registered with the meta-object system, so names and values map both ways; for
    // example, Firmware|PDFDocument combine to 3.
    QCOMPARE(types.keyToValue("KM5x1"), 5);
    QCOMPARE(QByteArray(types.valueToKey(dkn::Aerlo)), QByteArray("Aerlo"));
    QCOMPARE(QMetaEnum::fromType<dkn::ContentTypes>().keysToValue("Firmware|PDFDocument"), 3);
}

void tst_Records::emptyUser()
{
    DKNetUser user;
    QVERIFY(!user.isValid());
    QCOMPARE(user.userId(), -1);
    // With no roles, the role text falls back to "User".
    QCOMPARE(user.rolesText(), QStringLiteral("User"));
    // Adding a role to one default user must not show up in a new default user.
    user.addUserRole("admin");
    QVERIFY(!DKNetUser().hasRole("admin"));

    DKNetUser named(3, "a@b.c", "active", "A", date(1), date(2));
    DKNetUser copy = named;
    // clear() on a copy invalidates only that copy; the original stays valid.
    copy.clear();
    QVERIFY(!copy.isValid());
    QVERIFY(named.isValid());
}

void tst_Records::userRoles()
{
    DKNetUser user(3, "a@b.c", "active", "A", date(1), date(2));
    const DKNetUser copy = user;
    // The copy was taken before the roles were added, yet it sees them, so copies share the role
    // list. The duplicate "pilot" is kept once, and role lookup is case-sensitive.
    user.addUserRole("pilot");
    user.addUserRoles({"pilot", "dealer"});
    QVERIFY(copy.hasRole("dealer"));
    QVERIFY(!copy.hasRole("Dealer"));
    QCOMPARE(copy.rolesText(), QStringLiteral("pilot, dealer"));
}

void tst_Records::userDates()
{
    const DKNetUser user(3, "a@b.c", "active", "Real", date(1), date(2));
    QCOMPARE(user.created(), date(1));
    QCOMPARE(user.modified(), date(2));
    QCOMPARE(user.realName(), QStringLiteral("Real"));
    QCOMPARE(user.status(), QStringLiteral("active"));
}

void tst_Records::deviceTypeDictionary()
{
    DKNetDeviceTypeDict dict;
    // A second entry with an existing id is ignored, and the first entry is kept.
    dict.addEntry(4, "Tyrlin Plus", "uid", date(3));
    dict.addEntry(4, "Other", "other", date(4));
    QCOMPARE(dict.count(), 1);
    QCOMPARE(dict.name(4), QStringLiteral("Tyrlin Plus"));
    QCOMPARE(dict.created(4), date(3));
    // Lookup by name is case-sensitive.
    QVERIFY(dict.contains("Tyrlin Plus"));
    QVERIFY(!dict.contains("tyrlin plus"));
    // An unknown id yields a placeholder text naming the id, for both name and UID, and an invalid
    // creation time.
    QCOMPARE(dict.name(9), QStringLiteral("Unkown (9)"));
    QCOMPARE(dict.uid(9), QStringLiteral("Unkown (9)"));
    QVERIFY(!dict.created(9).isValid());
    // idAt returns -1 for any position outside the entries, including negative ones.
    QCOMPARE(dict.idAt(0), 4);
    QCOMPARE(dict.idAt(1), -1);
    QCOMPARE(dict.idAt(-1), -1);
}

void tst_Records::deviceTypeDictionarySharesRecord()
{
    DKNetDeviceTypeDict dict;
    // The copy is made while the dictionary is empty, yet it sees later additions and clears, so
    // both share one record and one names model.
    const DKNetDeviceTypeDict copy = dict;
    QSignalSpy reset(copy.deviceNames(), &QAbstractItemModel::modelReset);
    dict.addEntry(1, "Tyrlin", "uid", date(1));
    QVERIFY(copy.contains(1));
    dict.clear();
    QCOMPARE(copy.count(), 0);
    // The shared model resets once for addEntry and once for clear.
    QCOMPARE(reset.count(), 2);
    QCOMPARE(copy.deviceNames(), dict.deviceNames());
}

void tst_Records::deviceTypeView()
{
    DKNetDeviceTypeDict dict;
    QAbstractItemModel *model = dict.deviceNames();
    QCOMPARE(model->rowCount(), 0);
    // The model has three columns: name, UID descriptor, and creation time formatted as
    // "dd.MM.yyyy hh:mm:ss".
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("UID Descriptor"));

    dict.addEntry(5, "KM5x1", "24 digits", date(7));
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->data(model->index(0, 0)).toString(), QStringLiteral("KM5x1"));
    QCOMPARE(model->data(model->index(0, 1)).toString(), QStringLiteral("24 digits"));
    QCOMPARE(model->data(model->index(0, 2)).toString(), QStringLiteral("07.05.2024 08:30:15"));
    // Vertical headers carry the device-type id. Rows past the end, the edit role and the tooltip
    // role all give invalid values.
    QCOMPARE(model->headerData(0, Qt::Vertical).toInt(), 5);
    QVERIFY(!model->headerData(1, Qt::Vertical).isValid());
    QVERIFY(!model->data(model->index(0, 0), Qt::EditRole).isValid());
    QVERIFY(!model->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void tst_Records::fpData()
{
    const DknFpData invalid;
    QVERIFY(!invalid.isValid());
    // A default record is invalid, with id -1 and a fixed description.
    QCOMPARE(invalid.id(), -1);
    QCOMPARE(invalid.description(), QStringLiteral("FPData is Invald"));
    // Validity does not depend on the ids: a record built with -1 ids still counts as valid.
    const DknFpData made(-1, -1, "d", "m", "bytes", "SYSBL", 1, 2);
    QVERIFY(made.isValid());
    DknFpData copy = made;
    // detach() keeps the contents, so the detached copy still holds its bytes.
    copy.detach();
    QVERIFY(copy.isValid());
    QCOMPARE(copy.data(), QByteArray("bytes"));
}

void tst_Records::fpDataListCopiesOnWrite()
{
    DknFpDataList first;
    first.add(DknFpData(1, 4, "one", QString(), QByteArray(), "SYSBL", 0, 0));
    // Unlike the user list, copies of this list split on write. Adding to second leaves first with
    // one row, and only second's rowsInserted fires, once.
    DknFpDataList second(first);
    QSignalSpy inserted(&second, &QAbstractItemModel::rowsInserted);
    second.add(DknFpData(2, 4, "two", QString(), QByteArray(), "SYSBL", 0, 0));
    QCOMPARE(first.count(), 1);
    QCOMPARE(second.count(), 2);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(first.columnCount(), 7);
    QCOMPARE(second.headerData(6, Qt::Horizontal).toString(), QStringLiteral("Last Modification"));
    // Clearing the copy leaves the original's rows untouched.
    second.clear();
    QCOMPARE(first.rowCount(), 1);
}

void tst_Records::fpDataListTimes()
{
    DknFpDataList list;
    // The first time is 2^32 + 60, yet column 5 shows 60 seconds past the epoch, so only its low
    // 32 bits count. Column 6 gives 86400 seconds; both are in UTC.
    list.add(DknFpData(1, 4, "d", "info", QByteArray(), "STM32BL", Q_UINT64_C(4294967296) + 60,
                       86400));
    QCOMPARE(list.data(list.index(0, 5)).toDateTime(), QDateTime::fromSecsSinceEpoch(60, Qt::UTC));
    QCOMPARE(list.data(list.index(0, 6)).toDateTime(),
             QDateTime::fromSecsSinceEpoch(86400, Qt::UTC));
    // Column 3 shows the info text, and only for the display role.
    QCOMPARE(list.data(list.index(0, 3)).toString(), QStringLiteral("info"));
    QVERIFY(!list.data(list.index(0, 3), Qt::EditRole).isValid());
}

void tst_Records::userList()
{
    DKNetUserList list;
    QCOMPARE(list.columnCount(), 5);
    QCOMPARE(list.rowCount(), 0);
    // Adding through the copy shows up in the original, so these copies share one list.
    DKNetUserList copy(list);
    copy.add(DKNetUser(12, "b@c.d", "active", "B", date(1), date(2)));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.data(list.index(0, 0)).toString(), QStringLiteral("b@c.d"));
    // Column 1 stays empty for this user. Column 2 shows the role text, column 3 the modified time
    // and column 4 the created time.
    QVERIFY(!list.data(list.index(0, 1)).isValid());
    QCOMPARE(list.data(list.index(0, 2)).toString(), QStringLiteral("User"));
    QCOMPARE(list.data(list.index(0, 3)).toString(), QStringLiteral("02.05.2024 08:30:15"));
    QCOMPARE(list.data(list.index(0, 4)).toString(), QStringLiteral("01.05.2024 08:30:15"));
    // Vertical headers carry the user id, and horizontal headers stop after column 4.
    QCOMPARE(list.headerData(0, Qt::Vertical).toInt(), 12);
    QCOMPARE(list.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Login"));
    QVERIFY(!list.headerData(5, Qt::Horizontal).isValid());
}

QTEST_MAIN(tst_Records)

#include "tst_records.moc"
