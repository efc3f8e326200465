/*
 * Tests the view side of a device: the static highlight and font helpers of ZVDeviceView, and
 * TestPage calls made against a bare PollingTestDevice or a SimulatedDevice. init installs a fresh
 * ScriptedPrompts, which answers questions and file dialogs and records every prompt and failure,
 * and cleanup removes it from ZVDevicePrompts. UrlRecorder captures the file URLs a page hands to
 * QDesktopServices, so no document is really opened. Restore points are created, refused and
 * loaded against a unit read by startLoaded. The checks include range and id filtering and the
 * warning text for another unit or firmware.
 */
#include "eventcounter.h"
#include "messagecapture.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "simulateddevice.h"

#include <restorepoint.h>
#include <rotavisdevicescope.h>
#include <zvdata.h>
#include <zvpreset.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QUrl>

namespace {

// Records the addresses the pages hand to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // This routes every file: URL passed to QDesktopServices to the open slot for the recorder's
    // lifetime. Qt looks the handler method up by name, which is why open is declared as a slot.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is removed on destruction, so a later test's file URLs are not sent to a deleted
    // object.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Holds the URLs in the order they were opened.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Missing parent folders are created first. The function returns false if the file cannot be
// opened or if fewer bytes were written than were given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives a descriptor with the fixed values 7 and "Manual". Only the content type and file name
// change from test to test; the remaining fields are empty.
DKNetDataDescriptor item(dkn::ContentType type, const QString &filename = QString())
{
    return DKNetDataDescriptor::commonData(7, dkn::TyrlinPlus, type, QStringLiteral("Manual"),
                                           filename, 0, QDateTime(), QDateTime());
}

} // namespace

class tst_ZVDeviceView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createHighlightStylesheet_data();
    void createHighlightStylesheet();
    void setHighlightedRestylesOnlyOnAChange();
    void resizeFontsAddsTheIncrementEachCall();
    void operationsWithoutDataOrPreset();
    void showingDeviceValuesWritesNothing();
    void presetPointOfAnEjectedDeviceIsNotRead();
    void setValuesHandsOneChangePerId();
    void onlineContentAnswerNo();
    void onlineContentOtherThanFirmware();
    void noFileChosenLeavesTheDevice();
    void cachedDocument_data();
    void cachedDocument();
    void restorePointRefusedWhilePending();
    void restorePointWritten();
    void loadRestorePointAsks_data();
    void loadRestorePointAsks();
    void loadRestorePointSkipsWhatTheUnitRefuses();

private:
    // A gen4 unit with ids 110 to 125 read.
    bool startLoaded(SimulatedDevice &sim);
    // Replaced in each init, so prompts, failures, the scripted answer and fileName start empty in
    // every test.
    ScriptedPrompts *m_prompts = nullptr;
};

void tst_ZVDeviceView::init()
{
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
}

void tst_ZVDeviceView::cleanup()
{
    ZVDevicePrompts::setInstance(nullptr);
}

// The 16 ids 110 to 125 are read in a single call. The function returns whether the data set
// reports itself loaded, so a failed start or read fails the caller's QVERIFY.
bool tst_ZVDeviceView::startLoaded(SimulatedDevice &sim)
{
    if (!sim.start())
        return false;
    auto *data = new ZVData(sim.device, ZVData::CommandV4, nullptr);
    sim.device->setData(data);
    data->reload(110, 125, 16, false);
    return data->isLoaded();
}

// With highlight off the result is empty whatever the selector. With it on and no selector the
// bare declaration comes back, and a selector wraps the declaration in "selector { }".
void tst_ZVDeviceView::createHighlightStylesheet_data()
{
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("style");
    QTest::newRow("off") << false << ""
                         << "";
    QTest::newRow("off with selector") << false << ".QFrame"
                                       << "";
    QTest::newRow("on") << true << ""
                        << "background-color: rgb(225, 235, 255);";
    QTest::newRow("on with selector") << true << ".QFrame"
                                      << ".QFrame { background-color: rgb(225, 235, 255); }";
}

void tst_ZVDeviceView::createHighlightStylesheet()
{
    QFETCH(bool, highlight);
    QFETCH(QString, selector);
    QFETCH(QString, style);
    QCOMPARE(ZVDeviceView::createHighlightStylesheet(highlight, selector), style);
}

void tst_ZVDeviceView::setHighlightedRestylesOnlyOnAChange()
{
    QWidget page;
    page.setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    auto *frame = new QFrame(&page);
    auto *option = new QLabel(QStringLiteral("option"), frame);
    page.show();
    // Style changes are counted on the label inside the frame. A new sheet on the frame restyles
    // its children, so a change to the frame's sheet shows up here.
    const EventCounter restyles(option, QEvent::StyleChange);

    // Each step is set twice in a row. The second call must give no StyleChange, which shows that
    // only a real change to the sheet restyles.
    const struct
    {
        bool highlight;
        QString sheet;
        bool restyled;
    } steps[] = {
            {true, QStringLiteral(".QFrame { background-color: rgb(225, 235, 255); }"), true},
            {true, QStringLiteral(".QFrame { background-color: rgb(225, 235, 255); }"), false},
            {false, QString(), true},
            {false, QString(), false},
    };
    for (const auto &step : steps) {
        const int before = restyles.count;
        ZVDeviceView::setHighlighted(frame, step.highlight, QStringLiteral(".QFrame"));
        QCOMPARE(frame->styleSheet(), step.sheet);
        QCOMPARE(restyles.count > before, step.restyled);
    }
}

void tst_ZVDeviceView::resizeFontsAddsTheIncrementEachCall()
{
    TestDriver driver;
    PollingTestDevice device(&driver, SYSPort());
    TestPage page(&device);
    auto *raised = new QLabel(&page);
    auto *nested = new QLabel(new QWidget(&page));
    auto *plain = new QLabel(&page);
    QFont font = raised->font();
    font.setPointSize(13);
    // All three labels start at 13 points, and so does the page, as the check at the end shows.
    for (QLabel *label : {raised, nested, plain})
        label->setFont(font);
    raised->setProperty("fontPointSizeIncrement", 3);
    nested->setProperty("fontPointSizeIncrement", 4);
    page.setFont(font);

    // Labels with a fontPointSizeIncrement property grow by it from their current size: 13 + 3 =
    // 16 and 13 + 4 = 17. The nested label shows that grandchildren are reached, while the plain
    // label keeps 13.
    page.resizeFonts();
    QCOMPARE(raised->font().pointSize(), 16);
    QCOMPARE(nested->font().pointSize(), 17);
    QCOMPARE(plain->font().pointSize(), 13);
    // A second call adds the increment again (16 + 3 = 19), and the page's own font stays at 13.
    page.resizeFonts();
    QCOMPARE(raised->font().pointSize(), 19);
    QCOMPARE(page.font().pointSize(), 13);
}

void tst_ZVDeviceView::operationsWithoutDataOrPreset()
{
    TestDriver driver;
    PollingTestDevice device(&driver, SYSPort());
    TestPage page(&device);
    // The debug category is switched on only around the calls, so MessageCapture sees their lines.
    // The filter is reset before anything is compared.
    QLoggingCategory::setFilterRules(QStringLiteral("rotavis.device.debug=true"));
    MessageCapture capture;
    // Both start at 9, so the zero checks prove that getValue overwrote them even without data.
    qint32 current = 9, original = 9;
    page.getValue(110, current, original);
    QCOMPARE(page.getDefaultValue(110), 0);
    page.setValue(110, 1);
    page.reloadData(110, 125);
    page.reloadPreset();
    page.setPresetForMenuPoint(2, 0, 1);
    page.undoPendingValues();
    page.writePendingValues();
    page.createRestorePoint(QDir::tempPath(), RestorePoint::TyrlinPlus_FBL);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(current, 0);
    QCOMPARE(original, 0);
    QCOMPARE(capture.lines(),
             QStringList({"Trying to get value, although parent device has no data.",
                          "Trying to get value, although parent device has no data.",
                          "Trying to set values, although parent device has no data.",
                          "Trying to reload data, although parent device has no data.",
                          "Trying to reload data, although parent device has no data.",
                          "Trying to get preset values, although parent device has no preset.",
                          "Trying to undo pending values, although parent device has no data.",
                          "Trying to write pending values, although parent device has no data."}));
    // With no data or preset none of the calls shows a failure, and nothing moves the device out
    // of Initializing.
    QVERIFY(m_prompts->failures.isEmpty());
    QCOMPARE(device.currentState(), RotavisDevice::Initializing);
}

// A page taken out of its view after its device was ejected asks the unit nothing more.
void tst_ZVDeviceView::presetPointOfAnEjectedDeviceIsNotRead()
{
    SimulatedDevice sim(QStringLiteral("gen5"));
    QVERIFY(sim.start());
    sim.device->setPreset(new ZVPreset(sim.device));
    TestPage page(sim.device);
    // The scope is held across ejectDevice, so the page's call comes after the ejection while the
    // operation is still open.
    const RotavisDeviceScope operation(sim.device);
    sim.device->ejectDevice();
    // Requests from start are dropped, so any request seen afterwards comes from reloadPreset.
    sim.unit.clearRequests();

    page.reloadPreset(ZVPreset::MenuType(2), ZVPreset::Point(1));
    QVERIFY(sim.unit.requests().isEmpty());
    QCOMPARE(sim.driver.removeCalls(), 1);
}

void tst_ZVDeviceView::showingDeviceValuesWritesNothing()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(startLoaded(sim));
    TestPage page(sim.device);
    {
        // These guards nest: when the inner one closes, the outer one still shows device values.
        // While any guard is open, setValue and setValues make nothing pending.
        TestPage::ShowingDeviceValues showing(&page);
        {
            TestPage::ShowingDeviceValues nested(&page);
            QVERIFY(page.isShowingDeviceValues());
        }
        QVERIFY(page.isShowingDeviceValues());
        page.setValue(110, 70);
        page.setValues({qMakePair(quint16(111), qint32(70))});
    }
    QVERIFY(!page.isShowingDeviceValues());
    QCOMPARE(sim.device->data()->pendingEntryCount(), 0);
    // Once the last guard is closed, the same setValue makes one entry pending.
    page.setValue(110, 70);
    QCOMPARE(sim.device->data()->pendingEntryCount(), 1);
}

void tst_ZVDeviceView::setValuesHandsOneChangePerId()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(startLoaded(sim));
    TestPage page(sim.device);
    // The same id appears twice: the last value, 5, is the one kept, and it counts as one pending
    // entry. The original and default stay at the read value 50.
    page.setValues({qMakePair(quint16(120), qint32(1)), qMakePair(quint16(120), qint32(5))});
    qint32 current = 0, original = 0;
    page.getValue(120, current, original);
    QCOMPARE(current, 5);
    QCOMPARE(original, 50);
    QCOMPARE(sim.device->data()->pendingEntryCount(), 1);
    QCOMPARE(page.getDefaultValue(120), 50);
}

void tst_ZVDeviceView::onlineContentAnswerNo()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    QVERIFY(sim.device->initialize());
    TestPage page(sim.device);
    // A value of -1 means the prompt never ran. Inside the prompt the code waits 350 ms for a
    // poll, and 0 means the keep-alive was paused while asking.
    int pollsWhileAsking = -1;
    QSignalSpy polled(sim.device.data(), &PollingTestDevice::polled);
    m_prompts->whilePrompting = [&] {
        const int before = polled.count();
        pollsWhileAsking = QTest::qWaitFor([&] { return polled.count() != before; }, 350) ? 1 : 0;
    };
    m_prompts->answer = false;
    sim.unit.clearRequests();
    const DKNetDataDescriptor firmware = DKNetDataDescriptor::commonData(
            3, dkn::TyrlinPlus, dkn::Firmware, QStringLiteral("FBL 4.2.4"), QString(), 0,
            QDateTime(), QDateTime());
    page.dknetOnlineContentReady(firmware, QByteArray("image"));
    QCOMPARE(m_prompts->asked.size(), 1);
    QCOMPARE(m_prompts->asked.at(0).severity, ZVDevicePrompts::Question);
    QCOMPARE(m_prompts->asked.at(0).title, QStringLiteral("Update Confirmation"));
    QCOMPARE(m_prompts->asked.at(0).text,
             QStringLiteral("Are you sure you want to update this device with the firmware "
                            "\"FBL 4.2.4\"?"));
    // The "no" answer still had to go through exactly one Question prompt, with the firmware name
    // in its text.
    QCOMPARE(pollsWhileAsking, 0);
    // Pinging is on again.
    QVERIFY(polled.wait(1000));
}

void tst_ZVDeviceView::onlineContentOtherThanFirmware()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    QVERIFY(sim.device->initialize());
    TestPage page(sim.device);
    QSignalSpy polled(sim.device.data(), &PollingTestDevice::polled);
    // PDF content is not firmware, so no question is asked and polling simply keeps running.
    page.dknetOnlineContentReady(item(dkn::PDFDocument), QByteArray("%PDF-1.4"));
    QVERIFY(m_prompts->asked.isEmpty());
    QVERIFY(polled.wait(1000));
}

void tst_ZVDeviceView::noFileChosenLeavesTheDevice()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(sim.start());
    TestPage main(sim.device);
    sim.device->setMainView(&main);
    QVERIFY(sim.device->initialize());
    int pollsWhileChoosing = -1;
    QSignalSpy polled(sim.device.data(), &PollingTestDevice::polled);
    // No fileName is scripted, so the file dialog comes back with nothing chosen.
    m_prompts->whilePrompting = [&] {
        const int before = polled.count();
        pollsWhileChoosing = QTest::qWaitFor([&] { return polled.count() != before; }, 350) ? 1 : 0;
    };
    sim.unit.clearRequests();
    main.updateFromFile();
    QCOMPARE(m_prompts->fileDialogs.size(), 1);
    QCOMPARE(m_prompts->fileDialogs.at(0).title, QStringLiteral("Open update file..."));
    QCOMPARE(m_prompts->fileDialogs.at(0).text, QStringLiteral("firmware update files (*.upd)"));
    QCOMPARE(pollsWhileChoosing, 0);
    // With no file chosen, the device stays on its main view and pinging resumes.
    QCOMPARE(sim.device->currentWidget(), &main);
    QVERIFY(polled.wait(1000));
}

// Only a PDF-typed item whose file lies under offlineContent, in either letter case, and whose
// contents are PDF is opened. Another content type, another folder, a path leaving through .., or
// contents that are not PDF are all refused.
void tst_ZVDeviceView::cachedDocument_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("opened");
    const QByteArray pdf("%PDF-1.4 manual");
    QTest::newRow("pdf in the cache") << int(dkn::PDFDocument) << "offlineContent" << pdf << true;
    QTest::newRow("pdf in the compact cache")
            << int(dkn::PDFDocument) << "OfflineContent" << pdf << true;
    QTest::newRow("firmware in the cache")
            << int(dkn::Firmware) << "offlineContent" << pdf << false;
    QTest::newRow("outside the cache") << int(dkn::PDFDocument) << "elsewhere" << pdf << false;
    QTest::newRow("out through ..")
            << int(dkn::PDFDocument) << "offlineContent/../elsewhere" << pdf << false;
    QTest::newRow("not a pdf") << int(dkn::PDFDocument) << "offlineContent"
                               << QByteArray("#!/bin/sh\n") << false;
}

void tst_ZVDeviceView::cachedDocument()
{
    QFETCH(int, type);
    QFETCH(QString, folder);
    QFETCH(QByteArray, contents);
    QFETCH(bool, opened);
    TestDriver driver;
    PollingTestDevice device(&driver, SYSPort());
    TestPage page(&device);
    UrlRecorder recorder;
    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // offlineContent always exists, so the .. row's path runs through a folder that is really
    // there.
    QDir().mkpath(dataLocation + QStringLiteral("/offlineContent"));
    const QString path = dataLocation + '/' + folder + QStringLiteral("/manual 1.pdf");
    QVERIFY(writeFile(path, contents));

    page.dknetCachedContentReady(item(dkn::ContentType(type), QStringLiteral("manual 1.pdf")),
                                 path);
    if (opened) {
        QCOMPARE(recorder.opened.size(), 1);
        // The opened URL carries the canonical file path, so .. and links are already resolved.
        // The second comparison checks that the URL converts back to that same path.
        QCOMPARE(recorder.opened.at(0), QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
        QCOMPARE(recorder.opened.at(0).toLocalFile(), QFileInfo(path).canonicalFilePath());
    } else {
        QVERIFY(recorder.opened.isEmpty());
    }
}

void tst_ZVDeviceView::restorePointRefusedWhilePending()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(startLoaded(sim));
    TestPage page(sim.device);
    QTemporaryDir folder;
    page.setValue(110, 70);
    // A pending change blocks the restore point. One failure is reported and no file is written to
    // the folder.
    page.createRestorePoint(folder.path(), RestorePoint::TyrlinPlus_FBL);
    QCOMPARE(m_prompts->failures.size(), 1);
    QCOMPARE(m_prompts->failures.at(0).title, QStringLiteral("Create RestorePoint failed"));
    QCOMPARE(m_prompts->failures.at(0).text,
             QStringLiteral("Save or undo any pending changes before creating a RestorePoint."));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

void tst_ZVDeviceView::restorePointWritten()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(startLoaded(sim));
    TestPage page(sim.device);
    QTemporaryDir folder;
    // The "points" folder does not exist beforehand; loadAll finding one point there shows that it
    // was created.
    page.createRestorePoint(folder.path() + QStringLiteral("/points"),
                            RestorePoint::TyrlinPlus_FBL);
    QVERIFY(m_prompts->failures.isEmpty());
    const QList<RestorePoint> points
            = RestorePoint::loadAll(folder.path() + QStringLiteral("/points"));
    QCOMPARE(points.size(), 1);
    const RestorePoint &point = points.at(0);
    QCOMPARE(point.profile(), RestorePoint::TyrlinPlus_FBL);
    QCOMPARE(point.uniqueIdentifier(), sim.device->serialNumber());
    QCOMPARE(point.uniqueIdentifier(), QStringLiteral("1A2B3C4D-5E6F7081-92A3B404"));
    QCOMPARE(point.firmwareVersion(), QStringLiteral("4.2.3"));
    // The point holds all 16 read ids from 110 to 125 with their read values, for example 0 at 117
    // and 50 at 125.
    QCOMPARE(point.entries().size(), 16);
    QCOMPARE(point.entries().firstKey(), quint16(110));
    QCOMPARE(point.entries().value(117), 0);
    QCOMPARE(point.entries().value(125), 50);

    // A folder that cannot be made is reported.
    QVERIFY(writeFile(folder.path() + QStringLiteral("/file"), "x"));
    page.createRestorePoint(folder.path() + QStringLiteral("/file/sub"),
                            RestorePoint::TyrlinPlus_FBL);
    // The count was zero before this call, so this single failure is the one for the folder.
    QCOMPARE(m_prompts->failures.size(), 1);
    QCOMPARE(m_prompts->failures.at(0).text,
             QStringLiteral("The RestorePoint could not be created."));
}

// A warning is expected when either the serial number or the firmware differs from the unit.
void tst_ZVDeviceView::loadRestorePointAsks_data()
{
    QTest::addColumn<bool>("sameSerial");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("warned");
    QTest::newRow("same unit and firmware") << true << "4.2.3" << false;
    QTest::newRow("same unit, other firmware") << true << "4.2.2" << true;
    QTest::newRow("another unit") << false << "4.2.3" << true;
}

void tst_ZVDeviceView::loadRestorePointAsks()
{
    QFETCH(bool, sameSerial);
    QFETCH(QString, firmware);
    QFETCH(bool, warned);
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(startLoaded(sim));
    TestPage page(sim.device);
    RestorePoint point(RestorePoint::TyrlinPlus_FBL,
                       sameSerial ? sim.device->serialNumber()
                                  : QStringLiteral("00000000-00000000-00000001"),
                       firmware);
    point.addEntry(110, 60);
    point.addEntry(111, 61);

    // The answer is "no": one question is asked and nothing becomes pending.
    m_prompts->answer = false;
    page.loadRestorePoint(point);
    QCOMPARE(m_prompts->asked.size(), 1);
    const ScriptedPrompts::Prompt asked = m_prompts->asked.at(0);
    QCOMPARE(asked.title, QStringLiteral("Load RestorePoint data"));
    const QString question
            = QStringLiteral("Are you sure you want to load 2 settings from this RestorePoint?");
    QCOMPARE(asked.severity, warned ? ZVDevicePrompts::Critical : ZVDevicePrompts::Question);
    QCOMPARE(asked.text,
             warned ? question
                             + QStringLiteral("\n\nWarning: The settings are from a different "
                                              "firmware version or even another device!")
                    : question);
    QCOMPARE(sim.device->data()->pendingEntryCount(), 0);

    // The answer is "yes": both entries become pending, and 111 takes the point's value 61.
    m_prompts->answer = true;
    page.loadRestorePoint(point);
    QCOMPARE(sim.device->data()->pendingEntryCount(), 2);
    QCOMPARE(sim.device->data()->entryById(111).value(), 61);

    // An invalid restore point asks nothing.
    page.loadRestorePoint(RestorePoint());
    // The asked count stays at 2, so the invalid point raised no prompt.
    QCOMPARE(m_prompts->asked.size(), 2);
}

void tst_ZVDeviceView::loadRestorePointSkipsWhatTheUnitRefuses()
{
    SimulatedDevice sim(QStringLiteral("gen4"));
    QVERIFY(startLoaded(sim));
    TestPage page(sim.device);
    RestorePoint point(RestorePoint::TyrlinPlus_FBL, sim.device->serialNumber(), "4.2.3");
    point.addEntry(110, 60);   // applied
    point.addEntry(111, 101);  // above the maximum 100
    point.addEntry(117, -101); // below the minimum -100
    point.addEntry(118, -100); // the minimum itself: applied
    point.addEntry(124, 100);  // the maximum itself: applied
    point.addEntry(200, 5);    // not read from the unit
    point.addEntry(9999, 1);   // not on the unit
    m_prompts->answer = true;
    page.loadRestorePoint(point);
    QCOMPARE(m_prompts->asked.size(), 1);
    QCOMPARE(m_prompts->asked.at(0).severity, ZVDevicePrompts::Question);
    // The question counts all 7 entries and names the 4 skipped ones: 111, 117, 200 and 9999. The
    // limits are inclusive, so -100 and 100 are accepted.
    QCOMPARE(m_prompts->asked.at(0).text,
             QStringLiteral("Are you sure you want to load 7 settings from this RestorePoint?\n\n"
                            "4 of them will be skipped: this device does not have them or does not "
                            "accept their values."));
    ZVData *data = sim.device->data();
    // Three pending entries, 110, 118 and 124, are the applied values that differ from what was
    // read. The refused ids 111 and 117 keep their read values 50 and 0.
    QCOMPARE(data->pendingEntryCount(), 3);
    QCOMPARE(data->entryById(110).value(), 60);
    QCOMPARE(data->entryById(111).value(), 50);
    QCOMPARE(data->entryById(117).value(), 0);
    QCOMPARE(data->entryById(118).value(), -100);
    QCOMPARE(data->entryById(124).value(), 100);
    QVERIFY(!data->entryById(200).isValid());
    // Nothing reported a missing id.
    QCOMPARE(sim.device->currentWidget(), nullptr);
}

SERIAL_TEST_MAIN(tst_ZVDeviceView)
#include "tst_zvdeviceview.moc"
