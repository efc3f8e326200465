/*
 * Checks the driver configuration dialog against drivers loaded from the test drivers folder: "A",
 * which offers a page named "settings_A", and "B", which offers none. init gives every test fresh
 * settings and a started manager, and cleanup deletes them. runDialog opens the dialog modally
 * through the manager, lets a given action end it, and collects each driver's configurationSaved
 * signals. Other tests build the dialog directly to check its form, first size, selection and the
 * lending of driver pages.
 */
#include "formcheck.h"
#include "hostsettings.h"
#include "hosttest.h"
#include "pluginconfigdialog.h"
#include "pluginmanager.h"
#include "preferences.h"
#include "testpaths.h"

#include <rotavisdriver.h>

#include <QDialogButtonBox>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>

class tst_PluginConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formObjects_data();
    void formObjects();
    void form();
    void firstOpening();
    void clickingDriversBorrowsTheirWidgets();
    void cancelStoresLayoutOnly();
    void okSavesEveryDriver();
    void reopeningShowsTheSameWidget();
    void noDrivers();

private:
    // The scroll area that holds the selected driver's page.
    QScrollArea *configArea(QWidget *dialog) const
    {
        return dialog->findChild<QScrollArea *>(QStringLiteral("configArea"));
    }
    // Runs the dialog, lets the action end it, and gives each driver's saves.
    QStringList runDialog(const std::function<void(QWidget *)> &action);

    // Both are created in init and deleted in cleanup for every test.
    Preferences *m_preferences = nullptr;
    PluginManager *m_manager = nullptr;
};

void tst_PluginConfigDialog::init()
{
    // Clears any layout stored by an earlier test, so the first-opening size holds.
    QSettings().clear();
    m_preferences = new Preferences;
    m_manager = new PluginManager(m_preferences, nullptr,
                                  buildPath(QStringLiteral(HOST_TEST_DRIVERS)));
    m_manager->start();
}

void tst_PluginConfigDialog::cleanup()
{
    // The manager goes before the preferences it was given.
    delete m_manager;
    delete m_preferences;
}

QStringList tst_PluginConfigDialog::runDialog(const std::function<void(QWidget *)> &action)
{
    QStringList saved;
    QList<QSignalSpy *> spies;
    // Spies are attached before the dialog opens, so every save made while it runs is recorded.
    for (RotavisDriver *driver : m_manager->drivers())
        spies << new QSignalSpy(driver, SIGNAL(configurationSaved(QString)));
    // Armed before showConfigurationDialog, because that call returns only after the dialog has
    // ended.
    whenModalShown(action);
    m_manager->showConfigurationDialog(nullptr);
    for (QSignalSpy *spy : spies) {
        // The first argument of each signal is the saved name. Saves are listed per driver in
        // driver order, for example A then B.
        for (const QList<QVariant> &call : qAsConst(*spy))
            saved << call.at(0).toString();
    }
    qDeleteAll(spies);
    return saved;
}

void tst_PluginConfigDialog::formObjects_data()
{
    addFormObjectRows({
            {"PluginConfigDialogClass", "PluginConfigDialog"},
            {"gridLayout_2", "QGridLayout"},
            {"splitter", "QSplitter"},
            {"frmPlugin", "QFrame"},
            {"gridLayout", "QGridLayout"},
            {"lvDriver", "QListView"},
            {"configArea", "QScrollArea"},
            {"buttonBox", "QDialogButtonBox"},
    });
}

void tst_PluginConfigDialog::formObjects()
{
    Preferences preferences;
    // The "none" folder holds no drivers, and this manager is not started.
    PluginManager empty(&preferences, nullptr,
                        buildPath(QStringLiteral(HOST_TEST_DRIVERS "/none")));
    PluginConfigDialog dialog(&empty);
    verifyFormObject(&dialog);
    // The empty page of the form while no driver offers one.
    QCOMPARE(configArea(&dialog)->widget()->objectName(),
             QStringLiteral("scrollAreaWidgetContents"));
}

void tst_PluginConfigDialog::form()
{
    PluginConfigDialog dialog(m_manager);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Plugin Configuration"));
    // At least 600 pixels wide, with no height minimum.
    QCOMPARE(dialog.minimumSize(), QSize(600, 0));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QCOMPARE(splitter->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(splitter->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(dialog.findChild<QFrame *>(QStringLiteral("frmPlugin"))->styleSheet(),
             QStringLiteral("#frmPlugin\n{\nbackground-color: rgb(255, 255, 255);\n"
                            "border-radius: 10px;\n}"));
    QCOMPARE(dialog.findChild<QListView *>(QStringLiteral("lvDriver"))->frameShape(),
             QFrame::NoFrame);
    QCOMPARE(configArea(&dialog)->frameShape(), QFrame::NoFrame);
    QVERIFY(configArea(&dialog)->widgetResizable());
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The drivers' own texts and "OK" may stay in English.
    const QStringList left = textsLeftInEnglish(
            &dialog, {QStringLiteral("A"), QStringLiteral("settings of A"), QStringLiteral("OK")});
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String("; "))));
}

void tst_PluginConfigDialog::firstOpening()
{
    PluginConfigDialog dialog(m_manager);
    // Before the first show, with no stored layout, the dialog opens at 895 by 810.
    QCOMPARE(dialog.size(), QSize(895, 810));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    dialog.show();
    // 150 and the dialog's width minus 150, shared out over the narrower splitter.
    QVERIFY2(qAbs(splitter->sizes().value(0) - 150) <= 5,
             qPrintable(QString::number(splitter->sizes().value(0))));
    auto *list = dialog.findChild<QListView *>(QStringLiteral("lvDriver"));
    QCOMPARE(list->model(), m_manager->driverView());
    // The first driver is selected on opening.
    QCOMPARE(list->selectionModel()->selectedIndexes(),
             QModelIndexList({m_manager->driverView()->index(0)}));
    QCOMPARE(configArea(&dialog)->widget()->objectName(), QStringLiteral("settings_A"));
}

void tst_PluginConfigDialog::clickingDriversBorrowsTheirWidgets()
{
    // QPointer becomes null if the page is deleted, so the later checks catch a deletion.
    QPointer<QWidget> page = m_manager->drivers().at(0)->configurationWidget();
    {
        PluginConfigDialog dialog(m_manager);
        dialog.show();
        auto *list = dialog.findChild<QListView *>(QStringLiteral("lvDriver"));
        // Clicking driver B, which offers no page, empties the area and takes A's page back out
        // with no parent.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(m_manager->driverView()->index(1)).center());
        QVERIFY(!configArea(&dialog)->widget());
        QVERIFY(page);
        QVERIFY(!page->parent());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(m_manager->driverView()->index(0)).center());
        // Clicking A again shows the same page object, not a new one.
        QCOMPARE(configArea(&dialog)->widget(), page.data());
    }
    // Handed back when the dialog went, not deleted.
    QVERIFY(page);
    QVERIFY(!page->parent());
    // The page is hidden once it has been handed back.
    QVERIFY(!page->isVisible());
}

void tst_PluginConfigDialog::cancelStoresLayoutOnly()
{
    // Cancel saves no driver but stores the dialog's geometry and splitter state, and A's page
    // survives.
    const QStringList saved = runDialog([](QWidget *dialog) {
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(saved.isEmpty());
    QVERIFY(!settingValue(QStringLiteral("driverDialog/geometry")).toByteArray().isEmpty());
    QVERIFY(!settingValue(QStringLiteral("driverDialog/splitter/state")).toByteArray().isEmpty());
    QVERIFY(m_manager->drivers().at(0)->configurationWidget());
}

void tst_PluginConfigDialog::okSavesEveryDriver()
{
    const QStringList saved = runDialog([](QWidget *dialog) {
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // OK saves both drivers, A then B, and leaves no stored layout behind.
    QCOMPARE(saved, QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    QVERIFY(!settingValue(QStringLiteral("driverDialog/geometry")).isValid());
    QVERIFY(!settingValue(QStringLiteral("driverDialog/splitter/state")).isValid());
}

void tst_PluginConfigDialog::reopeningShowsTheSameWidget()
{
    // Fetched once, so both runs must show this very object.
    QWidget *page = m_manager->drivers().at(0)->configurationWidget();
    for (int run = 0; run < 2; ++run) {
        QWidget *shown = nullptr;
        runDialog([&shown](QWidget *dialog) {
            shown = dialog->findChild<QScrollArea *>(QStringLiteral("configArea"))->widget();
            // Closing after a resize stores the layout as Cancel does, so the new size is kept.
            dialog->resize(700, 500);
            dialog->close();
        });
        QCOMPARE(shown, page);
    }
    // The stored layout comes back.
    PluginConfigDialog dialog(m_manager);
    // A new dialog takes the stored 700 by 500 instead of 895 by 810.
    QCOMPARE(dialog.size(), QSize(700, 500));
}

void tst_PluginConfigDialog::noDrivers()
{
    Preferences preferences;
    PluginManager empty(&preferences, nullptr,
                        buildPath(QStringLiteral(HOST_TEST_DRIVERS "/none")));
    empty.start();
    whenModalShown([](QWidget *dialog) {
        // With no drivers nothing is selected, and OK still ends the dialog.
        QVERIFY(dialog->findChild<QListView *>()->selectionModel()->selectedIndexes().isEmpty());
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    empty.showConfigurationDialog(nullptr);
    // The driver list stays empty after the dialog has run.
    QCOMPARE(empty.driverView()->rowCount(), 0);
}

HOST_TEST_MAIN(tst_PluginConfigDialog)
#include "tst_pluginconfigdialog.moc"
