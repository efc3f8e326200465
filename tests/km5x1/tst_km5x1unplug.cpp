/*
 * Tests that a KM5x1 device survives the loss of its unit while one of its modal prompts is open.
 * init() installs a fresh ScriptedPrompts as the device prompt instance and builds a ProcessDriver
 * for KM5x1Driver. Each row scans one unit and waits for its page, then opens one prompt. Inside
 * that prompt a hook unplugs the unit or silences it through loseWhileWaiting. Afterwards the
 * device must still exist, be reported lost exactly once, then be freed along with its pages, with
 * no prompt asked after the loss. Two of the slots only call unitLostWhilePrompting, which then
 * reads their own data rows through QFETCH.
 */
#include <km5x1driver.h>
#include <processdriver.h>
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "simulatedunits.h"
#include "unplugging.h"

#include <devicepicture.h>
#include <dkn.h>
#include <dknetdatadescriptor.h>
#include <km5x1personalizeview.h>
#include <simfirmwareimage.h>

#include <restorepointlistprompts.h>
#include <restorepointlistwidget.h>
#include <zvdata.h>

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {

// The prompt a row opens. The switch in unitLostWhilePrompting turns each value into the click,
// signal or slot call that opens it.
enum class Prompt {
    UpdateFileDialog,
    FirmwareConfirmation,
    PictureFileDialog,
    PictureTooLarge,
    // The backup tab: creating a restore point while a change is pending, loading one.
    RestorePointRefused,
    RestorePointLoad,
    // The restore-point list's own menu and what it opens.
    ListMenu,
    ListImportDialog,
    ListDeleteConfirmation,
    ListExportDialog,
};

// Answers the restore-point list without modal loops: the menu's action of the given text.
class ScriptedListPrompts : public RestorePointListPrompts
{
public:
    // Records "menu" and runs the hook while the menu would be open. It then returns the first
    // action whose text equals menuChoice exactly, or nullptr when none matches.
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        asked << QStringLiteral("menu");
        whilePrompting();
        for (QAction *action : menu->actions()) {
            if (action->text() == menuChoice)
                return action;
        }
        return nullptr;
    }
    // Always accepts.
    bool confirm(QWidget *, const QString &, const QString &) override
    {
        asked << QStringLiteral("confirm");
        whilePrompting();
        return true;
    }
    // The save and open dialogs both return fileName, so an export and an import use the same
    // file.
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        asked << QStringLiteral("save");
        whilePrompting();
        return fileName;
    }
    QString openFileName(QWidget *, const QString &, const QString &) override
    {
        asked << QStringLiteral("open");
        whilePrompting();
        return fileName;
    }

    QString menuChoice;
    QString fileName;
    // By default the hook does nothing, so prompts answered before a row sets its own hook are
    // plain answers.
    std::function<void()> whilePrompting = [] {
    };
    // Kind of each prompt asked, in order; the row hooks read the last entry to act only at one
    // kind of prompt.
    QStringList asked;
};

// The page of the main view that holds the named widget.
ZVDeviceView *pageHolding(QWidget *mainView, const char *name)
{
    // Walks up from the named widget to the nearest ZVDeviceView among its ancestors. The result
    // is null when the view or the widget is missing, and it may be mainView itself.
    auto *widget = mainView ? mainView->findChild<QWidget *>(QLatin1String(name)) : nullptr;
    for (QWidget *page = widget; page; page = page->parentWidget()) {
        if (auto *view = qobject_cast<ZVDeviceView *>(page))
            return view;
    }
    return nullptr;
}

DKNetDataDescriptor firmwareItem()
{
    // The descriptor for the online firmware item that is handed to dknetOnlineContentReady
    // together with an FBL 4.2 update image.
    return DKNetDataDescriptor::commonData(
            11, dkn::KM5x1, dkn::Firmware, QStringLiteral("KM5x1 FBL 4.2.3"),
            QStringLiteral("km5x1-fbl423.bin"), 0, QDateTime(), QDateTime());
}

} // namespace

Q_DECLARE_METATYPE(Prompt)
Q_DECLARE_METATYPE(UnitLoss)

// A KM5x1 unit pulled, or fallen silent, while a prompt of its unsupported-firmware, recovery,
// personalisation or FBL 5.0 setup page is open: the device outlives the page's code after the
// prompt, is lost once, and then goes with its pages; nothing more is asked of the user about
// it. Run under the sanitizer, nothing freed is touched.
class tst_KM5x1Unplug : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unitLostWhilePrompting_data();
    void unitLostWhilePrompting();
    void setupPagePromptLost_data();
    void setupPagePromptLost();
    void fbl4xSetupPagePromptLost_data();
    void fbl4xSetupPagePromptLost();

private:
    // Opens the personalisation page over the device's page, as an easy-setup page holds and
    // opens it; it goes with the device's page.
    QWidget *openPersonalization(RotavisDevice *device);

    ScriptedPrompts *m_prompts = nullptr;
    SimulatedUnits m_units;
    std::unique_ptr<ProcessDriver> m_driver;
};

void tst_KM5x1Unplug::init()
{
    // A new ScriptedPrompts per row, so the answers, file names and failures of one row do not
    // carry into the next.
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
    m_driver = makeProcessDriver<KM5x1Driver>();
}

void tst_KM5x1Unplug::cleanup()
{
    // The driver and its devices are destroyed first, while the units still run and the scripted
    // prompts are still installed.
    m_driver.reset();
    m_units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

QWidget *tst_KM5x1Unplug::openPersonalization(RotavisDevice *device)
{
    // Works only when the device currently shows a ZVDeviceView.
    auto *mainView = qobject_cast<ZVDeviceView *>(device->currentWidget());
    if (!mainView)
        return nullptr;
    // The FBL 5.0 setup page opens it by its link.
    if (auto *link = mainView->findChild<QLabel *>(QStringLiteral("lblCustomizeDevice"))) {
        // Emitting the link's signal acts as a click. The page counts as opened only if the device
        // now shows a widget other than the main view.
        emit link->linkActivated(QStringLiteral("#customize"));
        QWidget *shown = device->currentWidget();
        return shown != mainView ? shown : nullptr;
    }
    // The page is parented to the main view, so it goes when that view goes. It is shown through
    // the view's overrideView slot, and counts as opened only if the device then shows it.
    auto *page = new KM5x1PersonalizeView(static_cast<ZVDevice *>(device), nullptr);
    page->setParent(mainView, Qt::Widget);
    QMetaObject::invokeMethod(mainView, "overrideView", Qt::DirectConnection,
                              Q_ARG(ZVDeviceView *, page));
    return device->currentWidget() == page ? page : nullptr;
}

namespace {

struct Row
{
    const char *name;
    const char *kind;
    const char *deviceClass;
    Prompt prompt;
    // Whether the device's keep-alive runs while the prompt is open.
    bool keepAliveRuns;
};

// Each row with the unit pulled and with the unit fallen silent.
void addRows(std::initializer_list<Row> rows)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<Prompt>("prompt");
    QTest::addColumn<bool>("keepAliveRuns");
    QTest::addColumn<UnitLoss>("loss");
    for (const Row &row : rows) {
        QTest::addRow("%s, unplugged", row.name) << row.kind << row.deviceClass << row.prompt
                                                 << row.keepAliveRuns << UnitLoss::Unplugged;
        QTest::addRow("%s, falls silent", row.name) << row.kind << row.deviceClass << row.prompt
                                                    << row.keepAliveRuns << UnitLoss::FallsSilent;
    }
}

} // namespace

void tst_KM5x1Unplug::unitLostWhilePrompting_data()
{
    addRows({
            {"unsupported firmware, update file dialog", "km5x1-unsupported", "KM5x1Compatibility",
             Prompt::UpdateFileDialog, false},
            {"unsupported firmware, firmware confirmation", "km5x1-unsupported",
             "KM5x1Compatibility", Prompt::FirmwareConfirmation, false},
            {"recovery, update file dialog", "km5x1-recovery", "KM5x1Recovery",
             Prompt::UpdateFileDialog, false},
            {"recovery, firmware confirmation", "km5x1-recovery", "KM5x1Recovery",
             Prompt::FirmwareConfirmation, false},
            {"personalisation, picture file dialog", "km5x1-fbl42", "KM5x1_FBL_v42",
             Prompt::PictureFileDialog, true},
            {"personalisation, picture too large", "km5x1-fbl42", "KM5x1_FBL_v42",
             Prompt::PictureTooLarge, true},
    });
}

void tst_KM5x1Unplug::setupPagePromptLost_data()
{
    addRows({
            {"update file dialog", "km5x1-fbl50", "KM5x1FBLv50", Prompt::UpdateFileDialog, false},
            {"firmware confirmation", "km5x1-fbl50", "KM5x1FBLv50", Prompt::FirmwareConfirmation,
             false},
            {"personalisation picture file dialog", "km5x1-fbl50", "KM5x1FBLv50",
             Prompt::PictureFileDialog, true},
            {"personalisation picture too large", "km5x1-fbl50", "KM5x1FBLv50",
             Prompt::PictureTooLarge, true},
            {"restore point refused while a change is pending", "km5x1-fbl50", "KM5x1FBLv50",
             Prompt::RestorePointRefused, false},
            {"restore point load confirmation", "km5x1-fbl50", "KM5x1FBLv50",
             Prompt::RestorePointLoad, false},
            {"restore point list menu", "km5x1-fbl50", "KM5x1FBLv50", Prompt::ListMenu, true},
            {"restore point import file dialog", "km5x1-fbl50", "KM5x1FBLv50",
             Prompt::ListImportDialog, true},
            {"restore point delete confirmation", "km5x1-fbl50", "KM5x1FBLv50",
             Prompt::ListDeleteConfirmation, true},
            {"restore point export file dialog", "km5x1-fbl50", "KM5x1FBLv50",
             Prompt::ListExportDialog, true},
    });
}

// The FBL 5.0 setup page's prompts, a CTest entry of their own.
void tst_KM5x1Unplug::setupPagePromptLost()
{
    unitLostWhilePrompting();
}

void tst_KM5x1Unplug::fbl4xSetupPagePromptLost_data()
{
    addRows({
            {"4.2 update file dialog", "km5x1-fbl42", "KM5x1_FBL_v42",
             Prompt::UpdateFileDialog, false},
            {"4.2 firmware confirmation", "km5x1-fbl42", "KM5x1_FBL_v42",
             Prompt::FirmwareConfirmation, false},
            {"4.2 restore point refused while a change is pending", "km5x1-fbl42",
             "KM5x1_FBL_v42", Prompt::RestorePointRefused, false},
            {"4.2 restore point load confirmation", "km5x1-fbl42", "KM5x1_FBL_v42",
             Prompt::RestorePointLoad, false},
            {"4.1 update file dialog", "km5x1-fbl41", "KM5x1_FBL_v4",
             Prompt::UpdateFileDialog, false},
            {"4.1 restore point load confirmation", "km5x1-fbl41", "KM5x1_FBL_v4",
             Prompt::RestorePointLoad, false},
            {"4.1 personalisation picture file dialog", "km5x1-fbl41", "KM5x1_FBL_v4",
             Prompt::PictureFileDialog, true},
    });
}

// The FBL 4.1 and 4.2 setup pages' prompts, a CTest entry of their own.
void tst_KM5x1Unplug::fbl4xSetupPagePromptLost()
{
    unitLostWhilePrompting();
}

void tst_KM5x1Unplug::unitLostWhilePrompting()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    QFETCH(Prompt, prompt);
    QFETCH(bool, keepAliveRuns);
    QFETCH(UnitLoss, loss);
    // The unit is started here from its kind's name.
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    QVERIFY(m_driver->scan());
    QCOMPARE(m_driver->devices().size(), 1);
    RotavisDevice *found = m_driver->devices().first();
    QCOMPARE(found->metaObject()->className(), qPrintable(deviceClass));
    // The FBL 4.x and 5.0 units' prompts are their setup pages', shown once the first read
    // is done.
    const bool setupPage = kind.startsWith(QLatin1String("km5x1-fbl"));
    // Personalisation also needs a Ready device, even outside a setup page.
    if (prompt == Prompt::PictureFileDialog || prompt == Prompt::PictureTooLarge || setupPage)
        QTRY_COMPARE_WITH_TIMEOUT(found->currentState(), RotavisDevice::Ready, 15000);
    if (setupPage) {
        QTRY_VERIFY_WITH_TIMEOUT(
                pageHolding(found->currentWidget(), "btnUpdateFirmwareUpdateFromFile"), 15000);
    }
    // QPointer turns null when its object is freed; the checks at the end rely on this for the
    // device, page and main view.
    const QPointer<RotavisDevice> device(found);
    const QPointer<QWidget> mainView(found->currentWidget());
    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);

    bool ejectedInTime = false;
    bool lossDone = false;
    // Prompts that come after the loss ask the user about a unit that is gone.
    int promptsAfterTheLoss = 0;
    // The first call performs the loss and records whether loseWhileWaiting reported the device
    // ejected in time. Any later call means a further prompt came after the loss and is only
    // counted.
    const auto loseOnce = [&] {
        if (lossDone) {
            ++promptsAfterTheLoss;
            return;
        }
        lossDone = true;
        ejectedInTime = loseWhileWaiting(*unit, loss, device.data(), keepAliveRuns);
    };
    m_prompts->whilePrompting = [&] {
        // The notice about a too large picture follows its file dialog.
        if (prompt == Prompt::PictureTooLarge && m_prompts->failures.isEmpty())
            return;
        loseOnce();
    };
    // Confirmations are accepted, so the flow goes on past each question.
    m_prompts->answer = true;
    QPointer<QWidget> page = mainView;
    // On a setup page the prompts come from the inner page holding the update button, not from the
    // main view.
    if (setupPage)
        page = pageHolding(mainView, "btnUpdateFirmwareUpdateFromFile");
    // Only some pages have the restore-point list. Without it the scripted list prompts are
    // deleted and listPrompts is null; only the list rows use it.
    auto *list = page->findChild<RestorePointListWidget *>(QStringLiteral("restorePointList"));
    auto *listPrompts = new ScriptedListPrompts;
    if (list) {
        list->setPrompts(listPrompts);
        listPrompts->fileName = m_units.filePath(QStringLiteral("backup.rsp"));
    } else {
        delete listPrompts;
        listPrompts = nullptr;
    }
    // A restore point in the list, for its menu to act on.
    const auto listOneRestorePoint = [&] {
        page->findChild<QAbstractButton *>(QStringLiteral("btnBackupRestoreCreateRestorepoint"))
                ->click();
        QVERIFY(list->findChild<QTableView *>()->model()->rowCount() > 0);
        // Laid out on its tab, so that the menu finds the row under the mouse.
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->isAncestorOf(list))
                tabs->setCurrentIndex(tab);
        }
        mainView->window()->resize(1200, 800);
        mainView->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainView->window()));
    };
    const auto openListMenu = [&](const QString &choice) {
        listPrompts->menuChoice = choice;
        auto *table = list->findChild<QTableView *>();
        // An invalid rect, as for a row not laid out, falls back to the point (1, 1).
        const QRect firstRow = table->visualRect(table->model()->index(0, 0));
        // Emitting the table's signal runs the list's menu handler, which asks execMenu.
        emit table->customContextMenuRequested(firstRow.isValid() ? firstRow.center()
                                                                  : QPoint(1, 1));
    };

    switch (prompt) {
    case Prompt::UpdateFileDialog:
        // A KM5x1 FBL 4.2 update file is written first, so that the dialog returns a real file
        // when the button asks for it.
        m_prompts->fileName = m_units.filePath(QStringLiteral("fbl42.upd"));
        QVERIFY(writeUpdateFile(m_prompts->fileName, QStringLiteral("km5x1-fbl42")));
        page->findChild<QAbstractButton *>(QStringLiteral("btnUpdateFirmwareUpdateFromFile"))
                ->click();
        break;
    case Prompt::FirmwareConfirmation:
        // Calls the page's slot as if an online download had finished, which leads to the firmware
        // confirmation.
        QVERIFY(QMetaObject::invokeMethod(
                page, "dknetOnlineContentReady", Q_ARG(DKNetDataDescriptor, firmwareItem()),
                Q_ARG(QByteArray, SimFirmwareImage::updateImage(QStringLiteral("km5x1-fbl42")))));
        break;
    case Prompt::PictureFileDialog:
    case Prompt::PictureTooLarge: {
        page = openPersonalization(found);
        QVERIFY(page);
        m_prompts->fileName = m_units.filePath(QStringLiteral("picture.png"));
        if (prompt == Prompt::PictureFileDialog) {
            // A valid 8 by 8 picture, so the dialog's file is accepted.
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(m_prompts->fileName));
        } else {
            QFile file(m_prompts->fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is made one byte larger than MaximumCustomImageBytes, so the too-large
            // notice follows the dialog.
            QVERIFY(file.resize(DevicePicture::MaximumCustomImageBytes + 1));
        }
        page->findChild<QAbstractButton *>(QStringLiteral("btnImageLoadFromFile"))->click();
        break;
    }
    case Prompt::RestorePointRefused: {
        auto *data = found->findChild<ZVData *>();
        QVERIFY(data);
        // A setting of the generation: the FBL 5.0 one, or the FBL 4.x swash frequency.
        const quint16 id = data->entryById(1000).isValid() ? 1000 : 110;
        const ZVDataEntry entry = data->entryById(id);
        QVERIFY(entry.isValid());
        QVERIFY(data->setValue(id, entry.value() == entry.min() ? entry.max() : entry.min()));
        page->findChild<QAbstractButton *>(QStringLiteral("btnBackupRestoreCreateRestorepoint"))
                ->click();
        QCOMPARE(m_prompts->failures.size(), 1);
        break;
    }
    case Prompt::RestorePointLoad: {
        QVERIFY(list);
        auto *data = found->findChild<ZVData *>();
        QVERIFY(data);
        // A restore point matching the list's profile, identifier and firmware, with entry 1000
        // changed. Selecting it must ask exactly one question, during which the unit is lost.
        RestorePoint restorePoint(list->profile(), list->uniqueIdentifier(),
                                  list->firmwareVersion());
        const ZVDataEntry entry = data->entryById(1000);
        restorePoint.addEntry(1000, entry.value() == entry.min() ? entry.max() : entry.min());
        emit list->restorePointSelected(restorePoint);
        QCOMPARE(m_prompts->asked.size(), 1);
        break;
    }
    case Prompt::ListMenu:
        // Import chosen from the menu: no file dialog may follow once the unit is gone.
        QVERIFY(list);
        listPrompts->whilePrompting = loseOnce;
        openListMenu(QStringLiteral("Import RestorePoint from file..."));
        break;
    case Prompt::ListImportDialog:
        QVERIFY(list);
        // The loss waits for the open-file dialog, not the menu before it.
        listPrompts->whilePrompting = [&] {
            if (listPrompts->asked.last() == QLatin1String("open"))
                loseOnce();
        };
        {
            // A backup file is exported beforehand, so the import has a file to read.
            RestorePoint backup(list->profile(), list->uniqueIdentifier(),
                                list->firmwareVersion());
            backup.addEntry(1000, 1);
            QVERIFY(backup.exportToFile(listPrompts->fileName));
        }
        openListMenu(QStringLiteral("Import RestorePoint from file..."));
        break;
    case Prompt::ListDeleteConfirmation:
        QVERIFY(list);
        // The delete and export rows first create a restore point, so the menu acts on a row.
        listOneRestorePoint();
        listPrompts->whilePrompting = [&] {
            if (listPrompts->asked.last() == QLatin1String("confirm"))
                loseOnce();
        };
        openListMenu(QStringLiteral("Delete RestorePoint"));
        break;
    case Prompt::ListExportDialog:
        QVERIFY(list);
        listOneRestorePoint();
        listPrompts->whilePrompting = [&] {
            if (listPrompts->asked.last() == QLatin1String("save"))
                loseOnce();
        };
        openListMenu(QStringLiteral("Export RestorePoint to file..."));
        break;
    }
    // The hook must have run, the loss must have been seen in time, and the device must still
    // exist when the prompt returns.
    QVERIFY(lossDone);
    QVERIFY(ejectedInTime);
    QVERIFY2(device, "freed while its page's prompt ran");
    // No prompt may ask about the unit after it is gone.
    QCOMPARE(promptsAfterTheLoss, 0);

    // Lost once, at the latest by the keep-alive that follows; then freed with its pages.
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    // The device, the page the prompt came from and the main view must all be freed.
    QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), 10000);
    QTRY_VERIFY(page.isNull());
    QTRY_VERIFY(mainView.isNull());
    // Waiting for the pages to go must not have added a second loss.
    QCOMPARE(lost.count(), 1);
    QVERIFY(m_driver->devices().isEmpty());
}

SERIAL_TEST_MAIN(tst_KM5x1Unplug)
#include "tst_km5x1unplug.moc"
