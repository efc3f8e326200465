/*
 * Tests the online-content widget against the simulated service. page() sets it up as a device
 * page with a RecordingPrompts object, and the helpers find rows by their description text to send
 * right clicks and double clicks. The slots check which items are listed for each device type and
 * log-on state, and which menu entries each item offers. They also check where a double click
 * leads: firmware goes out through contentReady, documents are saved to the offline cache and
 * reported by cachedContentReady, or are opened on the fly when caching is off. Other slots cover
 * cached copies, column hiding and refresh. cacheCopy writes files into the cache folder the way
 * an earlier download would leave them.
 */
#include "dknetdatalistmodel.h"
#include "onlinecontent.h"
#include "servicefixture.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

// Descriptions also serve as row keys. indexOf finds rows by this text, so it must match the
// simulated store exactly.
const QString TyrlinPlusManual = QStringLiteral("Tyrlin Plus manual");
const QString Firmware = QStringLiteral("Tyrlin Plus firmware 5.0.2");

QString cacheFolder()
{
    // Lies under the fixture's data location. Downloads are written here, and the firmware and
    // on-the-fly tests check that this folder is never created.
    return ServiceFixture::dataLocation() + QStringLiteral("/offlineContent/");
}

// A cached copy of a listed document, as an earlier download left it.
void cacheCopy(int id, dkn::DeviceType deviceType, const QString &description,
               const QString &filename, const QByteArray &bytes)
{
    // The checksum is taken with qChecksum over the given bytes. Whether the copy then matches
    // what the service lists decides if it shows as current or outdated, which
    // outdatedCopyIsUpdated relies on.
    const DKNetDataDescriptor descriptor = DKNetDataDescriptor::commonData(
            id, deviceType, dkn::PDFDocument, description, filename,
            qChecksum(bytes.constData(), uint(bytes.size())), QDateTime::currentDateTime(),
            QDateTime::currentDateTime());
    // The folder is created first, since writeToFile is given only the folder.
    QVERIFY(QDir().mkpath(cacheFolder()));
    QVERIFY(DKNetData(descriptor, bytes).writeToFile(cacheFolder()));
}

} // namespace

class tst_OnlineContent : public ServiceWidgetTest
{
    Q_OBJECT

private slots:
    void newWidgetListsDeviceTypeOne();
    void listForDeviceType();
    void logOnAndOffRebuildTheList();
    void oneSubscriptionPerConnection();
    void hiddenColumns_data();
    void hiddenColumns();
    void hideFlagKeepsWarningHiddenWhileLoggedOn();
    void contextMenu_data();
    void contextMenu();
    void firmwareGoesToThePage_data();
    void firmwareGoesToThePage();
    void damagedDownloadIsNotHandedOn_data();
    void damagedDownloadIsNotHandedOn();
    void unfinishedFirmwareOffersOnlyItsError();
    void downloadToCacheOpenAndDelete();
    void outdatedCopyIsUpdated();
    void cachedCopiesWithoutConnection();
    void cachingOffOpensOnTheFly();
    void refreshLocksTheTable();
    void languageChangeRetranslates();

private:
    // A widget as a Tyrlin Plus page sets it up, on screen.
    std::unique_ptr<DKNetOnlineContent> page();
    QTableView *table() const;
    QFrame *warning() const;
    QStringList descriptions() const;
    QModelIndex indexOf(const QString &description) const;
    void rightClick(const QString &description);
    void doubleClick(const QString &description);

    DKNetOnlineContent *m_widget = nullptr;
    RecordingPrompts *m_prompts = nullptr;
};

std::unique_ptr<DKNetOnlineContent> tst_OnlineContent::page()
{
    auto widget = std::make_unique<DKNetOnlineContent>();
    // A plain pointer so that the table and warning helpers can reach the widget. It stays valid
    // only while the returned unique_ptr lives.
    m_widget = widget.get();
    setTestedWidget(m_widget);
    // The recorder is set before anything can open a menu or a message.
    m_prompts = new RecordingPrompts;
    widget->setPrompts(m_prompts);
    widget->setDeviceType(dkn::TyrlinPlus);
    // The column mask used by a device page. hiddenColumns_data lists the columns this mask leaves
    // visible.
    widget->setHiddenColumns(DKNetOnlineContent::Columns(0x1ab));
    // The UID is sent with both list and data requests, as listForDeviceType and
    // firmwareGoesToThePage check.
    widget->setDeviceUID(QLatin1String(NetSimSample::DeviceUid));
    widget->resize(800, 500);
    widget->show();
    // Returns null when the window is never exposed, and callers catch that with QVERIFY(widget).
    if (!QTest::qWaitForWindowExposed(widget.get()))
        return nullptr;
    return widget;
}

QTableView *tst_OnlineContent::table() const
{
    return m_widget->findChild<QTableView *>(QStringLiteral("tblOnlineContent"));
}

QFrame *tst_OnlineContent::warning() const
{
    return m_widget->findChild<QFrame *>(QStringLiteral("frmConnectionWarning"));
}

QStringList tst_OnlineContent::descriptions() const
{
    QStringList texts;
    const QAbstractItemModel *model = table()->model();
    // Reads the table's model row by row, so the list follows the model's sorting.
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, DKNetDataListModel::DescriptionColumn).data().toString();
    return texts;
}

QModelIndex tst_OnlineContent::indexOf(const QString &description) const
{
    const int row = descriptions().indexOf(description);
    // Returns an invalid index when no row has the description, and the click helpers then fail
    // with the description as their message.
    return row < 0 ? QModelIndex()
                   : table()->model()->index(row, DKNetDataListModel::DescriptionColumn);
}

void tst_OnlineContent::rightClick(const QString &description)
{
    const QModelIndex index = indexOf(description);
    QVERIFY2(index.isValid(), qPrintable(description));
    const QPoint pos = table()->visualRect(index).center();
    // Sends the context-menu event straight to the viewport at the cell's centre, with the
    // matching global position.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, table()->viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(table()->viewport(), &event);
}

void tst_OnlineContent::doubleClick(const QString &description)
{
    const QModelIndex index = indexOf(description);
    QVERIFY2(index.isValid(), qPrintable(description));
    // A user's double click: a click, then the second press that the
    // platform reports as a double click.
    const QPoint pos = table()->visualRect(index).center();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

void tst_OnlineContent::newWidgetListsDeviceTypeOne()
{
    DKNetOnlineContent widget;
    // Built without page(), so there is no device type, UID or recorder and the widget shows its
    // defaults.
    m_widget = &widget;
    setTestedWidget(m_widget);

    const QList<NetSimRequest> lists = m_fixture.requests(QStringLiteral("getDataList"));
    // A bare widget asks for the list twice, both times with type id 1, and reports dkn::Tyrlin as
    // its device type.
    QCOMPARE(lists.size(), 2);
    for (const NetSimRequest &request : lists)
        QCOMPARE(request.json.value("deviceTypeId").toInt(), 1);
    QCOMPARE(widget.deviceType(), dkn::Tyrlin);
    QCOMPARE(widget.connectionName(), QLatin1String(DKNetClient::defaultConnection));
    QVERIFY(!warning()->isHidden());
    QCOMPARE(table()->model()->rowCount(), 0);
    // The default sort indicator is the modified column, newest first.
    QCOMPARE(table()->horizontalHeader()->sortIndicatorSection(),
             int(DKNetDataListModel::ModifiedColumn));
    QCOMPARE(table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

void tst_OnlineContent::listForDeviceType()
{
    const auto widget = page();
    QVERIFY(widget);

    // Common items only (custom ones need a log-on), sorted by description
    // whatever the header shows.
    QCOMPARE(descriptions(),
             QStringList({"Damaged document", "Misnamed document", "Old setup guide",
                          "Quick start (draft)", Firmware, TyrlinPlusManual}));
    QCOMPARE(table()->horizontalHeader()->sortIndicatorSection(),
             int(DKNetDataListModel::ModifiedColumn));
    const NetSimRequest request = m_fixture.requests(QStringLiteral("getDataList")).last();
    // The last list request carries the page's device type id and UID.
    QCOMPARE(request.json.value("deviceTypeId").toInt(), 4);
    QCOMPARE(request.json.value("uid").toString(), QLatin1String(NetSimSample::DeviceUid));
}

void tst_OnlineContent::logOnAndOffRebuildTheList()
{
    const auto widget = page();
    QVERIFY(widget);
    QVERIFY(!warning()->isHidden());
    QVERIFY(!descriptions().contains("Firmware for this unit"));

    // Logging on adds the item meant for this unit, and signing off removes it again.
    QVERIFY(m_fixture.logOn());
    QVERIFY(warning()->isHidden());
    QVERIFY(descriptions().contains("Firmware for this unit"));

    ServiceFixture::client().signOff();
    QVERIFY(!warning()->isHidden());
    QVERIFY(!descriptions().contains("Firmware for this unit"));
}

void tst_OnlineContent::oneSubscriptionPerConnection()
{
    const auto widget = page();
    QVERIFY(widget);
    // Setting the same connection twice must not subscribe twice. After the request log is
    // cleared, one log-on must give exactly one list request.
    widget->setConnectionName(QLatin1String(DKNetClient::defaultConnection));
    widget->setConnectionName(QLatin1String(DKNetClient::defaultConnection));
    m_fixture.server().clearRequests();

    QVERIFY(m_fixture.logOn());
    QCOMPARE(m_fixture.requests(QStringLiteral("getDataList")).size(), 1);
}

void tst_OnlineContent::hiddenColumns_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<int>>("visible");

    // Each row pairs a mask with the columns expected to stay visible. With no mask, all eleven
    // columns show.
    QTest::newRow("device pages") << 0x1ab << QList<int>{0, 2, 6, 9, 10};
    QTest::newRow("none") << 0 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("description and error") << (16 | 256) << QList<int>{1, 2, 3, 4, 5, 6, 7, 9, 10};
}

void tst_OnlineContent::hiddenColumns()
{
    QFETCH(int, columns);
    QFETCH(QList<int>, visible);
    const auto widget = page();
    QVERIFY(widget);

    widget->setHiddenColumns(DKNetOnlineContent::Columns(columns));
    // A refresh keeps them.
    widget->setDeviceUID(QString());
    QList<int> shown;
    for (int column = 0; column < table()->model()->columnCount(); ++column) {
        if (!table()->isColumnHidden(column))
            shown << column;
    }
    QCOMPARE(shown, visible);
    QCOMPARE(int(widget->hiddenColumns()), columns);
    // The same flags read back through the Qt property system as through the getter.
    QCOMPARE(widget->property("hiddenColumns").value<DKNetOnlineContent::Columns>(),
             DKNetOnlineContent::Columns(columns));
}

void tst_OnlineContent::hideFlagKeepsWarningHiddenWhileLoggedOn()
{
    const auto widget = page();
    QVERIFY(widget);
    widget->setHideConnectionWarning(true);
    QVERIFY(warning()->isHidden());
    widget->setHideConnectionWarning(false);
    QVERIFY(!warning()->isHidden());

    QVERIFY(m_fixture.logOn());
    widget->setHideConnectionWarning(true);
    widget->setHideConnectionWarning(false);
    QVERIFY(warning()->isHidden());
}

void tst_OnlineContent::contextMenu_data()
{
    QTest::addColumn<bool>("caching");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("entries");

    // Each row names the entries the menu must offer, in order, and the first entry is the bold
    // default. A draft item with caching off gets no menu at all.
    QTest::newRow("firmware") << true << Firmware << QStringList{"Update firmware..."};
    QTest::newRow("manual not cached")
            << true << TyrlinPlusManual << QStringList{"Download and open..."};
    QTest::newRow("manual with error")
            << true << "Old setup guide" << QStringList{"Download and open...", "-", "Show Error"};
    QTest::newRow("name not plain")
            << true << "Misnamed document" << QStringList{"Open on the fly..."};
    QTest::newRow("caching off") << false << TyrlinPlusManual << QStringList{"Open on the fly..."};
    QTest::newRow("caching off, not done") << false << "Quick start (draft)" << QStringList();
}

void tst_OnlineContent::contextMenu()
{
    QFETCH(bool, caching);
    QFETCH(QString, description);
    QFETCH(QStringList, entries);
    const auto widget = page();
    QVERIFY(widget);
    widget->setCaching(caching);

    rightClick(description);
    if (entries.isEmpty()) {
        // No entries means no menu is opened, rather than an empty one being shown.
        QCOMPARE(m_prompts->menus, 0);
        return;
    }
    QCOMPARE(m_prompts->menus, 1);
    QCOMPARE(m_prompts->entries, entries);
    QCOMPARE(m_prompts->bold, QStringList{entries.first()});
}

void tst_OnlineContent::firmwareGoesToThePage_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("double click") << false;
    QTest::newRow("menu") << true;
}

void tst_OnlineContent::firmwareGoesToThePage()
{
    QFETCH(bool, byMenu);
    const auto widget = page();
    QVERIFY(widget);
    QSignalSpy ready(widget.get(), &DKNetOnlineContent::contentReady);
    QSignalSpy cached(widget.get(), &DKNetOnlineContent::cachedContentReady);

    if (byMenu) {
        // choice names the entry the recorder picks when the menu opens, so the right click also
        // runs that action.
        m_prompts->choice = QStringLiteral("Update firmware...");
        rightClick(Firmware);
    } else {
        doubleClick(Firmware);
    }
    // Firmware goes out through contentReady with its descriptor and the stored bytes, and nothing
    // is cached.
    QCOMPARE(ready.size(), 1);
    QCOMPARE(cached.size(), 0);
    QCOMPARE(ready.first().at(0).value<DKNetDataDescriptor>().id(), NetSimSample::FirmwareItem);
    QCOMPARE(ready.first().at(1).toByteArray(),
             m_fixture.server().store().item(NetSimSample::FirmwareItem)->bytes);
    const NetSimRequest request = m_fixture.requests(QStringLiteral("getData")).last();
    QCOMPARE(request.json.value("deviceTypeId").toInt(), 4);
    QCOMPARE(request.json.value("uid").toString(), QLatin1String(NetSimSample::DeviceUid));
    QVERIFY(!QDir(cacheFolder()).exists());
}

void tst_OnlineContent::damagedDownloadIsNotHandedOn_data()
{
    QTest::addColumn<bool>("caching");
    QTest::addColumn<QString>("description");
    QTest::newRow("firmware") << true << Firmware;
    QTest::newRow("document on the fly") << false << "Damaged document";
}

void tst_OnlineContent::damagedDownloadIsNotHandedOn()
{
    QFETCH(bool, caching);
    QFETCH(QString, description);
    // The listed checksum no longer matches the bytes the service sends.
    m_fixture.server().store().item(NetSimSample::FirmwareItem)->checksum ^= 0x0101;
    const auto widget = page();
    QVERIFY(widget);
    widget->setCaching(caching);
    QSignalSpy ready(widget.get(), &DKNetOnlineContent::contentReady);

    doubleClick(description);
    // The bytes are fetched once, but the checksum mismatch keeps them from reaching contentReady,
    // and no message is shown.
    QCOMPARE(m_fixture.requests(QStringLiteral("getData")).size(), 1);
    QCOMPARE(ready.size(), 0);
    QVERIFY(m_prompts->messages.isEmpty());
}

void tst_OnlineContent::unfinishedFirmwareOffersOnlyItsError()
{
    // The item is still being built and carries an error text with markup.
    NetSimItem *firmware = m_fixture.server().store().item(NetSimSample::FirmwareItem);
    firmware->status = QStringLiteral("building");
    firmware->error = QStringLiteral("<b>Build</b> failed");
    const auto widget = page();
    QVERIFY(widget);
    QSignalSpy ready(widget.get(), &DKNetOnlineContent::contentReady);

    // A double click on an unfinished item does nothing.
    doubleClick(Firmware);
    QCOMPARE(ready.size(), 0);
    QVERIFY(m_prompts->messages.isEmpty());

    m_prompts->choice = QStringLiteral("Show Error");
    rightClick(Firmware);
    // The menu then offers only Show Error, and its box shows the error text as stored, markup
    // included.
    QCOMPARE(m_prompts->entries, QStringList{"Show Error"});
    QCOMPARE(m_prompts->messages.size(), 1);
    QCOMPARE(m_prompts->messages.first().icon, QMessageBox::Critical);
    QCOMPARE(m_prompts->messages.first().title, QStringLiteral("Error"));
    QCOMPARE(m_prompts->messages.first().text, QStringLiteral("<b>Build</b> failed"));
    QCOMPARE(ready.size(), 0);
}

void tst_OnlineContent::downloadToCacheOpenAndDelete()
{
    const auto widget = page();
    QVERIFY(widget);
    QSignalSpy cached(widget.get(), &DKNetOnlineContent::cachedContentReady);
    // The download is saved under its own file name in the cache folder.
    const QString path = cacheFolder() + QStringLiteral("TyrlinPlus_Manual.pdf");

    doubleClick(TyrlinPlusManual);
    QCOMPARE(cached.size(), 1);
    QCOMPARE(cached.first().at(1).toString(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), m_fixture.server().store().item(NetSimSample::ManualItem)->bytes);

    rightClick(TyrlinPlusManual);
    // Once the document is cached, the menu opens the local copy. Opening it emits again without a
    // second getData request.
    QCOMPARE(m_prompts->entries, QStringList({"Open...", "Delete local copy"}));
    m_prompts->choice = QStringLiteral("Open...");
    rightClick(TyrlinPlusManual);
    QCOMPARE(cached.size(), 2);
    QCOMPARE(m_fixture.requests(QStringLiteral("getData")).size(), 1);

    m_prompts->choice = QStringLiteral("Delete local copy");
    rightClick(TyrlinPlusManual);
    QVERIFY(!QFile::exists(path));
    // After the copy is deleted, the caching column falls back to Can Cache and the menu offers a
    // download again.
    const QModelIndex caching
            = indexOf(TyrlinPlusManual).siblingAtColumn(DKNetDataListModel::CachingColumn);
    QCOMPARE(caching.data().toString(), QStringLiteral("Can Cache"));
    m_prompts->choice.clear();
    rightClick(TyrlinPlusManual);
    QCOMPARE(m_prompts->entries, QStringList{"Download and open..."});
}

void tst_OnlineContent::outdatedCopyIsUpdated()
{
    // Writes a cached copy whose bytes differ from those the service now holds.
    cacheCopy(NetSimSample::ManualItem, dkn::TyrlinPlus, TyrlinPlusManual,
              QStringLiteral("TyrlinPlus_Manual.pdf"), NetSimStore::samplePdf("First edition"));
    const auto widget = page();
    QVERIFY(widget);
    QSignalSpy cached(widget.get(), &DKNetOnlineContent::cachedContentReady);

    // An outdated copy gets an orange background, and updating is the default action.
    QCOMPARE(indexOf(TyrlinPlusManual).data(Qt::BackgroundRole).value<QColor>(),
             QColor(255, 158, 51));
    rightClick(TyrlinPlusManual);
    QCOMPARE(m_prompts->entries,
             QStringList(
                     {"Update and open...", "Open outdated local copy...", "Delete local copy"}));
    QCOMPARE(m_prompts->bold, QStringList{"Update and open..."});

    doubleClick(TyrlinPlusManual);
    QCOMPARE(cached.size(), 1);
    QFile file(cached.first().at(1).toString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), m_fixture.server().store().item(NetSimSample::ManualItem)->bytes);
    // The list was refreshed: the copy is current now.
    QCOMPARE(indexOf(TyrlinPlusManual).data(Qt::BackgroundRole), QVariant());
    rightClick(TyrlinPlusManual);
    QCOMPARE(m_prompts->entries, QStringList({"Open...", "Delete local copy"}));
}

void tst_OnlineContent::cachedCopiesWithoutConnection()
{
    cacheCopy(900, dkn::TyrlinPlus, QStringLiteral("Kept manual"), QStringLiteral("Kept.pdf"),
              NetSimStore::samplePdf("Kept"));
    // A copy for another device family, which this page must not list.
    cacheCopy(901, dkn::KM5x1, QStringLiteral("Other family"), QStringLiteral("Other.pdf"),
              NetSimStore::samplePdf("Other"));
    const auto widget = page();
    QVERIFY(widget);
    QSignalSpy cached(widget.get(), &DKNetOnlineContent::cachedContentReady);

    // With an unknown connection name, the list falls back to the cached copies for this device
    // type.
    widget->setConnectionName(QStringLiteral("no such connection"));
    QCOMPARE(descriptions(), QStringList{"Kept manual"});
    QVERIFY(!warning()->isHidden());
    rightClick(QStringLiteral("Kept manual"));
    QCOMPARE(m_prompts->entries, QStringList({"Open local copy...", "Delete local copy"}));

    doubleClick(QStringLiteral("Kept manual"));
    QCOMPARE(cached.size(), 1);
    QCOMPARE(cached.first().at(1).toString(), cacheFolder() + QStringLiteral("Kept.pdf"));

    m_prompts->choice = QStringLiteral("Delete local copy");
    rightClick(QStringLiteral("Kept manual"));
    // Deleting the only local copy empties the list, since there is no online list to fall back
    // on.
    QCOMPARE(descriptions(), QStringList());
}

void tst_OnlineContent::cachingOffOpensOnTheFly()
{
    const auto widget = page();
    QVERIFY(widget);
    widget->setCaching(false);
    QSignalSpy ready(widget.get(), &DKNetOnlineContent::contentReady);

    m_prompts->choice = QStringLiteral("Open on the fly...");
    rightClick(TyrlinPlusManual);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().at(1).toByteArray(),
             m_fixture.server().store().item(NetSimSample::ManualItem)->bytes);
    // Opening on the fly writes nothing to the cache folder.
    QVERIFY(!QDir(cacheFolder()).exists());
}

void tst_OnlineContent::refreshLocksTheTable()
{
    const auto widget = page();
    QVERIFY(widget);
    auto *refresh = widget->findChild<QPushButton *>(QStringLiteral("btnRefreshContent"));
    QList<bool> enabledDuringRequest;
    QList<Qt::CursorShape> cursorDuringRequest;
    QObject context;
    // Records the widget's state at the moment the service receives each request. The context
    // object breaks the connection when the slot ends.
    connect(&m_fixture.server(), &NetSimServer::requestReceived, &context, [&] {
        enabledDuringRequest << (table()->isEnabled() || refresh->isEnabled());
        cursorDuringRequest << widget->cursor().shape();
    });

    QTest::mouseClick(refresh, Qt::LeftButton);
    // There is exactly one request, and during it both the table and the button were disabled with
    // the wait cursor showing. Afterwards all three are restored.
    QCOMPARE(enabledDuringRequest, QList<bool>{false});
    QCOMPARE(cursorDuringRequest, QList<Qt::CursorShape>{Qt::WaitCursor});
    QVERIFY(table()->isEnabled());
    QVERIFY(refresh->isEnabled());
    QCOMPARE(widget->cursor().shape(), Qt::ArrowCursor);
}

void tst_OnlineContent::languageChangeRetranslates()
{
    const auto widget = page();
    QVERIFY(widget);
    auto *refresh = widget->findChild<QPushButton *>(QStringLiteral("btnRefreshContent"));
    // The text is cleared so the check can see it put back by retranslation.
    refresh->setText(QString());
    m_fixture.server().clearRequests();

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget.get(), &change);
    QCOMPARE(refresh->text(), QStringLiteral("Refresh"));
    // A language change also reloads the list, once.
    QCOMPARE(m_fixture.requests(QStringLiteral("getDataList")).size(), 1);
}

QTEST_MAIN(tst_OnlineContent)
#include "tst_onlinecontent.moc"
