/*
 * Checks that a family's unit, pulled or fallen silent while one of its pages shows a prompt, is
 * lost once and then freed with its pages, with no further prompt about it. Scripted prompt
 * objects stand in for the modal dialogs: each prompt calls a whilePrompting hook, in which the
 * test makes the unit go, and then returns its scripted answer. Each row starts one simulated
 * unit, scans it into a single device, opens the prompt the row names and then follows the device,
 * its main view and the prompting page through guarded pointers. The three test slots share one
 * body and differ only in the rows their data functions take from the family.
 */
#include "familyunplug.h"
#include "scriptedprompts.h"
#include "serialtestmain.h"
#include "simulatedunits.h"
#include "unplugging.h"

#include <devicepicture.h>
#include <dkn.h>
#include <dknetdatadescriptor.h>
#include <simfirmwareimage.h>

#include <restorepointlistprompts.h>
#include <restorepointlistwidget.h>
#include <zvdata.h>
#include <zvdevice.h>
#include <zvdeviceview.h>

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

using Prompt = UnplugPrompt;

// Answers the restore-point list without modal loops: the menu's action of the given text.
class ScriptedListPrompts : public RestorePointListPrompts
{
public:
    // Every prompt first records its kind in asked, so a hook can tell which prompt it runs in,
    // then calls whilePrompting before it answers.
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        asked << QStringLiteral("menu");
        whilePrompting();
        // Matches the exact visible text; with no match the menu is answered as if dismissed, by a
        // null action.
        for (QAction *action : menu->actions()) {
            if (action->text() == menuChoice)
                return action;
        }
        return nullptr;
    }
    bool confirm(QWidget *, const QString &, const QString &) override
    {
        asked << QStringLiteral("confirm");
        whilePrompting();
        return true;
    }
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
    // Does nothing by default, so a prompt that no row scripts only records itself and answers.
    std::function<void()> whilePrompting = [] {
    };
    QStringList asked;
};

// The page of the main view that holds the named widget.
ZVDeviceView *pageHolding(QWidget *mainView, const char *name)
{
    // Walks up from the named widget to its nearest ZVDeviceView ancestor; a null main view, an
    // absent widget or no such ancestor all give null.
    auto *widget = mainView ? mainView->findChild<QWidget *>(QLatin1String(name)) : nullptr;
    for (QWidget *page = widget; page; page = page->parentWidget()) {
        if (auto *view = qobject_cast<ZVDeviceView *>(page))
            return view;
    }
    return nullptr;
}

DKNetDataDescriptor firmwareItem()
{
    const FamilyUnplug &family = familyUnplug();
    // Describes online firmware content for the family's device type, title and file name, as
    // passed to the page's content slot in the FirmwareConfirmation row.
    return DKNetDataDescriptor::commonData(11, dkn::DeviceType(family.contentDeviceType),
                                           dkn::Firmware, family.contentTitle,
                                           family.contentFileName, 0, QDateTime(), QDateTime());
}

} // namespace

Q_DECLARE_METATYPE(Prompt)
Q_DECLARE_METATYPE(UnitLoss)

// A family's unit pulled, or fallen silent, while a prompt of its unsupported-firmware, recovery,
// personalisation or setup page is open: the device outlives the page's code after the
// prompt, is lost once, and then goes with its pages; nothing more is asked of the user about
// it. Run under the sanitizer, nothing freed is touched.
class tst_FamilyUnplug : public QObject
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

void tst_FamilyUnplug::init()
{
    // A fresh prompt instance per row, so answers, file names and failures of one row do not carry
    // into the next.
    m_prompts = new ScriptedPrompts;
    ZVDevicePrompts::setInstance(m_prompts);
    m_driver = familyUnplug().makeDriver();
}

void tst_FamilyUnplug::cleanup()
{
    // The driver, and with it its devices, goes before the simulated units and before the prompt
    // instance is unset.
    m_driver.reset();
    m_units.clear();
    ZVDevicePrompts::setInstance(nullptr);
}

QWidget *tst_FamilyUnplug::openPersonalization(RotavisDevice *device)
{
    // Only a main view of type ZVDeviceView can host the page; any other current widget gives
    // null.
    auto *mainView = qobject_cast<ZVDeviceView *>(device->currentWidget());
    if (!mainView)
        return nullptr;
    // The FBL 5.0 setup page opens it by its link.
    if (auto *link = mainView->findChild<QLabel *>(QStringLiteral("lblCustomizeDevice"))) {
        emit link->linkActivated(QStringLiteral("#customize"));
        QWidget *shown = device->currentWidget();
        // Null when the link leaves the same view current, i.e. the page did not open.
        return shown != mainView ? shown : nullptr;
    }
    // The cast assumes the found device is a ZVDevice.
    ZVDeviceView *page = familyUnplug().makePersonalization(static_cast<ZVDevice *>(device));
    // Parented to the main view so that it is freed together with the device's page.
    page->setParent(mainView, Qt::Widget);
    QMetaObject::invokeMethod(mainView, "overrideView", Qt::DirectConnection,
                              Q_ARG(ZVDeviceView *, page));
    // Null when overrideView did not make the new page the current widget.
    return device->currentWidget() == page ? page : nullptr;
}

namespace {

using Row = FamilyUnplug::Row;

// Each row with the unit pulled and with the unit fallen silent.
void addRows(const QList<Row> &rows)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("deviceClass");
    QTest::addColumn<Prompt>("prompt");
    QTest::addColumn<bool>("keepAliveRuns");
    QTest::addColumn<UnitLoss>("loss");
    // With no rows the whole slot is skipped rather than failing.
    if (rows.isEmpty())
        QSKIP("The family has no such page yet.");
    // Each family row gives two data rows, e.g. a row named "x" gives "x, unplugged" and "x, falls
    // silent".
    for (const Row &row : rows) {
        QTest::addRow("%s, unplugged", row.name) << row.kind << row.deviceClass << row.prompt
                                                 << row.keepAliveRuns << UnitLoss::Unplugged;
        QTest::addRow("%s, falls silent", row.name) << row.kind << row.deviceClass << row.prompt
                                                    << row.keepAliveRuns << UnitLoss::FallsSilent;
    }
}

} // namespace

void tst_FamilyUnplug::unitLostWhilePrompting_data()
{
    addRows(familyUnplug().pageRows);
}

void tst_FamilyUnplug::setupPagePromptLost_data()
{
    addRows(familyUnplug().fbl50Rows);
}

// The FBL 5.0 setup page's prompts, a CTest entry of their own.
void tst_FamilyUnplug::setupPagePromptLost()
{
    // QFETCH reads the current row of this slot's own data function, so the shared body runs on
    // the FBL 5.0 rows.
    unitLostWhilePrompting();
}

void tst_FamilyUnplug::fbl4xSetupPagePromptLost_data()
{
    addRows(familyUnplug().fbl4xRows);
}

// The FBL 4.1 and 4.2 setup pages' prompts, a CTest entry of their own.
void tst_FamilyUnplug::fbl4xSetupPagePromptLost()
{
    unitLostWhilePrompting();
}

void tst_FamilyUnplug::unitLostWhilePrompting()
{
    QFETCH(QString, kind);
    QFETCH(QString, deviceClass);
    QFETCH(Prompt, prompt);
    QFETCH(bool, keepAliveRuns);
    QFETCH(UnitLoss, loss);
    SimulatedUnit *unit = m_units.start(kind);
    QVERIFY(unit);
    QVERIFY(m_driver->scan());
    QCOMPARE(m_driver->devices().size(), 1);
    RotavisDevice *found = m_driver->devices().first();
    QCOMPARE(found->metaObject()->className(), qPrintable(deviceClass));
    // The FBL 4.x and 5.0 units' prompts are their setup pages', shown once the first read
    // is done.
    const bool setupPage = familyUnplug().hasSetupPage(kind);
    const bool pictureRefused
            = prompt == Prompt::PictureTooLarge || prompt == Prompt::PictureNotAPicture;
    // Picture prompts and setup pages need the device's first read done before their page can act.
    if (prompt == Prompt::PictureFileDialog || pictureRefused || setupPage)
        QTRY_COMPARE_WITH_TIMEOUT(found->currentState(), RotavisDevice::Ready, 15000);
    if (setupPage) {
        QTRY_VERIFY_WITH_TIMEOUT(
                pageHolding(found->currentWidget(), "btnUpdateFirmwareUpdateFromFile"), 15000);
    }
    // Guarded pointers turn null when their objects are freed, which the checks at the end rely
    // on.
    const QPointer<RotavisDevice> device(found);
    const QPointer<QWidget> mainView(found->currentWidget());
    QSignalSpy lost(&m_driver->driver, &RotavisDriver::deviceLost);

    bool ejectedInTime = false;
    bool lossDone = false;
    // Prompts that come after the loss ask the user about a unit that is gone.
    int promptsAfterTheLoss = 0;
    // Only the first call makes the unit go; every later call means a prompt ran after the loss
    // and is counted.
    const auto loseOnce = [&] {
        if (lossDone) {
            ++promptsAfterTheLoss;
            return;
        }
        lossDone = true;
        // ejectedInTime keeps what loseWhileWaiting reports for this single loss.
        ejectedInTime = loseWhileWaiting(*unit, loss, device.data(), keepAliveRuns);
    };
    m_prompts->whilePrompting = [&] {
        // The notice refusing a picture follows its file dialog.
        if (pictureRefused && m_prompts->failures.isEmpty())
            return;
        loseOnce();
    };
    // Every confirmation is accepted, so each flow goes on past its prompt.
    m_prompts->answer = true;
    QPointer<QWidget> page = mainView;
    if (setupPage)
        page = pageHolding(mainView, "btnUpdateFirmwareUpdateFromFile");
    // Not every page has a restore-point list; without one the scripted list prompts are dropped
    // and the list rows fail at their QVERIFY(list).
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
        // Sized and shown so that the table has a real layout and its first row a valid rectangle.
        mainView->window()->resize(1200, 800);
        mainView->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainView->window()));
    };
    const auto openListMenu = [&](const QString &choice) {
        listPrompts->menuChoice = choice;
        auto *table = list->findChild<QTableView *>();
        const QRect firstRow = table->visualRect(table->model()->index(0, 0));
        // Falls back to a point near the corner when the first row has no valid rectangle.
        emit table->customContextMenuRequested(firstRow.isValid() ? firstRow.center()
                                                                  : QPoint(1, 1));
    };

    switch (prompt) {
    case Prompt::UpdateFileDialog:
        m_prompts->fileName = m_units.filePath(QStringLiteral("fbl42.upd"));
        // The update file must exist before the click, since the page reads the file the dialog
        // names.
        QVERIFY(writeUpdateFile(m_prompts->fileName, familyUnplug().firmwareImage));
        page->findChild<QAbstractButton *>(QStringLiteral("btnUpdateFirmwareUpdateFromFile"))
                ->click();
        break;
    case Prompt::FirmwareConfirmation:
        // Calls the page's slot as if online content had arrived; the check fails if the page has
        // no such slot.
        QVERIFY(QMetaObject::invokeMethod(
                page, "dknetOnlineContentReady", Q_ARG(DKNetDataDescriptor, firmwareItem()),
                Q_ARG(QByteArray, SimFirmwareImage::updateImage(familyUnplug().firmwareImage))));
        break;
    case Prompt::PictureFileDialog:
    case Prompt::PictureTooLarge:
    case Prompt::PictureNotAPicture: {
        // From here on the personalization page, not the main view, is the page whose freeing is
        // checked.
        page = openPersonalization(found);
        QVERIFY(page);
        m_prompts->fileName = m_units.filePath(QStringLiteral("picture.png"));
        if (prompt == Prompt::PictureFileDialog) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(m_prompts->fileName));
        } else {
            QFile file(m_prompts->fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (prompt == Prompt::PictureTooLarge)
                QVERIFY(file.resize(DevicePicture::MaximumCustomImageBytes + 1));
            else
                QVERIFY(file.write("no picture at all\n") > 0);
        }
        page->findChild<QAbstractButton *>(QStringLiteral("btnImageLoadFromFile"))->click();
        break;
    }
    case Prompt::RestorePointRefused: {
        auto *data = found->findChild<ZVData *>();
        QVERIFY(data);
        // A setting of the generation.
        quint16 id = 0;
        // Takes the first listed setting this unit's data knows, e.g. if the first id is unknown
        // the second is tried.
        for (const quint16 setting : familyUnplug().settingIds) {
            if (!id && data->entryById(setting).isValid())
                id = setting;
        }
        const ZVDataEntry entry = data->entryById(id);
        QVERIFY(entry.isValid());
        // Moves the value to the other end of its range, e.g. at its minimum it goes to its
        // maximum, so that it always changes.
        QVERIFY(data->setValue(id, entry.value() == entry.min() ? entry.max() : entry.min()));
        page->findChild<QAbstractButton *>(QStringLiteral("btnBackupRestoreCreateRestorepoint"))
                ->click();
        // Creating the restore point is refused, and exactly one failure notice is shown; the hook
        // makes the unit go in it.
        QCOMPARE(m_prompts->failures.size(), 1);
        break;
    }
    case Prompt::RestorePointLoad: {
        QVERIFY(list);
        auto *data = found->findChild<ZVData *>();
        QVERIFY(data);
        RestorePoint restorePoint(list->profile(), list->uniqueIdentifier(),
                                  list->firmwareVersion());
        const quint16 id = familyUnplug().restorePointId;
        const ZVDataEntry entry = data->entryById(id);
        // The entry differs from the unit's value, so loading it has something to write and asks
        // for confirmation.
        restorePoint.addEntry(id, entry.value() == entry.min() ? entry.max() : entry.min());
        emit list->restorePointSelected(restorePoint);
        // Exactly one prompt, the confirmation, must have run, and it is the one that made the
        // unit go.
        QCOMPARE(m_prompts->asked.size(), 1);
        break;
    }
    case Prompt::ListMenu:
        // Import chosen from the menu: no file dialog may follow once the unit is gone.
        QVERIFY(list);
        // The unit goes in the menu itself, so any file dialog after it runs the hook again and is
        // counted.
        listPrompts->whilePrompting = loseOnce;
        openListMenu(QStringLiteral("Import RestorePoint from file..."));
        break;
    case Prompt::ListImportDialog:
        QVERIFY(list);
        listPrompts->whilePrompting = [&] {
            if (listPrompts->asked.last() == QLatin1String("open"))
                loseOnce();
        };
        {
            RestorePoint backup(list->profile(), list->uniqueIdentifier(),
                                list->firmwareVersion());
            // Exported first so that the import dialog names a readable file of the same profile
            // and identity.
            backup.addEntry(familyUnplug().restorePointId, 1);
            QVERIFY(backup.exportToFile(listPrompts->fileName));
        }
        openListMenu(QStringLiteral("Import RestorePoint from file..."));
        break;
    case Prompt::ListDeleteConfirmation:
        QVERIFY(list);
        listOneRestorePoint();
        // The menu runs the hook too, but only the delete confirmation makes the unit go.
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
    // Each flow must have reached a prompt that made the unit go, and the device must still exist
    // right after it.
    QVERIFY(lossDone);
    QVERIFY(ejectedInTime);
    QVERIFY2(device, "freed while its page's prompt ran");
    QCOMPARE(promptsAfterTheLoss, 0);

    // Lost once, at the latest by the keep-alive that follows; then freed with its pages.
    QTRY_COMPARE_WITH_TIMEOUT(lost.count(), 1, 10000);
    // Device, page and main view are freed in turn, and none of this raises a second loss.
    QTRY_VERIFY_WITH_TIMEOUT(device.isNull(), 10000);
    QTRY_VERIFY(page.isNull());
    QTRY_VERIFY(mainView.isNull());
    QCOMPARE(lost.count(), 1);
    // The driver keeps no device once the unit is gone.
    QVERIFY(m_driver->devices().isEmpty());
}

// Generates the test's main function for this class.
SERIAL_TEST_MAIN(tst_FamilyUnplug)
#include "tst_familyunplug.moc"
