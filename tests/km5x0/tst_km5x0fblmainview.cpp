/*
 * Tests the device window of KM5x0 FBL 3.1 and 4.0 units. One group works on the generated form
 * alone: it reruns the Python form generator and compares its output with the committed .ui file,
 * then checks object names, classes, texts, sizes, frame shapes and focus order of the form set up
 * on a bare widget. The other group starts a SetupUnit of the chosen firmware line and drives its
 * main view: the pending-changes bar, autostore, the warning for an unknown sub-view index and the
 * back link of each custom page.
 */
#include "testpaths.h"

#include <km5x0fblmainviews.h>
#include <km5x0fblv3.h>
#include <km5x0fblv4.h>
#include <forms/KM5x0FBLMainWidget.h>

#include <messagecapture.h>
#include <serialtestmain.h>
#include <pendingbarchecks.h>
#include <setupunit.h>

#include <QCheckBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "3.1" picks the version 3 unit and view; any other text, not just "4.0", picks version 4.
SetupUnitKind firmwareLine(const QString &line)
{
    if (line == QLatin1String("3.1"))
        return {QStringLiteral("km5x0-fbl31"),
                SetupUnitKind::maker<KM5x0_FBL_v3, KM5x0_FBL_v3_MainView>()};
    return {QStringLiteral("km5x0-fbl40"),
            SetupUnitKind::maker<KM5x0_FBL_v4, KM5x0_FBL_v4_MainView>()};
}

// Parameter id handed to the pending-bar checks as the value to change.
constexpr quint16 TailServoPulse = 0x1064;

} // namespace

// The device window of the KM5x0 FBL 3.1 and 4.0 units: its generated form, and its
// pending-changes bar on a simulated unit.
class tst_KM5x0FBLMainView : public QObject
{
    Q_OBJECT

private slots:
    void regeneratedFormIsTheCommittedOne();
    void formHasEveryObject_data();
    void formHasEveryObject();
    void formLooksAsDrawn();
    void barFollowsThePendingChanges_data();
    void barFollowsThePendingChanges();
    void autostoreWritesWhatIsPending();
    void undefinedIndexIsLogged_data();
    void undefinedIndexIsLogged();
    void customPagesComeBackToTheSetupPage_data();
    void customPagesComeBackToTheSetupPage();
};

void tst_KM5x0FBLMainView::regeneratedFormIsTheCommittedOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The generator writes into a fresh temporary folder, so no stale form there can pass the byte
    // comparison; a run longer than 20 seconds or a non-zero exit fails with the script's error
    // output.
    QProcess generator;
    generator.start(
            QStringLiteral(PYTHON3),
            {sourcePath(QStringLiteral(KM5X0_SOURCES "/window/forms/formgen/mainwidget.py")),
             folder.path()});
    QVERIFY(generator.waitForFinished(20000));
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
    QFile made(folder.filePath(QStringLiteral("KM5x0FBLMainWidget.ui")));
    QFile committed(
            sourcePath(QStringLiteral(KM5X0_SOURCES "/window/forms/KM5x0FBLMainWidget.ui")));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(made.readAll() == committed.readAll(),
             "forms/formgen/mainwidget.py writes another form: run it again");
}

void tst_KM5x0FBLMainView::formHasEveryObject_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text"); // of a text widget
    // A null third entry becomes a null QString, and formHasEveryObject then skips the text check;
    // "" instead demands empty text.
    const QList<std::array<const char *, 3>> objects{
            {"frmUpdateNoticeBox", "QFrame", nullptr},
            {"lblUpdateInformation", "QLabel", "Update Notice"},
            {"label_20", "QLabel", ""},
            {"frmUpdateNoticeContent", "QFrame", nullptr},
            {"lblFirmwareUpdateAvailable", "QLabel", "Firmware Update Available"},
            {"lblUpdateNoticeText", "QLabel",
             "We strongly recommend updating this device to the latest firmware."},
            {"display", "QScrollArea", nullptr},
            {"scrollAreaWidgetContents", "QWidget", nullptr},
            {"frmSaveChangesAutomaticallyHeader", "QFrame", nullptr},
            {"chkSaveSettingsAutomatically", "QCheckBox", "Save Changes Automatically"},
            {"label_120", "QLabel", "Modifications:"},
            {"lblPendingSettingsCount", "QLabel", "0"},
            {"btnSavePendingSettings", "QPushButton", "Save now"},
            {"btnUndoPendingSettings", "QPushButton", "Undo"},
            {"gridLayout_9", "QGridLayout", nullptr},
            {"gridLayout_32", "QGridLayout", nullptr},
            {"gridLayout_35", "QGridLayout", nullptr},
            {"gridLayout_23", "QGridLayout", nullptr},
            {"verticalLayout_4", "QVBoxLayout", nullptr},
    };
    for (const auto &object : objects)
        QTest::newRow(object[0]) << object[0] << object[1]
                                 << (object[2] ? QString::fromUtf8(object[2]) : QString());
}

void tst_KM5x0FBLMainView::formHasEveryObject()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QWidget root;
    Ui_KM5x0FBLMainWidget ui;
    // Each row sets up the whole form on a fresh widget, and findChild searches all descendants,
    // so layouts, which are QObjects but not widgets, are found too.
    ui.setupUi(&root);
    QCOMPARE(root.objectName(), QStringLiteral("KM5x0FBLMainWidget"));
    QObject *found = root.findChild<QObject *>(name);
    QVERIFY(found);
    // className is never fetched; QTEST compares against the row's column by its name.
    QTEST(QString::fromLatin1(found->metaObject()->className()), "className");
    if (!text.isNull())
        QCOMPARE(found->property("text").toString(), text);
}

void tst_KM5x0FBLMainView::formLooksAsDrawn()
{
    QWidget root;
    Ui_KM5x0FBLMainWidget ui;
    ui.setupUi(&root);
    QCOMPARE(root.size(), QSize(1135, 736));
    QVERIFY(!ui.label_20->pixmap(Qt::ReturnByValue).isNull());
    // The frames take their look from their style sheets alone.
    for (QFrame *frame :
         {ui.frmUpdateNoticeBox, ui.frmUpdateNoticeContent, ui.frmSaveChangesAutomaticallyHeader})
        QCOMPARE(frame->frameShape(), QFrame::NoFrame);
    QCOMPARE(ui.display->frameShape(), QFrame::NoFrame);
    // In the bar the keyboard goes from "Save now" to the check box and then to "Undo".
    QCOMPARE(ui.btnSavePendingSettings->nextInFocusChain(), ui.chkSaveSettingsAutomatically);
    QCOMPARE(ui.chkSaveSettingsAutomatically->nextInFocusChain(), ui.btnUndoPendingSettings);
    for (QWidget *text : std::initializer_list<QWidget *>{
                 ui.lblUpdateInformation, ui.lblFirmwareUpdateAvailable,
                 ui.chkSaveSettingsAutomatically, ui.label_120, ui.lblPendingSettingsCount})
        QCOMPARE(text->property("fontPointSizeIncrement").toInt(), 3);
}

void tst_KM5x0FBLMainView::barFollowsThePendingChanges_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("FBL 3.1") << "3.1";
    QTest::newRow("FBL 4.0") << "4.0";
}

void tst_KM5x0FBLMainView::barFollowsThePendingChanges()
{
    QFETCH(QString, line);
    SetupUnit unit(firmwareLine(line));
    QVERIFY(unit.start());
    PendingBar::checkCountAndUndo(unit, TailServoPulse, 760, 0x1000, 2);
    // Both firmware lines run the same bar check on TailServoPulse, and afterwards the update
    // notice frame must be hidden.
    QVERIFY(!unit.view->findChild<QFrame *>(QStringLiteral("frmUpdateNoticeBox"))->isVisible());
}

void tst_KM5x0FBLMainView::autostoreWritesWhatIsPending()
{
    SetupUnit unit(firmwareLine(QStringLiteral("3.1")));
    QVERIFY(unit.start());
    // Autostore is checked on the 3.1 line only.
    PendingBar::checkAutostoreWritesPending(unit, TailServoPulse, 760);
}

void tst_KM5x0FBLMainView::undefinedIndexIsLogged_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("warning");
    // Index 4 lies past the custom pages 1 to 3 and -1 below sub-view 0, so both are undefined.
    QTest::newRow("3.1, 4") << "3.1" << 4
                            << "Warning: KM5x0_FBL_v3_MainView::switchSubview undefined index 4";
    QTest::newRow("4.0, -1") << "4.0" << -1
                             << "Warning: KM5x0_FBL_v4_MainView::switchSubview undefined index -1";
}

void tst_KM5x0FBLMainView::undefinedIndexIsLogged()
{
    QFETCH(QString, line);
    QFETCH(int, index);
    SetupUnit unit(firmwareLine(line));
    QVERIFY(unit.start());
    // The debug rule for rotavis.device is set just for the call and cleared before any check, so
    // a failing comparison cannot leave it in force for later tests.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.device.debug=true"));
    // Capture starts after the rule is set, so only what switchSubview logs is compared: exactly
    // one warning naming the view class and the index.
    MessageCapture messages;
    unit.view->switchSubview(index);
    QLoggingCategory::setFilterRules(QString());
    QFETCH(QString, warning);
    QCOMPARE(messages.lines(), QStringList{warning});
}

void tst_KM5x0FBLMainView::customPagesComeBackToTheSetupPage_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("className");
    QTest::newRow("3.1 mixer") << "3.1" << 1 << "KM5x0_FBL_CustomSwashplateMixerView";
    QTest::newRow("3.1 control behaviour") << "3.1" << 2 << "KM5x0_FBL_CustomControlBehaveView";
    QTest::newRow("3.1 ZizeZod") << "3.1" << 3 << "KM5x0_FBL_CustomZizezodView";
    QTest::newRow("4.0 mixer") << "4.0" << 1 << "KM5x0_FBL_CustomSwashplateMixerView";
    QTest::newRow("4.0 control behaviour") << "4.0" << 2 << "KM5x0_FBL_CustomControlBehaveView";
    QTest::newRow("4.0 ZizeZod") << "4.0" << 3 << "KM5x0_FBL_CustomZizezodView";
}

// Sub-views 1-3 are the custom pages; each one's back link shows sub-view 0 again.
void tst_KM5x0FBLMainView::customPagesComeBackToTheSetupPage()
{
    QFETCH(QString, line);
    QFETCH(int, index);
    SetupUnit unit(firmwareLine(line));
    QVERIFY(unit.start());
    // The view is shown before switching, and the page reported as shown must be the very sub-view
    // held at that index.
    unit.view->show();
    unit.view->switchSubview(index);
    ZVDeviceView *page = unit.view->shownSubview();
    QVERIFY(page);
    QCOMPARE(page, unit.view->subview(index));
    QTEST(QString::fromLatin1(page->metaObject()->className()), "className");
    auto *back = page->findChild<QLabel *>(QStringLiteral("lblBack"));
    QVERIFY(back);
    // Emitting linkActivated with "mainView" stands in for a click on the back link.
    emit back->linkActivated(QStringLiteral("mainView"));
    QCOMPARE(unit.view->shownSubview(), unit.view->subview(0));
    // Going to a custom page and back must not write anything to the unit.
    QCOMPARE(unit.writes(), 0);
}

SERIAL_TEST_MAIN(tst_KM5x0FBLMainView)
#include "tst_km5x0fblmainview.moc"
