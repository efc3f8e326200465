/*
 * Checks the firmware 3.0 device window in two ways. The generated Ui_TYv3MainWidget form is built
 * on a bare QWidget and checked for its objects, look and German texts. The whole TYv3MainView is
 * run against a simulated unit through SetupUnit. The unit-based slots pick a simulator profile
 * through firmware(), start the unit, and then inspect the view, the ZVData model or the requests
 * the simulator logged. Every slot builds its own form or unit. The slots that install a catalogue
 * or change log filters undo that before returning.
 */
#include "testpaths.h"

#include <tyv3device.h>
#include <tyv3mainview.h>
#include <forms/TYv3MainWidget.h>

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
#include <QTranslator>
#include <QtTest>

namespace {

// Pairs a simulator profile name with a factory that makes a TYv3Device shown in a TYv3MainView;
// every unit-based slot here hands the result to SetupUnit.
SetupUnitKind firmware(const QString &profile)
{
    return {profile, SetupUnitKind::maker<TYv3Device, TYv3MainView>()};
}

// Parameter id that both pending-bar slots pass to the shared PendingBar helpers, always together
// with the value 760.
constexpr quint16 TailServoPulse = 0x1064;
// Command numbers used to filter the simulator's request log: requestData(DiscoverCommand) yields
// the payloads of the block reads, and commandsFrom(HandshakeCommand, ...) yields the commands
// checked in keepAliveIsTheHandshake.
constexpr int DiscoverCommand = 2;
constexpr int HandshakeCommand = 11;

// Expected style sheets of the header widgets: a horizontal gradient from opaque to fully
// transparent grey or white, with rounded corners. formLooksAsDrawn compares them verbatim, so a
// changed space or line break fails.
const QString GreyFade = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(192, "
        "192, 192, 255), stop:1 rgba(192, 192, 192, 0));\nborder-radius: 10px;");
const QString WhiteFade = QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255, "
        "255, 255, 255), stop:1 rgba(255, 255, 255, 0));\nborder-radius: 10px;");

} // namespace

// The device window of a firmware 3.0 unit: its generated form, the update notice, the first
// read and the pending-changes bar on a simulated unit.
class tst_TYv3MainView : public QObject
{
    Q_OBJECT

private slots:
    // Slots with a _data twin run once per row of that table; the others run once.
    void regeneratedFormIsTheCommittedOne();
    void formHasEveryObject_data();
    void formHasEveryObject();
    void formLooksAsDrawn();
    void updateNoticeBelowPatch12_data();
    void updateNoticeBelowPatch12();
    void firstReadAsksEveryBlock();
    void keepAliveIsTheHandshake();
    void barFollowsThePendingChanges();
    void autostoreWritesWhatIsPending();
    void undefinedIndexIsLogged_data();
    void undefinedIndexIsLogged();
    void customPagesReturnToSubviewZero_data();
    void customPagesReturnToSubviewZero();
};

// Runs the Python form generator into a temporary folder and compares its TYv3MainWidget.ui byte
// for byte with the committed one, so editing only the .ui or only the generator fails here.
void tst_TYv3MainView::regeneratedFormIsTheCommittedOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess generator;
    generator.start(
            QStringLiteral(PYTHON3),
            {sourcePath(QStringLiteral(TYRLIN_SOURCES "/window/forms/formgen/mainwidget.py")),
             folder.path()});
    // A generator that is still running after 20 seconds, or that never started, fails this check
    // rather than the comparison.
    QVERIFY(generator.waitForFinished(20000));
    // On a non-zero exit, the generator's stderr becomes the failure message.
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
    QFile made(folder.filePath(QStringLiteral("TYv3MainWidget.ui")));
    QFile committed(sourcePath(QStringLiteral(TYRLIN_SOURCES "/window/forms/TYv3MainWidget.ui")));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(made.readAll() == committed.readAll(),
             "forms/formgen/mainwidget.py writes another form: run it again");
}

void tst_TYv3MainView::formHasEveryObject_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");   // of a text widget
    QTest::addColumn<QString>("german"); // null: stays as it is
    // Each row holds a name, a class, an English text and a German text. A null text means the
    // object is checked for its class only. A null German entry means the translation must leave
    // the English text as it is, as for the count label "0".
    const QList<std::array<const char *, 4>> objects{
            {"frmUpdateNoticeBox", "QFrame", nullptr, nullptr},
            {"lblUpdateInformation", "QLabel", "Update Notice", "Aktualisierungshinweis"},
            {"label_20", "QLabel", "", nullptr},
            {"frmUpdateNoticeContent", "QFrame", nullptr, nullptr},
            {"lblFirmwareUpdateAvailable", "QLabel", "Firmware Update Available",
             "Firmware-Aktualisierung verfügbar"},
            {"lblUpdateNoticeText", "QLabel",
             "We strongly recommend updating this device to the latest firmware.",
             "Wir empfehlen dringend, dieses Gerät auf die neueste Firmware zu aktualisieren."},
            {"display", "QScrollArea", nullptr, nullptr},
            {"scrollAreaWidgetContents", "QWidget", nullptr, nullptr},
            {"frmSaveChangesAutomaticallyHeader", "QFrame", nullptr, nullptr},
            {"chkSaveSettingsAutomatically", "QCheckBox", "Save Changes Automatically",
             "Änderungen automatisch speichern"},
            {"label_120", "QLabel", "Modifications:", "Änderungen:"},
            {"lblPendingSettingsCount", "QLabel", "0", nullptr},
            {"btnSavePendingSettings", "QPushButton", "Save now", "Jetzt speichern"},
            {"btnUndoPendingSettings", "QPushButton", "Undo", "Rückgängig"},
            {"gridLayout_9", "QGridLayout", nullptr, nullptr},
            {"gridLayout_32", "QGridLayout", nullptr, nullptr},
            {"gridLayout_35", "QGridLayout", nullptr, nullptr},
            {"gridLayout_23", "QGridLayout", nullptr, nullptr},
            {"verticalLayout_4", "QVBoxLayout", nullptr, nullptr},
    };
    // The row tag is the object name, and a null C string becomes a null QString, which
    // formHasEveryObject reads as "not given".
    for (const auto &object : objects)
        QTest::newRow(object[0]) << object[0] << object[1]
                                 << (object[2] ? QString::fromUtf8(object[2]) : QString())
                                 << (object[3] ? QString::fromUtf8(object[3]) : QString());
}

// findChild<QObject *> searches every QObject below the root, so layouts such as gridLayout_9 are
// found as well as widgets.
void tst_TYv3MainView::formHasEveryObject()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, german);
    QWidget root;
    Ui_TYv3MainWidget ui;
    ui.setupUi(&root);
    QCOMPARE(root.objectName(), QStringLiteral("TYv3MainWidget"));
    QObject *found = root.findChild<QObject *>(name);
    QVERIFY(found);
    // The class name must match exactly, so a subclass or a promoted widget with another class
    // name fails.
    QTEST(QString::fromLatin1(found->metaObject()->className()), "className");
    if (text.isNull())
        return;
    QCOMPARE(found->property("text").toString(), text);

    QTranslator catalogue;
    // The catalogue comes from the build tree; if it is missing or unreadable, the slot fails here
    // before any translated text is compared.
    QVERIFY(catalogue.load(buildPath(QStringLiteral(TYRLIN_CATALOGUE))));
    QCoreApplication::installTranslator(&catalogue);
    // retranslateUi reassigns every translatable text through the installed catalogue, so the text
    // property now holds the German words.
    ui.retranslateUi(&root);
    QCOMPARE(found->property("text").toString(), german.isNull() ? text : german);
    QCoreApplication::removeTranslator(&catalogue);
}

void tst_TYv3MainView::formLooksAsDrawn()
{
    QWidget root;
    Ui_TYv3MainWidget ui;
    ui.setupUi(&root);
    // 1144 by 736 is the form's own size; the gallery shoots the device window at the same size.
    QCOMPARE(root.size(), QSize(1144, 736));
    // label_20 must carry an image and be at most 100 pixels wide.
    QVERIFY(!ui.label_20->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(ui.label_20->maximumWidth(), 100);
    QCOMPARE(ui.lblUpdateInformation->styleSheet(), WhiteFade);
    QCOMPARE(ui.lblFirmwareUpdateAvailable->styleSheet(), GreyFade);
    // The .QFrame selector matches only objects whose class is exactly QFrame, so the grey fade
    // styles this header frame and not the labels and buttons inside it.
    QCOMPARE(ui.frmSaveChangesAutomaticallyHeader->styleSheet(),
             QStringLiteral(".QFrame\n{\n") + GreyFade + QStringLiteral("\n}"));
    QVERIFY(ui.chkSaveSettingsAutomatically->styleSheet().isEmpty());
    for (QFrame *frame : {ui.frmUpdateNoticeContent, ui.frmSaveChangesAutomaticallyHeader}) {
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
    }
    QCOMPARE(ui.display->frameShape(), QFrame::NoFrame);
    QVERIFY(ui.display->widgetResizable());
    // fontPointSizeIncrement is a dynamic property; a widget without it reads as 0 and fails.
    for (QWidget *text : std::initializer_list<QWidget *>{
                 ui.lblUpdateInformation, ui.lblFirmwareUpdateAvailable,
                 ui.chkSaveSettingsAutomatically, ui.label_120, ui.lblPendingSettingsCount})
        QCOMPARE(text->property("fontPointSizeIncrement").toInt(), 3);
    // A checked box hides save and undo.
    root.show();
    ui.chkSaveSettingsAutomatically->setChecked(true);
    QVERIFY(ui.btnSavePendingSettings->isHidden());
    QVERIFY(ui.btnUndoPendingSettings->isHidden());
}

void tst_TYv3MainView::updateNoticeBelowPatch12_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("notice");
    QTest::newRow("3.0.11") << "tyrlin-fbl30" << true;
    QTest::newRow("3.0.12") << "tyrlin-fbl30-12" << false;
}

// isVisible is true only when every ancestor is shown too, which is why the view is shown before
// the notice box is looked up by its object name.
void tst_TYv3MainView::updateNoticeBelowPatch12()
{
    QFETCH(QString, profile);
    QFETCH(bool, notice);
    SetupUnit unit(firmware(profile));
    QVERIFY(unit.start());
    unit.view->show();
    auto *box = unit.view->findChild<QFrame *>(QStringLiteral("frmUpdateNoticeBox"));
    QCOMPARE(box->isVisible(), notice);
}

// 0x1000 to 0x1180 in blocks of 16 ids, each block asked once.
void tst_TYv3MainView::firstReadAsksEveryBlock()
{
    // Started by hand: the fixture's start forgets the requests of the first read.
    SetupUnit unit(firmware(QStringLiteral("tyrlin-fbl30")));
    // The simulator is started in the fixture's folder. The device is then made directly through
    // the kind's factory, which stores its view in unit.view.
    QVERIFY(unit.sim->start(unit.folder.path()));
    unit.device = unit.kind.make(&unit.driver, unit.sim->portPath(),
                                 QStringLiteral("5459523031000000000003B1"), &unit.view);
    unit.data = unit.device->findChild<ZVData *>();
    QVERIFY(unit.data);
    // The spy is attached before waiting, so a dataUpdateFinished emitted within the 10 seconds is
    // not lost.
    QSignalSpy read(unit.data, &ZVData::dataUpdateFinished);
    QVERIFY(read.wait(10000));
    QList<quint16> firstIds;
    // Each payload starts with a big-endian 16-bit id: byte 0 is the high byte and byte 1 the low
    // byte, so 0x11 0x80 gives 0x1180.
    for (const QByteArray &data : unit.sim->requestData(DiscoverCommand)) {
        QVERIFY(data.size() >= 2);
        firstIds << quint16(quint8(data.at(0)) << 8 | quint8(data.at(1)));
    }
    // From 0x1000 to 0x1180 in steps of 16 there are 0x180 / 16 + 1 = 24 + 1 = 25 requests.
    QCOMPARE(firstIds.size(), 25);
    // The order is checked too: request n must ask for 0x1000 + 16n, so the third request asks for
    // 0x1020.
    for (int block = 0; block < firstIds.size(); ++block)
        QCOMPARE(firstIds.at(block), quint16(0x1000 + 16 * block));
    // After the read, the model must know id 0x1000 by exactly this name, trailing underscore
    // included.
    QCOMPARE(unit.data->describe(0x1000).name, QStringLiteral("SwashFrequencyID_"));
}

// Once read, the unit is only asked for the handshake, as long as nothing changes.
void tst_TYv3MainView::keepAliveIsTheHandshake()
{
    SetupUnit unit(firmware(QStringLiteral("tyrlin-fbl30")));
    QVERIFY(unit.start());
    // Clearing drops everything logged so far, so the wait below only sees what follows.
    unit.sim->clearRequests();
    // Handshakes from the first or the second request on: the repeat of a read sent before the
    // clear can still be logged after it.
    QTRY_VERIFY_WITH_TIMEOUT(unit.sim->commandsFrom(HandshakeCommand, 1).size() >= 3, 5000);
    const QList<quint8> keptAlive = unit.sim->commandsFrom(HandshakeCommand, 1);
    // Every command counted must be the handshake; any other read or write after the clear makes
    // the count differ from the size.
    QCOMPARE(keptAlive.count(HandshakeCommand), keptAlive.size());
}

void tst_TYv3MainView::barFollowsThePendingChanges()
{
    SetupUnit unit(firmware(QStringLiteral("tyrlin-fbl30")));
    QVERIFY(unit.start());
    // The shared helper runs its count-and-undo checks on this unit with the id TailServoPulse,
    // the value 760, and the further arguments 0x1000 and 2.
    PendingBar::checkCountAndUndo(unit, TailServoPulse, 760, 0x1000, 2);
}

void tst_TYv3MainView::autostoreWritesWhatIsPending()
{
    SetupUnit unit(firmware(QStringLiteral("tyrlin-fbl30")));
    QVERIFY(unit.start());
    // Uses the same id and value as the count-and-undo slot, so both helpers work on one
    // parameter.
    PendingBar::checkAutostoreWritesPending(unit, TailServoPulse, 760);
}

void tst_TYv3MainView::undefinedIndexIsLogged_data()
{
    QTest::addColumn<int>("index");
    // Both indices lie outside 0 to 3, the sub-views the custom-pages slot switches between.
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
}

void tst_TYv3MainView::undefinedIndexIsLogged()
{
    QFETCH(int, index);
    SetupUnit unit(firmware(QStringLiteral("tyrlin-fbl30")));
    QVERIFY(unit.start());
    // Debug output of this category is turned on for the call, so the single-line comparison also
    // shows that switchSubview adds no debug lines, as far as MessageCapture sees.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.device.debug=true"));
    MessageCapture messages;
    unit.view->switchSubview(index);
    // The rules are reset before the comparison, so a failing check cannot leave debug output on
    // for later slots.
    QLoggingCategory::setFilterRules(QString());
    // Exactly one line must be captured: the warning with the index, for example "... undefined
    // index -1".
    QCOMPARE(messages.lines(),
             QStringList{QStringLiteral("Warning: TYv3MainView::switchSubview undefined index %1")
                                 .arg(index)});
}

void tst_TYv3MainView::customPagesReturnToSubviewZero_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("className");
    // Each row maps an index to the class of the page that must be shown; the class names are
    // compared exactly, capitals included.
    QTest::newRow("mixer") << 1 << "TYv3CustomSwashplateMixerView";
    QTest::newRow("control behaviour") << 2 << "TYV3CustomControlBehaveView";
    QTest::newRow("ZizeZod") << 3 << "TYv3CustomZizezodView";
}

// Sub-views 1-3 are the custom pages; each one's back link asks for sub-view 0, whatever its
// target, and writes nothing.
void tst_TYv3MainView::customPagesReturnToSubviewZero()
{
    QFETCH(int, index);
    // This profile gives the simulated unit values for the custom pages.
    SetupUnit unit(firmware(QStringLiteral("tyrlin-fbl30-custom")));
    QVERIFY(unit.start());
    unit.view->show();
    unit.view->switchSubview(index);
    ZVDeviceView *page = unit.view->shownSubview();
    QVERIFY(page);
    // The shown page must be the very object that subview(index) returns, not merely a page of the
    // same class.
    QCOMPARE(page, unit.view->subview(index));
    QTEST(QString::fromLatin1(page->metaObject()->className()), "className");
    auto *back = page->findChild<QLabel *>(QStringLiteral("lblBack"));
    QVERIFY(back);
    // Emitting linkActivated directly stands in for a click, so no mouse event or layout is
    // needed.
    emit back->linkActivated(QStringLiteral("elsewhere"));
    QCOMPARE(unit.view->shownSubview(), unit.view->subview(0));
    // Going back must not send any write to the unit.
    QCOMPARE(unit.writes(), 0);
}

SERIAL_TEST_MAIN(tst_TYv3MainView)
#include "tst_tyv3mainview.moc"
