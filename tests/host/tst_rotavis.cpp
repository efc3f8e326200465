/*
 * Checks the main window: its form objects, default size, style, menus and actions, and how the
 * device list, device page and device label follow devices announced and lost by the test drivers.
 * It also covers the device-list toggle and splitter settings, retranslation on a language change,
 * the close confirmation that saves the layout, and the wiki, log-on and teardown paths. A local
 * link server with a generated certificate answers version queries, and the online service is
 * pointed at a closed local port so it is out of reach. initTestCase meets the update question
 * that the first show of the process asks, so later tests never see it. init restores the same
 * settings before each test.
 */
#include "formcheck.h"
#include "hostsettings.h"
#include "hosttest.h"
#include "netsimserver.h"
#include "pluginmanager.h"
#include "preferences.h"
#include "rotavis.h"
#include "titlewidget.h"
#include "urlrecorder.h"

#include <rotavisdriver.h>

#include <QAbstractButton>
#include <QAction>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QToolBar>

namespace {
// The test drivers answer to their slots by name.
void invoke(QObject *driver, const char *slot, const QString &id, const QString &name = QString(),
            const QString &description = QString())
{
    // A null name selects the one-argument form used by lose and clearWidget. announce always
    // takes a third string, and other slots such as renameAndReplaceWidget take the id and the
    // name. For example, invoke(a, "announce", "u2", "Unit 2", QString()) still takes the announce
    // branch, because the name is not null.
    if (name.isNull())
        QVERIFY(QMetaObject::invokeMethod(driver, slot, Q_ARG(QString, id)));
    else if (QByteArray(slot) == "announce")
        QVERIFY(QMetaObject::invokeMethod(driver, slot, Q_ARG(QString, id), Q_ARG(QString, name),
                                          Q_ARG(QString, description)));
    else
        QVERIFY(QMetaObject::invokeMethod(driver, slot, Q_ARG(QString, id), Q_ARG(QString, name)));
}

quint16 refusedPort()
{
    // The server takes a free local port and closes it when destroyed on return, so connections to
    // that port are then refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

QMessageBox *messageBox(QWidget *modal)
{
    // Null if the modal is not a message box.
    return qobject_cast<QMessageBox *>(modal);
}

// The texts of the form's menus, actions, tool bar and device list label, by object.
QMap<QString, QString> formTexts(const Rotavis &window)
{
    QMap<QString, QString> texts;
    // For actions the keys are the object name with .text or .toolTip, for menus the object name
    // alone. The patterns match object names beginning with action or menu.
    for (const QAction *action : window.findChildren<QAction *>(QRegularExpression("^action"))) {
        texts.insert(action->objectName() + QLatin1String(".text"), action->text());
        texts.insert(action->objectName() + QLatin1String(".toolTip"), action->toolTip());
    }
    for (const QMenu *menu : window.findChildren<QMenu *>(QRegularExpression("^menu")))
        texts.insert(menu->objectName(), menu->title());
    texts.insert(QStringLiteral("toolBar"), window.findChild<QToolBar *>()->windowTitle());
    texts.insert(QStringLiteral("lblDevices"),
                 window.findChild<QLabel *>(QStringLiteral("lblDevices"))->text());
    return texts;
}
} // namespace

class tst_Rotavis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void formObjects_data();
    void formObjects();
    void firstStart();
    void form();
    void actions_data();
    void actions();
    void deviceSelectedWhenAlone();
    void nameChangeShowsWithNewWidget();
    void deviceWithoutWidget();
    void lostDeviceBringsBackStartPage();
    void devicelistToggle();
    void collapsedSplitterStartsUnchecked();
    void languageSwitchRetranslates();
    void germanLeavesNoEnglishText();
    void closeAsksFirst();
    void closeConfirmedSavesLayout();
    void wikiLink();
    void logonFromToolBar();
    void tearDownWhileScanResultsArrive();

private:
    RotavisDriver *driver(Rotavis &window, const QString &name) const;
    QWidget *shown(Rotavis &window) const
    {
        // The widget the scroll area currently shows, or null when it shows none.
        return window.findChild<QScrollArea *>(QStringLiteral("m_scrollArea"))->widget();
    }
    QLabel *deviceLabel(Rotavis &window) const
    {
        return window.findChild<QLabel *>(QStringLiteral("lblDeviceName"));
    }

    // Holds the generated certificate for the link server and lives as long as the test object.
    QTemporaryDir m_folder;
    NetSimServer m_linkServer;
};

void tst_Rotavis::initTestCase()
{
    const NetSimCertificate certificate = NetSimCertificate::generate(m_folder.path());
    QVERIFY2(m_linkServer.start(certificate), qPrintable(m_linkServer.errorString()));

    // The first show of the process asks the link server once more and offers
    // the newer version; Yes opens the updater. Done here, so that no later
    // test meets the question.
    init();
    Rotavis window;
    QStringList seen;
    // The updater handler is registered inside the question's handler, before Yes is clicked, so
    // it catches the modal that Yes opens.
    whenModalShown([&seen](QWidget *question) {
        seen << question->windowTitle() << messageBox(question)->text();
        whenModalShown([&seen](QWidget *updater) {
            seen << updater->metaObject()->className();
            updater->close();
        });
        messageBox(question)->button(QMessageBox::Yes)->click();
    });
    const int queries = m_linkServer.versionQueryCount();
    // Showing queries the link server once before show returns.
    window.show();
    QCOMPARE(m_linkServer.versionQueryCount(), queries + 1);
    // Waits for the question's title, its text and the updater's class name, in that order.
    QTRY_COMPARE(seen.size(), 3);
    QCOMPARE(seen.at(0), QStringLiteral("Rotavis Update Available"));
    QCOMPARE(
            seen.at(1),
            QStringLiteral("New Rotavis updates are available.\nDo you want to open the Updater?"));
    QCOMPARE(seen.at(2), QStringLiteral("UpdateDialog"));

    // Once per process only.
    const int afterUpdater = m_linkServer.versionQueryCount();
    // A second show in the same process asks the link server nothing.
    window.hide();
    window.show();
    QCOMPARE(m_linkServer.versionQueryCount(), afterUpdater);
}

void tst_Rotavis::init()
{
    QSettings().clear();
    // The link server is reached over plain HTTP on its own port.
    setSettingValue(QStringLiteral("linkServer/baseAddress"),
                    QStringLiteral("http://127.0.0.1:%1/rotavis.php").arg(m_linkServer.httpPort()));
    // Nothing listens there: the online service is out of reach.
    setSettingValue(QStringLiteral("onlineService/hostName"),
                    QStringLiteral("127.0.0.1:%1").arg(refusedPort()));
    // The reply offers 2.3.0, above the 2.2.4 in the window title; this is the newer version the
    // first show offers.
    m_linkServer.setVersionReply(NetSimResponse::json(QJsonObject{
            {QStringLiteral("version2"),
             QJsonObject{{QStringLiteral("major"), 2},
                         {QStringLiteral("minor"), 3},
                         {QStringLiteral("patch"), 0}}},
            {QStringLiteral("link"), QStringLiteral("https://127.0.0.1/dl/rotavis.tar")}}));
}

RotavisDriver *tst_Rotavis::driver(Rotavis &window, const QString &name) const
{
    // Looks the drivers up through the window's own plugin manager; nullptr if no driver has the
    // name.
    const QList<RotavisDriver *> drivers = window.findChild<PluginManager *>()->drivers();
    for (RotavisDriver *driver : drivers) {
        if (driver->name() == name)
            return driver;
    }
    return nullptr;
}

void tst_Rotavis::formObjects_data()
{
    // Each pair is an object name and its class name; the list names four menus and nine actions.
    addFormObjectRows({
            {"RotavisClass", "Rotavis"},
            {"centralWidget", "QWidget"},
            {"gridLayout", "QGridLayout"},
            {"splitter", "QSplitter"},
            {"layoutWidget", "QWidget"},
            {"verticalLayout", "QVBoxLayout"},
            {"lblDevices", "QLabel"},
            {"frmDeviceList", "QFrame"},
            {"gridLayout_2", "QGridLayout"},
            {"lstDevices", "QListView"},
            {"layoutWidget_1", "QWidget"},
            {"verticalLayout_2", "QVBoxLayout"},
            {"lblDeviceName", "QLabel"},
            {"m_scrollArea", "QScrollArea"},
            {"menuBar", "QMenuBar"},
            {"menuFile", "QMenu"},
            {"menuEdit", "QMenu"},
            {"menuDevices", "QMenu"},
            {"menuHelp", "QMenu"},
            {"toolBar", "QToolBar"},
            {"actionAbout", "QAction"},
            {"actionConfigurePlugins", "QAction"},
            {"actionExit", "QAction"},
            {"actionDevicelist", "QAction"},
            {"actionUpdater", "QAction"},
            {"actionPreferences", "QAction"},
            {"actionDkNetwork_Logon", "QAction"},
            {"actionWikiWebsite", "QAction"},
            {"actionquenlor_Net_login", "QAction"},
    });
}

void tst_Rotavis::formObjects()
{
    Rotavis window;
    verifyFormObject(&window);
}

void tst_Rotavis::firstStart()
{
    Rotavis window;
    // With cleared settings the window takes its default size and the versioned title.
    QCOMPARE(window.size(), QSize(1136, 867));
    QCOMPARE(window.windowTitle(), QStringLiteral("Rotavis v2.2.4"));
    auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
    window.show();
    // The device-list pane opens about 200 px wide, give or take 10, and its action starts
    // checked.
    QVERIFY(qAbs(splitter->sizes().value(0) - 200) <= 10);
    QVERIFY(window.findChild<QAction *>(QStringLiteral("actionDevicelist"))->isChecked());
    auto *startPage = qobject_cast<TitleWidget *>(shown(window));
    QVERIFY(startPage);
    QVERIFY(!deviceLabel(window)->isVisible());
    // The online service is out of reach.
    QVERIFY(startPage->findChild<QWidget *>(QStringLiteral("frmDKNetConnectivityProblem"))
                    ->isVisible());
    // The form's empty page made way for the start page.
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents")));

    auto *manager = window.findChild<PluginManager *>();
    QVERIFY(manager->isStarted());
    QCOMPARE(manager->drivers().size(), 2);
    // The list view shows the manager's device model directly.
    QCOMPARE(window.findChild<QListView *>(QStringLiteral("lstDevices"))->model(),
             manager->deviceView());
}

void tst_Rotavis::form()
{
    Rotavis window;
    const QString gradient = QStringLiteral(
            "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
            "rgba(192, 192, 192, 255), stop:1 rgba(255, 255, 255, 0));\nborder-radius: 10px;");
    // plain supplies the default font, so both header labels must be exactly 3 points larger,
    // besides sharing the gradient style and a 5 px margin and indent.
    QWidget plain;
    for (const char *name : {"lblDevices", "lblDeviceName"}) {
        auto *label = window.findChild<QLabel *>(QLatin1String(name));
        QCOMPARE(label->styleSheet(), gradient);
        QCOMPARE(label->margin(), 5);
        QCOMPARE(label->indent(), 5);
        QCOMPARE(label->font().family(), QStringLiteral("Myriad Pro"));
        QCOMPARE(label->font().pointSize(), plain.font().pointSize() + 3);
    }
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblDevices"))->text(),
             QStringLiteral("Devices"));
    QCOMPARE(window.findChild<QFrame *>(QStringLiteral("frmDeviceList"))->styleSheet(),
             QStringLiteral("QFrame#frmDeviceList{\nbackground-color: rgb(255, 255, 255);\n"
                            "border-radius: 10px;\n}\n"));
    auto *list = window.findChild<QListView *>(QStringLiteral("lstDevices"));
    QCOMPARE(list->frameShape(), QFrame::NoFrame);
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("toolBar"));
    QVERIFY(!toolBar->isMovable());
    QVERIFY(!toolBar->isFloatable());
    QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
    QCOMPARE(
            toolBar->actions(),
            QList<QAction *>{window.findChild<QAction *>(QStringLiteral("actionDkNetwork_Logon"))});

    // Empty strings are separators, whose text is empty; the Devices menu ends with one.
    const QList<QPair<const char *, QStringList>> menus{
            {"menuFile", {"dkNet login...", "", "Exit"}},
            {"menuEdit", {"Preferences...", "Plugins...", "", "Updater..."}},
            {"menuDevices", {"Devicelist", ""}},
            {"menuHelp", {"Zorvan WIKI Website", "", "About..."}}};
    for (const auto &menu : menus) {
        QStringList texts;
        for (QAction *action : window.findChild<QMenu *>(QLatin1String(menu.first))->actions())
            texts << action->text();
        QCOMPARE(texts, menu.second);
    }
    QVERIFY(!window.windowIcon().isNull());
}

void tst_Rotavis::actions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon"); // empty: none
    // Each row names the action, its text and its icon resource, empty for the device-list action,
    // which has no icon.
    QTest::newRow("about") << "actionAbout"
                           << "About..."
                           << ":/Rotavis/Resources/png/small/rotavis.png";
    QTest::newRow("plugins") << "actionConfigurePlugins"
                             << "Plugins..."
                             << ":/Rotavis/Resources/png/small/Aerlo.png";
    QTest::newRow("exit") << "actionExit"
                          << "Exit"
                          << ":/dknetClient/Resources/png/mid/disconnected.png";
    QTest::newRow("device list") << "actionDevicelist"
                                 << "Devicelist"
                                 << "";
    QTest::newRow("updater") << "actionUpdater"
                             << "Updater..."
                             << ":/Rotavis/Resources/png/small/communication.png";
    QTest::newRow("preferences") << "actionPreferences"
                                 << "Preferences..."
                                 << ":/Rotavis/Resources/png/small/hammer_64.png";
    QTest::newRow("log-on") << "actionDkNetwork_Logon"
                            << "Login Dialog"
                            << ":/dknetClient/Resources/png/mid/quenlor_logo_hoch_3D.png";
    QTest::newRow("wiki") << "actionWikiWebsite"
                          << "Zorvan WIKI Website"
                          << ":/Rotavis/Resources/png/small/wiki_book.png";
    QTest::newRow("dkNet login") << "actionquenlor_Net_login"
                                 << "dkNet login..."
                                 << ":/dknetClient/Resources/png/small/quenlor.png";
}

void tst_Rotavis::actions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    Rotavis window;
    auto *action = window.findChild<QAction *>(name);
    QCOMPARE(action->text(), text);
    // No action has a shortcut, and only the device-list action is checkable.
    QVERIFY(action->shortcut().isEmpty());
    QCOMPARE(action->isCheckable(), name == QLatin1String("actionDevicelist"));
    if (icon.isEmpty()) {
        QVERIFY(action->icon().isNull());
        return;
    }
    const QPixmap expected(icon);
    QVERIFY(!expected.isNull());
    // The icon is rendered at the resource's own size and compared pixel for pixel with the
    // resource image.
    QCOMPARE(action->icon().pixmap(expected.size()).toImage(), expected.toImage());
}

void tst_Rotavis::deviceSelectedWhenAlone()
{
    Rotavis window;
    window.show();
    RotavisDriver *a = driver(window, QStringLiteral("A"));
    invoke(a, "announce", QStringLiteral("u1"), QStringLiteral("Unit 1"),
           QStringLiteral("on ttyRV0"));
    // A sole device is selected at once: its page is shown, and the label reads the name followed
    // by the description in brackets.
    QCOMPARE(shown(window)->objectName(), QStringLiteral("page_u1"));
    QCOMPARE(deviceLabel(window)->text(), QStringLiteral("Unit 1 (on ttyRV0)"));
    QVERIFY(deviceLabel(window)->isVisible());

    // A second device leaves the selection alone.
    invoke(driver(window, QStringLiteral("B")), "announce", QStringLiteral("u2"),
           QStringLiteral("Unit 2"), QString());
    QCOMPARE(shown(window)->objectName(), QStringLiteral("page_u1"));
    auto *list = window.findChild<QListView *>(QStringLiteral("lstDevices"));
    // Selecting row 1 switches the page and the label; without a description the label is the name
    // alone.
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(shown(window)->objectName(), QStringLiteral("page_u2"));
    QCOMPARE(deviceLabel(window)->text(), QStringLiteral("Unit 2"));
}

void tst_Rotavis::nameChangeShowsWithNewWidget()
{
    Rotavis window;
    window.show();
    RotavisDriver *a = driver(window, QStringLiteral("A"));
    invoke(a, "announce", QStringLiteral("u1"), QStringLiteral("Unit 1"), QString());
    // The rename also replaces the page, and the window shows the new page under the new name.
    invoke(a, "renameAndReplaceWidget", QStringLiteral("u1"), QStringLiteral("Renamed"));
    QCOMPARE(shown(window)->objectName(), QStringLiteral("page_u1_2"));
    QCOMPARE(deviceLabel(window)->text(), QStringLiteral("Renamed"));
}

void tst_Rotavis::deviceWithoutWidget()
{
    Rotavis window;
    window.show();
    RotavisDriver *a = driver(window, QStringLiteral("A"));
    invoke(a, "announce", QStringLiteral("u1"), QStringLiteral("Unit 1"), QString());
    QPointer<QWidget> page = shown(window);
    // Clearing the widget leaves the scroll area empty while the label keeps the name.
    invoke(a, "clearWidget", QStringLiteral("u1"));
    QVERIFY(!shown(window));
    QCOMPARE(deviceLabel(window)->text(), QStringLiteral("Unit 1"));
    // Given back, not deleted.
    QVERIFY(page);
}

void tst_Rotavis::lostDeviceBringsBackStartPage()
{
    Rotavis window;
    window.show();
    RotavisDriver *a = driver(window, QStringLiteral("A"));
    invoke(a, "announce", QStringLiteral("u1"), QStringLiteral("Unit 1"), QString());
    QPointer<QWidget> page = shown(window);
    // Losing the selected device brings back the start page, and hides and empties the label.
    invoke(a, "lose", QStringLiteral("u1"));
    QVERIFY(qobject_cast<TitleWidget *>(shown(window)));
    QVERIFY(!deviceLabel(window)->isVisible());
    QVERIFY(deviceLabel(window)->text().isEmpty());
    QTRY_VERIFY(page.isNull()); // the device went later, and its page with it

    // The next device is the only one again and is selected.
    invoke(a, "announce", QStringLiteral("u2"), QStringLiteral("Unit 2"), QString());
    QCOMPARE(shown(window)->objectName(), QStringLiteral("page_u2"));
}

void tst_Rotavis::devicelistToggle()
{
    Rotavis window;
    window.show();
    auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter"));
    auto *action = window.findChild<QAction *>(QStringLiteral("actionDevicelist"));
    // Triggering collapses the first pane to 0; triggering again restores about 200 px.
    action->trigger();
    QVERIFY(!action->isChecked());
    QCOMPARE(splitter->sizes().value(0), 0);
    action->trigger();
    QVERIFY(qAbs(splitter->sizes().value(0) - 200) <= 10);

    // Dragged to the edge: unchecked; dragged open: stored, still unchecked.
    emit splitter->splitterMoved(0, 1);
    QVERIFY(!action->isChecked());
    // A move to 0 is not stored, while a move to 320 is stored without checking the action. The
    // next trigger then opens the pane to about 320 px.
    QVERIFY(!settingValue(QStringLiteral("mainWindow/splitter/pos")).isValid());
    emit splitter->splitterMoved(320, 1);
    QVERIFY(!action->isChecked());
    QCOMPARE(settingValue(QStringLiteral("mainWindow/splitter/pos")).toInt(), 320);
    action->trigger();
    QVERIFY(qAbs(splitter->sizes().value(0) - 320) <= 10);
}

void tst_Rotavis::collapsedSplitterStartsUnchecked()
{
    {
        // This window is destroyed at the end of the block without the close question, after its
        // collapsed splitter state is stored by hand.
        Rotavis window;
        window.show();
        window.findChild<QAction *>(QStringLiteral("actionDevicelist"))->trigger();
        setSettingValue(QStringLiteral("mainWindow/splitter/state"),
                        window.findChild<QSplitter *>()->saveState());
    }
    Rotavis window;
    // The new window reads the stored collapsed state and starts with the action unchecked.
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("actionDevicelist"))->isChecked());
}

void tst_Rotavis::languageSwitchRetranslates()
{
    Rotavis window;
    window.show();
    invoke(driver(window, QStringLiteral("A")), "announce", QStringLiteral("u1"),
           QStringLiteral("Unit 1"), QStringLiteral("A on cu.a"));
    QCOMPARE(deviceLabel(window)->text(), QStringLiteral("Unit 1 (A on cu.a)"));
    // The device translates its description when the language changes, before
    // the window hears of it.
    QVERIFY(QMetaObject::invokeMethod(driver(window, QStringLiteral("A")), "describe",
                                      Q_ARG(QString, QStringLiteral("u1")),
                                      Q_ARG(QString, QStringLiteral("A an cu.a"))));
    // A separate Preferences installs the German catalogues for the whole application, which the
    // window learns of through posted language-change events.
    Preferences preferences;
    preferences.addTranslatorFiles(hostTranslatorFilePrefixes());
    preferences.setLanguage(QStringLiteral("de"));
    // Delivers the posted language-change events now instead of waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(window.findChild<QMenu *>(QStringLiteral("menuFile"))->title(),
             QStringLiteral("Datei"));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("actionDevicelist"))->text(),
             QStringLiteral("Geräteliste"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblDevices"))->text(),
             QStringLiteral("Geräte"));
    // The title keeps its English text and version.
    QCOMPARE(window.windowTitle(), QStringLiteral("Rotavis v2.2.4"));
    // The label shows the description the device already changed.
    QCOMPARE(deviceLabel(window)->text(), QStringLiteral("Unit 1 (A an cu.a)"));
    // Auto takes the window back to English here.
    preferences.setLanguage(QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(window.findChild<QMenu *>(QStringLiteral("menuFile"))->title(),
             QStringLiteral("File"));
}

void tst_Rotavis::germanLeavesNoEnglishText()
{
    Rotavis window;
    const QMap<QString, QString> english = formTexts(window);
    QMap<QString, QString> german;
    {
        // The catalogues stay installed only inside this block. Each text that is the same in both
        // maps and not in the allowed list is reported by its key.
        GermanCatalogues catalogues;
        german = formTexts(window);
    }
    // Untranslated by design, or the same word in German.
    const QStringList same{"Zorvan WIKI Website", "Plugins...", "Plugins", "Updater...", "Updater"};
    QStringList left;
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
        if (german.value(text.key()) == text.value() && !same.contains(text.value()))
            left << text.key() + QLatin1String(": ") + text.value();
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(", "))));
    // The log-on action's tooltip is checked on its own.
    QCOMPARE(german.value(QStringLiteral("actionDkNetwork_Logon.toolTip")),
             QStringLiteral("Anmeldedialog des quenlor Network"));
}

void tst_Rotavis::closeAsksFirst()
{
    Rotavis window;
    window.show();
    QString title, text;
    // Answers No to the close question after recording its title, text and buttons.
    whenModalShown([&](QWidget *question) {
        title = question->windowTitle();
        text = messageBox(question)->text();
        QCOMPARE(messageBox(question)->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        messageBox(question)->button(QMessageBox::No)->click();
    });
    // No cancels the close, keeps the window visible and saves no layout.
    QVERIFY(!window.close());
    QCOMPARE(title, QStringLiteral("Confirmation"));
    QCOMPARE(text, QStringLiteral("Are you sure you want to close Rotavis?"));
    QVERIFY(window.isVisible());
    QVERIFY(!settingValue(QStringLiteral("mainWindow/geometry")).isValid());
    QVERIFY(!settingValue(QStringLiteral("mainWindow/state")).isValid());
    QVERIFY(!settingValue(QStringLiteral("mainWindow/splitter/state")).isValid());
}

void tst_Rotavis::closeConfirmedSavesLayout()
{
    {
        Rotavis window;
        window.show();
        // The resize and the collapse happen before the confirmed close, so both are saved with
        // the layout.
        window.resize(900, 700);
        window.findChild<QAction *>(QStringLiteral("actionDevicelist"))->trigger();
        whenModalShown(
                [](QWidget *question) { messageBox(question)->button(QMessageBox::Yes)->click(); });
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }
    QVERIFY(settingValue(QStringLiteral("mainWindow/state")).isValid());
    Rotavis window;
    // The next window reopens at the saved size, with the list collapsed.
    QCOMPARE(window.size(), QSize(900, 700));
    QVERIFY(!window.findChild<QAction *>(QStringLiteral("actionDevicelist"))->isChecked());
}

void tst_Rotavis::wikiLink()
{
    Rotavis window;
    // Records the URLs the window asks to open instead of opening them.
    UrlRecorder browser;
    window.findChild<QAction *>(QStringLiteral("actionWikiWebsite"))->trigger();
    QCOMPARE(
            browser.opened,
            QList<QUrl>{QUrl(QStringLiteral("http://wiki.zorvan.example/index.php/Main_Page/en"))});
}

void tst_Rotavis::logonFromToolBar()
{
    Rotavis window;
    // The dialog reports the unreachable service in a box of its own.
    QStringList shownDialogs;
    // Closes the next two modals and records their class names.
    closeNextModals(2, &shownDialogs);
    window.findChild<QAction *>(QStringLiteral("actionDkNetwork_Logon"))->trigger();
    QTRY_COMPARE(shownDialogs.size(), 2);
    QVERIFY2(shownDialogs.contains(QStringLiteral("LogonDialog")),
             qPrintable(shownDialogs.join(QLatin1Char(' '))));
}

// Stopping the manager delivers scan results while the window goes: a device
// found then must not hand the deleted start page to the scroll area.
void tst_Rotavis::tearDownWhileScanResultsArrive()
{
    // The window is made on the heap so it can be deleted at a chosen moment, while A's scan is
    // held open.
    auto *window = new Rotavis;
    window->show();
    RotavisDriver *a = driver(*window, QStringLiteral("A"));
    QVERIFY(QMetaObject::invokeMethod(a, "setHoldScans", Q_ARG(bool, true)));
    QTRY_VERIFY_WITH_TIMEOUT(a->isScanning(), 5000);
    // u1 is announced at once and is the sole device, so it is selected and its page is shown.
    invoke(a, "announce", QStringLiteral("u1"), QStringLiteral("Unit 1"), QString());
    // These three calls are only queued: a second device, the loss of the first, then the release
    // of A's scan. They run while the window's deletion stops the manager.
    QVERIFY(QMetaObject::invokeMethod(
            a, "announce", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("u2")),
            Q_ARG(QString, QStringLiteral("Unit 2")), Q_ARG(QString, QString())));
    QVERIFY(QMetaObject::invokeMethod(a, "lose", Qt::QueuedConnection,
                                      Q_ARG(QString, QStringLiteral("u1"))));
    QVERIFY(QMetaObject::invokeMethod(a, "setHoldScans", Qt::QueuedConnection, Q_ARG(bool, false)));
    QPointer<RotavisDriver> gone = a;
    // Deleting the window stops its manager and deletes the driver with it.
    delete window;
    QVERIFY(gone.isNull());
}

HOST_TEST_MAIN(tst_Rotavis)
#include "tst_rotavis.moc"
