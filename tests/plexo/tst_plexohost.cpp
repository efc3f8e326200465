/*
 * Drives the Plexo plug-in end to end through the host fixture: simulated adapters are started in
 * a temporary folder, their link paths are passed to the program in ROTAVIS_EXTRA_PORTS, and the
 * main window is shown so the program's scans find them. initTestCase seeds the local service
 * store with a firmware image and a manual; init and cleanup reset the app-data folder, the
 * variable, the window and the adapters between tests. Helpers wait for device rows, answer modal
 * dialogs through handlers registered before the action that opens them, and install firmware from
 * a page's content table. The tests cover listing, keep-alive timing, accepted and refused
 * uploads, losing an adapter, two adapters and port selection.
 */
#include "eventcounter.h"
#include "formcheck.h"
#include "hoste2efixture.h"
#include "hosttest.h"
#include "messagecapture.h"
#include "plexoimage.h"
#include "pluginmanager.h"
#include "rotavis.h"
#include "simulatedplexo.h"

#include <rotavisdevice.h>
#include <rotavisdeviceconfig.h>
#include <rotavisdriver.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {
// The %1 takes the adapter number as one hex digit, giving 24 hex digits, 12 bytes, for the
// serial; only numbers 0 to 9 keep the digit count even.
const QString AdapterUid = QStringLiteral("50584F00112233445566770%1");
const int FirmwareItemId = 301;
const QString FirmwareDescription = QStringLiteral("Plexo firmware 2.1");
const QString ManualDescription = QStringLiteral("Plexo manual");
// A silent adapter holds the GUI thread 5 s before its device goes; a scan ends later still.
constexpr int EjectWaitMs = 15000;

// Every adapter gets the same versions and only the serial differs by number; hardware 7 and
// bootloader 3 are what the main page later shows as firmware and bootloader versions.
SimPlexoProfile adapterProfile(int number)
{
    SimPlexoProfile profile;
    profile.hardware = 7;
    profile.bootloader = 3;
    profile.serial = QByteArray::fromHex(AdapterUid.arg(number).toLatin1());
    profile.rebootMs = 500;
    return profile;
}

// Returns an empty string for null, so a comparison fails with a message instead of crashing.
QString className(const QWidget *widget)
{
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QString();
}

// Empty when the page or the label is missing, so a QCOMPARE reports the mismatch.
QString labelText(const QWidget *page, const char *name)
{
    const QLabel *label = page ? page->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

// The checksum is computed from the bytes themselves, and modified equals created, so the item
// looks unchanged since it was stored.
NetSimItem plexoItem(int id, const char *dataType, const QString &description,
                     const QString &filename, const QByteArray &bytes)
{
    NetSimItem item;
    item.id = id;
    item.dataType = QLatin1String(dataType);
    item.deviceTypeId = 3; // Plexo
    item.description = description;
    item.filename = filename;
    item.bytes = bytes;
    item.checksum = NetSimStore::checksumOf(bytes);
    item.created = QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);
    item.modified = item.created;
    return item;
}

// The row of the page's content list with the description.
QModelIndex contentRow(QWidget *page, const QString &description)
{
    auto *table
            = page ? page->findChild<QTableView *>(QStringLiteral("tblOnlineContent")) : nullptr;
    if (!table)
        return QModelIndex();
    // Searches column 0 only, for exact display text, stopping at the first hit; value(0) gives an
    // invalid index when nothing matches, which callers test with isValid.
    const QModelIndexList found = table->model()->match(
            table->model()->index(0, 0), Qt::DisplayRole, description, 1, Qt::MatchExactly);
    return found.value(0);
}
} // namespace

// The Plexo plug-in as the program loads it from its driver folder, with simulated adapters on
// the extra ports and its content from the local online service.
class tst_PlexoHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void adapterListedWithItsPage();
    void keepAliveWithoutScanProbes();
    void firmwareFromTheServiceInstalled();
    void firmwareRefusedByTheAdapter();
    void adapterLeaves_data();
    void adapterLeaves();
    void twoAdaptersTwoRows();
    void onlySelectedPortsWithEmptyListProbesNothing();

private:
    SimulatedPlexo *addAdapter(bool plugIn = true);
    void linkAdapters();
    // Plugged-in adapters on the extra ports, then the window.
    bool showWindowWithAdapters(int count);
    RotavisDevice *waitForDevice(int rows = 1);
    void installFromContent(const QString &description);
    void configureDriver(const std::function<void(QWidget *page)> &change);

    HostE2eFixture m_host;
    // Folder for the adapters' links; linkAdapters points at the cu.plexo<n> paths inside it.
    QTemporaryDir m_links;
    // shared_ptr keeps each adapter alive until cleanup clears the list, so the raw pointers
    // addAdapter returns stay valid for a whole test.
    QList<std::shared_ptr<SimulatedPlexo>> m_adapters;
    // The firmware image stored on the service; uploads are compared against it byte for byte.
    QByteArray m_image;
};

void tst_PlexoHost::initTestCase()
{
    // The fixture must be running before its server's store can be filled.
    QVERIFY2(m_host.start(), qPrintable(m_host.errorString()));
    m_image = plexoTestImage(plexoTestPayload(700));
    // Ids FirmwareItemId and FirmwareItemId + 1 keep the two items distinct, and plexoItem gives
    // both the Plexo device type, so the Plexo page lists both.
    m_host.server().store().items << plexoItem(FirmwareItemId, "firmware", FirmwareDescription,
                                               QStringLiteral("plexo_2_1.bin"), m_image)
                                  << plexoItem(FirmwareItemId + 1, "pdfDocument", ManualDescription,
                                               QStringLiteral("plexo.pdf"),
                                               NetSimStore::samplePdf(ManualDescription));
}

void tst_PlexoHost::init()
{
    // The drivers' and devices' stores start empty: default port settings.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    // Each test sets the variable again through linkAdapters before showing the window.
    qunsetenv("ROTAVIS_EXTRA_PORTS");
}

void tst_PlexoHost::cleanup()
{
    // Unplugged adapters fail a running probe at once, so the window goes without waiting.
    for (const auto &adapter : qAsConst(m_adapters))
        adapter->unplug();
    m_host.closeWindow();
    // The list is cleared only after the window is closed, keeping the adapters alive while the
    // program may still reach them.
    m_adapters.clear();
    qunsetenv("ROTAVIS_EXTRA_PORTS");
}

SimulatedPlexo *tst_PlexoHost::addAdapter(bool plugIn)
{
    // The adapter's index in m_adapters is its number, so the first is plexo0 with serial digit 0.
    const int number = m_adapters.size();
    auto adapter = std::make_shared<SimulatedPlexo>(adapterProfile(number));
    // Listed before starting, so an adapter that fails to start or is left unplugged is still
    // linked by linkAdapters and unplugged in cleanup.
    m_adapters << adapter;
    // With plugIn false the adapter comes back unstarted; the caller starts it later with the same
    // folder and name.
    if (plugIn && !adapter->start(m_links.path(), QStringLiteral("plexo%1").arg(number)))
        return nullptr;
    return adapter.get();
}

void tst_PlexoHost::linkAdapters()
{
    // One path per listed adapter, started or not; with two adapters the variable holds both
    // cu.plexo0 and cu.plexo1 paths, joined by a colon.
    QStringList paths;
    for (int number = 0; number < m_adapters.size(); ++number)
        paths << m_links.filePath(QStringLiteral("cu.plexo%1").arg(number));
    qputenv("ROTAVIS_EXTRA_PORTS", paths.join(QLatin1Char(':')).toLocal8Bit());
}

bool tst_PlexoHost::showWindowWithAdapters(int count)
{
    for (int i = 0; i < count; ++i) {
        if (!addAdapter())
            return false;
    }
    linkAdapters();
    return m_host.showWindow();
}

RotavisDevice *tst_PlexoHost::waitForDevice(int rows)
{
    // Waits for the exact row count, not a minimum, so asking for 1 while two rows are listed
    // times out; the device returned is the last row's.
    if (!QTest::qWaitFor([&] { return m_host.devices()->rowCount() == rows; }, EjectWaitMs))
        return nullptr;
    return m_host.device(rows - 1);
}

// Double-clicks the content row and confirms the firmware question; returns when the upload
// is over.
void tst_PlexoHost::installFromContent(const QString &description)
{
    QWidget *page = m_host.shownPage();
    QTRY_VERIFY(contentRow(page, description).isValid());
    QString question;
    // Registered before the double-click, since the question box is modal and this handler is what
    // answers it with Yes.
    whenModalShown([&question](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    auto *table = page->findChild<QTableView *>(QStringLiteral("tblOnlineContent"));
    // The signal is emitted directly on the matching row, as a double-click would emit it.
    emit table->doubleClicked(contentRow(page, description));
    QCOMPARE(question,
             QStringLiteral("Are you sure you want to update this device with the firmware \"%1\"?")
                     .arg(description));
}

// Runs the driver-settings dialog on the Plexo page, changes the page and accepts.
void tst_PlexoHost::configureDriver(const std::function<void(QWidget *page)> &change)
{
    bool accepted = false;
    whenModalShown([&](QWidget *dialog) {
        auto *drivers = dialog->findChild<QListView *>(QStringLiteral("lvDriver"));
        // Row 0 is taken as the Plexo driver, the only driver the host loads here.
        drivers->setCurrentIndex(drivers->model()->index(0, 0));
        auto *page = dialog->findChild<QWidget *>(QStringLiteral("PlexoDriverConfigurationClass"));
        // Without the Plexo page the dialog closes unaccepted, and QVERIFY(accepted) fails once
        // the action returns.
        if (!page) {
            dialog->close();
            return;
        }
        change(page);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        accepted = true;
    });
    m_host.window()->findChild<QAction *>(QStringLiteral("actionConfigurePlugins"))->trigger();
    QVERIFY(accepted);
}

void tst_PlexoHost::adapterListedWithItsPage()
{
    QVERIFY(showWindowWithAdapters(1));
    // Only the Plexo plug-in is loaded from the driver folder.
    QCOMPARE(m_host.pluginManager()->drivers().size(), 1);

    QVERIFY(waitForDevice());
    const QModelIndex row = m_host.devices()->index(0, 0);
    // The port link name followed by the adapter's serial in hex, as the device row stores it
    // under Qt::UserRole.
    const QString description
            = QStringLiteral("Plexo on cu.plexo0 - %1").arg(AdapterUid.arg(0));
    QCOMPARE(row.data(Qt::DisplayRole).toString(), QStringLiteral("Plexo"));
    QCOMPARE(row.data(Qt::UserRole).toString(), description);
    QVERIFY(!row.data(Qt::DecorationRole).value<QIcon>().isNull());

    // Alone, so selected: its main page is shown under its name.
    QWidget *page = m_host.shownPage();
    QCOMPARE(className(page), QStringLiteral("PlexoMainView"));
    QCOMPARE(m_host.deviceLabel(), QStringLiteral("Plexo (%1)").arg(description));
    QCOMPARE(labelText(page, "lblDevInfoDeviceName"), QStringLiteral("Plexo"));
    // "7" and "3" come from the hardware and bootloader values set in adapterProfile.
    QCOMPARE(labelText(page, "lblDevInfoFWVer"), QStringLiteral("7"));
    QCOMPARE(labelText(page, "lblDevInfoBLVer"), QStringLiteral("3"));
    QCOMPARE(labelText(page, "lblDevInfoSerial"), AdapterUid.arg(0));
    // The service's firmware and manual for the adapter.
    QTRY_VERIFY(contentRow(page, FirmwareDescription).isValid());
    QVERIFY(contentRow(page, ManualDescription).isValid());
}

void tst_PlexoHost::keepAliveWithoutScanProbes()
{
    QVERIFY(showWindowWithAdapters(1));
    SimulatedPlexo *adapter = m_adapters.first().get();
    QVERIFY(waitForDevice());

    // Scan debug output is on only while requests are collected, so MessageCapture sees the probe
    // lines.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.scan.debug=true"));
    MessageCapture log;
    // Drops the requests made while the device was being found, so only keep-alive traffic is
    // counted.
    adapter->clearRequests();
    // Six requests give five gaps to check.
    QTRY_VERIFY_WITH_TIMEOUT(adapter->requests().size() >= 6, 10000);
    const QList<SimPlexoRequest> requests = adapter->requests();
    QLoggingCategory::setFilterRules(QString());

    // The scans went on meanwhile and passed over the held port.
    const QString probe = QStringLiteral("Plexo verify: %1").arg(adapter->portPath());
    // At least two probe lines show the scans kept running past the held port.
    QVERIFY2(log.lines().count(probe) >= 2, qPrintable(log.lines().join(QLatin1Char('\n'))));
    // Only the device's identity reads reach the adapter, each 500 ms after the last one's
    // answer: a probe of the scan would come in between.
    for (int i = 0; i < requests.size(); ++i) {
        QCOMPARE(requests.at(i).bytes, QByteArray::fromHex("C10000"));
        if (i > 0) {
            const qint64 gap
                    = requests.at(i).pieceTimesMs.first() - requests.at(i - 1).pieceTimesMs.first();
            // 450 leaves 50 ms slack under the 500 ms interval; the gap runs between the first
            // pieces of consecutive requests.
            QVERIFY2(gap >= 450, qPrintable(QString::number(gap)));
        }
    }
}

void tst_PlexoHost::firmwareFromTheServiceInstalled()
{
    QVERIFY(showWindowWithAdapters(1));
    SimulatedPlexo *adapter = m_adapters.first().get();
    QPointer<RotavisDevice> device = waitForDevice();
    QVERIFY(device);

    QStringList pages;
    // Records each shown page in order, to check progress then result during the upload.
    connect(m_host.pluginManager(), &PluginManager::widgetChanged, this,
            [&] { pages << className(m_host.shownPage()); });
    // Restarted, the adapter answers the next scan at once: its row may be back before a look
    // at the list, so the removal itself is watched.
    QElapsedTimer sinceUpload;
    // -1 means no removal seen yet; only the first removal is recorded.
    qint64 removedAfterMs = -1;
    QString shownWhenRemoved;
    connect(m_host.devices(), &QAbstractItemModel::rowsRemoved, this, [&] {
        if (removedAfterMs < 0) {
            removedAfterMs = sinceUpload.elapsed();
            shownWhenRemoved = className(m_host.shownPage());
        }
    });
    installFromContent(FirmwareDescription);
    // Started once installFromContent returns, when the upload is over, so times count from its
    // end.
    sinceUpload.start();

    QCOMPARE(pages, (QStringList{"PlexoProgressView", "PlexoSuccessView"}));
    QCOMPARE(labelText(m_host.shownPage(), "lblHeader"),
             QStringLiteral("Update finished successfully"));
    // 0xCA requests carry the upload: exactly one, with the whole image as payload.
    const QList<SimPlexoRequest> uploads = adapter->requests(0xCA);
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads.first().payload(), m_image);
    // Retried, since the single 0xC2 request may come after the success page is shown.
    QTRY_COMPARE(adapter->requests(0xC2).size(), 1);

    // Listed until the adapter restarts, then found anew.
    QTRY_VERIFY_WITH_TIMEOUT(removedAfterMs >= 0, 5000);
    // The row stays listed at least 2.8 s after the upload before it is removed.
    QVERIFY2(removedAfterMs >= 2800, qPrintable(QString::number(removedAfterMs)));
    // At removal the shown page is TitleWidget, no longer the success page.
    QCOMPARE(shownWhenRemoved, QStringLiteral("TitleWidget"));
    // QPointer turns null when the device object is deleted, so the old device is gone, not just
    // its row.
    QTRY_VERIFY(device.isNull());
    QVERIFY(waitForDevice());
    QCOMPARE(className(m_host.shownPage()), QStringLiteral("PlexoMainView"));
}

void tst_PlexoHost::firmwareRefusedByTheAdapter()
{
    QVERIFY(showWindowWithAdapters(1));
    SimulatedPlexo *adapter = m_adapters.first().get();
    QVERIFY(waitForDevice());
    // Only the upload command gets the fault reply; other commands answer normally.
    adapter->addFault(SimFault::replyData(QByteArray::fromHex("0A0001")).onCommand(0xCA));
    // Not reset, the adapter answers the next scan at once: its row may be back before a
    // look at the list, so the removal itself is waited for.
    QSignalSpy rowsRemoved(m_host.devices(), &QAbstractItemModel::rowsRemoved);

    installFromContent(FirmwareDescription);
    QElapsedTimer sinceUpload;
    sinceUpload.start();
    // The error view is shown as soon as the refused upload returns.
    QCOMPARE(className(m_host.shownPage()), QStringLiteral("PlexoErrorView"));
    QCOMPARE(labelText(m_host.shownPage(), "lblErrorName"), QStringLiteral("Update failed"));
    QCOMPARE(adapter->requests(0xCA).size(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(!rowsRemoved.isEmpty(), 7000);
    // Removal after a refusal comes at least 4.7 s after the upload, later than the 2.8 s after a
    // success.
    QVERIFY2(sinceUpload.elapsed() >= 4700, qPrintable(QString::number(sinceUpload.elapsed())));
    // No 0xC2 request follows a refused upload, unlike a successful one.
    QCOMPARE(adapter->requests(0xC2).size(), 0);
}

void tst_PlexoHost::adapterLeaves_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("foundNext"); // the adapter found by the next scans, if any
    // Serial 9 differs from adapter 0's, so the next scans list a new device.
    QTest::newRow("another adapter on the port") << "swap" << AdapterUid.arg(9);
    QTest::newRow("unplugged") << "unplug" << QString();
    QTest::newRow("silent") << "silence" << QString();
}

void tst_PlexoHost::adapterLeaves()
{
    QFETCH(QString, fault);
    QFETCH(QString, foundNext);
    QVERIFY(showWindowWithAdapters(1));
    SimulatedPlexo *adapter = m_adapters.first().get();
    QPointer<RotavisDevice> device = waitForDevice();
    QVERIFY(device);
    // Held as QPointer so it can be compared with the page shown later, even once the old page is
    // deleted.
    QPointer<QWidget> page = m_host.shownPage();

    // Swap gives the adapter the new serial after 1, unplug removes it, and NoAnswer leaves it
    // plugged in but silent.
    if (fault == QLatin1String("swap"))
        adapter->swapSerialAfter(1, QByteArray::fromHex(foundNext.toLatin1()));
    else if (fault == QLatin1String("unplug"))
        adapter->unplug();
    else
        adapter->addFault(SimFault(SimFault::NoAnswer));

    // EjectWaitMs is sized for the silent case, the slowest of the three.
    QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), EjectWaitMs);
    QVERIFY(m_host.shownPage() != page);
    // With no next adapter, the list is empty, the title page is shown and the device label is
    // cleared.
    if (foundNext.isEmpty()) {
        QCOMPARE(m_host.devices()->rowCount(), 0);
        QCOMPARE(className(m_host.shownPage()), QStringLiteral("TitleWidget"));
        QVERIFY(m_host.deviceLabel().isEmpty());
    } else {
        // The swapped adapter is found as a new device whose identifier is the data row's serial
        // text.
        RotavisDevice *next = waitForDevice();
        QVERIFY(next);
        QCOMPARE(next->uniqueIdentifier(), foundNext);
    }
}

void tst_PlexoHost::twoAdaptersTwoRows()
{
    QVERIFY(showWindowWithAdapters(2));
    QVERIFY(waitForDevice(2));

    QSet<QString> descriptions, files;
    for (int row = 0; row < 2; ++row) {
        RotavisDevice *device = m_host.device(row);
        descriptions << m_host.devices()->index(row, 0).data(Qt::UserRole).toString();
        // Each file ends in the device's identifier plus .rvdata, so two adapters give two files;
        // the set's size proves them distinct.
        files << device->config().filePath();
        QVERIFY(device->config().filePath().endsWith(device->uniqueIdentifier()
                                                     + QLatin1String(".rvdata")));
    }
    // Sets, since the order of the two rows is not checked.
    QCOMPARE(descriptions,
             (QSet<QString>{QStringLiteral("Plexo on cu.plexo0 - %1").arg(AdapterUid.arg(0)),
                            QStringLiteral("Plexo on cu.plexo1 - %1").arg(AdapterUid.arg(1))}));
    QCOMPARE(files.size(), 2);
}

void tst_PlexoHost::onlySelectedPortsWithEmptyListProbesNothing()
{
    // The port is listed from the start; the adapter is plugged in once the settings hold.
    SimulatedPlexo *adapter = addAdapter(false);
    linkAdapters();
    QVERIFY(m_host.showWindow());
    configureDriver([](QWidget *page) {
        // rbConnectOnNoPort with every port unchecked leaves no port to probe.
        page->findChild<QRadioButton *>(QStringLiteral("rbConnectOnNoPort"))->click();
        auto *ports = page->findChild<QListWidget *>(QStringLiteral("listPorts"));
        for (int i = 0; i < ports->count(); ++i)
            ports->item(i)->setCheckState(Qt::Unchecked);
    });
    // Started under the name plexo0, matching the path linkAdapters listed.
    QVERIFY(adapter->start(m_links.path(), QStringLiteral("plexo0")));

    // Two scans end without a byte on the line, the second begun after the adapter came:
    // every scan ends with a queued call to its driver.
    EventCounter scansEnded(m_host.driver(0), QEvent::MetaCall);
    QTRY_VERIFY_WITH_TIMEOUT(scansEnded.count >= 2, 10000);
    // No request reached the adapter and no row appeared, although it was plugged in for the
    // second scan.
    QCOMPARE(adapter->requests().size(), 0);
    QCOMPARE(m_host.devices()->rowCount(), 0);

    // Selected, the port is probed again.
    configureDriver([](QWidget *page) {
        auto *ports = page->findChild<QListWidget *>(QStringLiteral("listPorts"));
        const QList<QListWidgetItem *> found
                = ports->findItems(QStringLiteral("cu.plexo0"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Checking the port, with rbConnectOnNoPort still chosen, makes the next scan probe it,
        // and waitForDevice then finds the adapter.
        found.first()->setCheckState(Qt::Checked);
    });
    QVERIFY(waitForDevice());
}

HOST_TEST_MAIN(tst_PlexoHost)
#include "tst_plexohost.moc"
