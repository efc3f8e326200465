// The KM5x1 FBL 4.1 and 4.2 device windows: their generated form, the sub-page switch, the
// pending-changes bar and the sub-pages' lifetime.
#include "km5x1setupunit.h"
#include "messagecapture.h"
#include "serialtestmain.h"
#include "testpaths.h"

#include <QCheckBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <forms/KM5x1FBLMainWidget.h>

// Registers KM5x1Generation as a meta-type so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(KM5x1Generation)

class tst_KM5x1FBL4xMainView : public QObject
{
    Q_OBJECT

private slots:
    void regeneratedFormIsTheCommittedOne();
    void formHasEveryObject_data();
    void formHasEveryObject();
    void autostoreHidesSaveAndUndo();
    void undefinedIndexShowsTheSetupPage_data();
    void undefinedIndexShowsTheSetupPage();
    void customLinksOpenTheirPages_data();
    void customLinksOpenTheirPages();
    void pendingCountAndSave();
    void subPagesAreDeletedOnce();
};

// Runs the Python form generator into a temporary folder and compares its .ui output byte for byte
// with the committed form, so changing one without the other fails here.
void tst_KM5x1FBL4xMainView::regeneratedFormIsTheCommittedOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess generator;
    generator.start(QStringLiteral(PYTHON3),
                    {sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl4x/forms/formgen/mainwidget.py")),
                     folder.path()});
    // waitForFinished returns false both when the generator does not finish within 20 seconds and
    // when it could not be started, so either case fails the test instead of hanging it.
    QVERIFY(generator.waitForFinished(20000));
    // The generator's standard error becomes the failure message, so a Python error shows up in
    // the test log.
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
    QFile made(folder.filePath(QStringLiteral("KM5x1FBLMainWidget.ui")));
    QFile committed(sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl4x/forms/KM5x1FBLMainWidget.ui")));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(made.readAll() == committed.readAll(),
             "forms/formgen/mainwidget.py writes another form: run it again");
}

void tst_KM5x1FBL4xMainView::formHasEveryObject_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const QList<QPair<const char *, const char *>> objects{
            {"frmUpdateNoticeBox", "QFrame"},
            {"lblUpdateInformation", "QLabel"},
            {"label_20", "QLabel"},
            {"frmUpdateNoticeContent", "QFrame"},
            {"lblFirmwareUpdateAvailable", "QLabel"},
            {"lblUpdateNoticeText", "QLabel"},
            {"display", "QScrollArea"},
            {"scrollAreaWidgetContents", "QWidget"},
            {"frmSaveChangesAutomaticallyHeader", "QFrame"},
            {"chkSaveSettingsAutomatically", "QCheckBox"},
            {"label_120", "QLabel"},
            {"lblPendingSettingsCount", "QLabel"},
            {"btnSavePendingSettings", "QPushButton"},
            {"btnUndoPendingSettings", "QPushButton"},
            {"gridLayout_9", "QGridLayout"},
            {"gridLayout_32", "QGridLayout"},
            {"gridLayout_35", "QGridLayout"},
            {"gridLayout_23", "QGridLayout"},
            {"verticalLayout_4", "QVBoxLayout"},
    };
    for (const auto &object : objects)
        QTest::newRow(object.first) << object.first << object.second;
}

void tst_KM5x1FBL4xMainView::formHasEveryObject()
{
    QFETCH(QString, name);
    // setupUi on a bare QWidget builds the form without any device, and it also sets the root's
    // object name, which the first check relies on.
    QWidget root;
    Ui_KM5x1FBLMainWidget ui;
    ui.setupUi(&root);
    QCOMPARE(root.objectName(), QStringLiteral("KM5x1FBLMainWidget"));
    QObject *found = root.findChild<QObject *>(name);
    QVERIFY(found);
    // The meta-object gives the most-derived class, so a widget promoted to a subclass would fail
    // against the base class name listed in the data.
    QTEST(QString::fromLatin1(found->metaObject()->className()), "className");
}

void tst_KM5x1FBL4xMainView::autostoreHidesSaveAndUndo()
{
    QWidget root;
    Ui_KM5x1FBLMainWidget ui;
    ui.setupUi(&root);
    // The window must be shown, because isVisible is false for every child of a hidden window and
    // the checks below would pass for the wrong reason.
    root.show();
    QVERIFY(ui.btnSavePendingSettings->isVisible());
    // Checking the box by itself hides both buttons, with no device attached; the count keeps the
    // 0 it starts with.
    ui.chkSaveSettingsAutomatically->setChecked(true);
    QVERIFY(!ui.btnSavePendingSettings->isVisible());
    QVERIFY(!ui.btnUndoPendingSettings->isVisible());
    QCOMPARE(ui.lblPendingSettingsCount->text(), QStringLiteral("0"));
}

void tst_KM5x1FBL4xMainView::undefinedIndexShowsTheSetupPage_data()
{
    QTest::addColumn<KM5x1Generation>("generation");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("warning");
    QTest::newRow("4.1, 4") << KM5x1Generation::FBLv41 << 4
                            << "Warning: KM5x1_FBL_v4_MainView::switchSubview undefined index 4";
    QTest::newRow("4.2, -1")
            << KM5x1Generation::FBLv42 << -1
            << "Warning: KM5x1_FBL_v42_MainView::switchSubview undefined index -1";
}

void tst_KM5x1FBL4xMainView::undefinedIndexShowsTheSetupPage()
{
    QFETCH(KM5x1Generation, generation);
    QFETCH(int, index);
    QFETCH(QString, warning);
    KM5x1SetupUnit unit(generation);
    QVERIFY(unit.start());
    // Enables the device debug category so the warning is logged and MessageCapture can collect
    // it; the rules are cleared right after the call so later tests log as before.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.device.debug=true"));
    MessageCapture messages;
    unit.view->switchSubview(index);
    QLoggingCategory::setFilterRules(QString());
    // An index outside the sub-pages, 4 on FBL 4.1 or -1 on FBL 4.2, falls back to the EasySetup
    // page and logs exactly one warning naming the view class and the index.
    QCOMPARE(unit.view->shownSubview(), unit.view->subview(SetupMainView::EasySetup));
    QCOMPARE(messages.lines(), QStringList{warning});
    // The fallback must also leave the update notice hidden.
    QVERIFY(!unit.view->findChild<QFrame *>(QStringLiteral("frmUpdateNoticeBox"))->isVisible());
}

void tst_KM5x1FBL4xMainView::customLinksOpenTheirPages_data()
{
    QTest::addColumn<KM5x1Generation>("generation");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("pageClass");
    // Each row gives the label whose 'custom' link is followed, the sub-page index that must open
    // and that page's class.
    QTest::newRow("4.2 swashplate mixer")
            << KM5x1Generation::FBLv42 << "lblSetupOverviewHCustom" << 1
            << "KM5x1_FBL_CustomSwashplateMixerView";
    QTest::newRow("4.1 control behaviour")
            << KM5x1Generation::FBLv41 << "lblParameterOverviewBCustom" << 2
            << "KM5x1_FBL_CustomControlBehaveView";
    QTest::newRow("4.2 torque precompensation")
            << KM5x1Generation::FBLv42 << "lblParameterOverviewFCustom" << 3
            << "KM5x1_FBL_CustomZizezodView";
}

void tst_KM5x1FBL4xMainView::customLinksOpenTheirPages()
{
    QFETCH(KM5x1Generation, generation);
    QFETCH(QString, link);
    QFETCH(int, index);
    KM5x1SetupUnit unit(generation);
    QVERIFY(unit.open());
    auto *label = unit.page()->findChild<QLabel *>(link);
    QVERIFY(label);
    // Emits linkActivated directly with the href 'custom', as a click on the link text would.
    emit label->linkActivated(QStringLiteral("custom"));
    ZVDeviceView *shown = unit.view->shownSubview();
    QCOMPARE(shown, unit.view->subview(index));
    QTEST(QString::fromLatin1(shown->metaObject()->className()), "pageClass");
    auto *back = shown->findChild<QLabel *>(QStringLiteral("lblBack"));
    QVERIFY(back);
    // The sub-page's back link with href 'mainView' returns to EasySetup; going there and back
    // must not write anything to the unit.
    emit back->linkActivated(QStringLiteral("mainView"));
    QCOMPARE(unit.view->shownSubview(), unit.view->subview(SetupMainView::EasySetup));
    QCOMPARE(unit.writes(), 0);
}

void tst_KM5x1FBL4xMainView::pendingCountAndSave()
{
    KM5x1SetupUnit unit;
    QVERIFY(unit.open());
    auto *count = unit.view->findChild<QLabel *>(QStringLiteral("lblPendingSettingsCount"));
    // Two clicks on different rows leave two pending settings and no write until the save button
    // is pressed.
    unit.click("rbSetupSwashFrequ3");
    unit.click("rbParameterPitchBoost5");
    QCOMPARE(count->text(), QStringLiteral("2"));
    QCOMPARE(unit.writes(), 0);
    unit.view->findChild<QPushButton *>(QStringLiteral("btnSavePendingSettings"))->click();
    // Saving completes asynchronously, so the pending count is polled for up to 5 seconds before
    // the label and the unit's values are checked.
    QTRY_COMPARE_WITH_TIMEOUT(unit.data->pendingEntryCount(), 0, 5000);
    QCOMPARE(count->text(), QStringLiteral("0"));
    // The unit now holds 3 and 5, the numbers that end the clicked buttons' names, under ids 110
    // and 245.
    QCOMPARE(unit.unitValue(110), qint16(3));
    QCOMPARE(unit.unitValue(245), qint16(5));
}

// Whichever page is shown, each sub-page goes with the view exactly once.
void tst_KM5x1FBL4xMainView::subPagesAreDeletedOnce()
{
    KM5x1SetupUnit unit;
    QVERIFY(unit.start());
    QList<QPointer<ZVDeviceView>> pages;
    // Each sub-page is kept in a QPointer, which turns null when its object is deleted; a missing
    // sub-page makes the count check fail first.
    for (int index = 0; index < SetupMainView::SubviewCount; ++index) {
        if (ZVDeviceView *page = unit.view->subview(index))
            pages << page;
    }
    QCOMPARE(pages.size(), int(SetupMainView::SubviewCount));
    // Shows the last sub-page before deleting the view, so a non-default page is on screen when
    // the deletion happens.
    unit.view->switchSubview(SetupMainView::SubviewCount - 1);
    // Deleting the view must take every sub-page with it, leaving each QPointer null. The member
    // is then cleared because it would otherwise point at freed memory.
    delete unit.view;
    unit.view = nullptr;
    for (const QPointer<ZVDeviceView> &page : qAsConst(pages))
        QVERIFY(page.isNull());
}

// The test class is declared in this .cpp, so its moc output has to be included after it.
SERIAL_TEST_MAIN(tst_KM5x1FBL4xMainView)
#include "tst_km5x1fbl4xmainview.moc"
