/*
 * Drives the restore-point list widget through its table, filter combo box and context menu
 * against a temporary folder of point files. ScriptedPrompts stands in for the menu, question and
 * file dialogs: it picks the entry or answer a test set beforehand and records what the widget
 * asked, so every action runs without a person. Before each test, init fills a fresh folder with
 * five points and one damaged file. showWidget then builds the widget, installs the prompts,
 * points it at that folder and shows it, so that rows have positions to click. cleanup destroys
 * the widget before its folder and wipes the default storage folder, which firstReloadIsQueued
 * fills.
 */
#include "restorepointlistprompts.h"
#include "restorepointlistwidget.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

const QString DeviceA = QStringLiteral("0A1B2C3D-4E5F6071-8293A4B5");
const QString DeviceB = QStringLiteral("11111111-22222222-33333333");
const QString Separator = QStringLiteral("-");

// Answers the list's menu, question and file dialogs from the test and
// records what the list asked.
class ScriptedPrompts : public RestorePointListPrompts
{
public:
    // Records each entry's text, with separators as "-", and the text of bold entries. It returns
    // the entry whose text equals menuChoice; with no match it returns nullptr, which the widget
    // must treat as a closed menu. whilePrompting runs after the entries are read, as if the menu
    // were still open.
    QAction *execMenu(QMenu *menu, const QPoint &) override
    {
        menuEntries.clear();
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            menuEntries << (action->isSeparator() ? Separator : action->text());
            if (action->font().bold())
                boldEntries << action->text();
            if (!action->isSeparator() && action->text() == menuChoice)
                chosen = action;
        }
        whilePrompting(QStringLiteral("menu"));
        return chosen;
    }

    // Records the question as "title|text" and returns the preset answer.
    bool confirm(QWidget *, const QString &title, const QString &text) override
    {
        questions << title + QLatin1Char('|') + text;
        whilePrompting(QStringLiteral("confirm"));
        return answer;
    }

    // Records the caption, filter and default suffix joined by "|" and returns the preset
    // fileName. An empty fileName plays a cancelled dialog, as the second export in
    // exportWritesChosenFile shows.
    QString saveFileName(QWidget *, const QString &caption, const QString &filter,
                         const QString &defaultSuffix) override
    {
        fileDialogs << QStringLiteral("save|") + caption + QLatin1Char('|') + filter
                        + QLatin1Char('|') + defaultSuffix;
        whilePrompting(QStringLiteral("save"));
        return fileName;
    }

    QString openFileName(QWidget *, const QString &caption, const QString &filter) override
    {
        fileDialogs << QStringLiteral("open|") + caption + QLatin1Char('|') + filter;
        whilePrompting(QStringLiteral("open"));
        return fileName;
    }

    // Text of the menu entry to choose; when it is left empty, no entry matches.
    QString menuChoice;
    bool answer = false;
    QString fileName;
    // Runs while the menu, question or file dialog of that name would be open.
    std::function<void(const QString &)> whilePrompting = [](const QString &) {
    };

    // Filled by execMenu and cleared at each new menu, so it holds only the last menu's entries;
    // boldEntries, questions and fileDialogs collect across the whole test.
    QStringList menuEntries;
    QStringList boldEntries;
    QStringList questions;
    QStringList fileDialogs;
};

// What the list serves, gone once told so.
class SwitchGuard : public RestorePointListGuard
{
public:
    // Reads the flag through the pointer on every call, so a test can end the service while a
    // prompt is open; the flag must outlive the guard.
    explicit SwitchGuard(const bool *gone)
        : m_gone(gone)
    { }
    bool stillServes() const override { return !*m_gone; }

private:
    const bool *m_gone;
};

// A catalogue held in memory: (context, source text) to translation.
class MapTranslator : public QTranslator
{
public:
    using Key = QPair<QByteArray, QByteArray>;

    explicit MapTranslator(const QHash<Key, QString> &texts)
        : m_texts(texts)
    { }

    // No file is loaded, so isEmpty is overridden to say that the catalogue holds texts.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // QHash::value returns a null QString for a missing pair, and QCoreApplication then keeps
        // the source text, which is why untranslated entries stay in English.
        return m_texts.value(Key(context, sourceText));
    }

private:
    QHash<Key, QString> m_texts;
};

// Also sets the creation time from seconds since the epoch, which decides the list's newest-first
// order.
RestorePoint makePoint(RestorePoint::Profile profile, const QString &device,
                       const QString &firmware, const QString &description, qint64 created)
{
    RestorePoint restorePoint(profile, device, firmware);
    restorePoint.setCreated(QDateTime::fromSecsSinceEpoch(created));
    restorePoint.setDescription(description);
    return restorePoint;
}

// Three points of one device and profile, one of another device, one of
// another profile and a damaged file. File names are not in time order.
void fillFolder(const QString &folder)
{
    // Creation times decide the order shown for TyrlinPlus_FBL: 1500900000 "Tail gain raised",
    // 1500000000 "Before maiden flight", 1450000000 "Other unit", 1400000000 "Factory settings".
    // "Receiver" belongs to KM5x0 and shows only under that profile.
    const QList<QPair<QString, RestorePoint>> files = {
            {QStringLiteral("1.rsp"),
             makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA, QStringLiteral("4.2.1"),
                       QStringLiteral("Before maiden flight"), 1500000000)},
            {QStringLiteral("2.rsp"),
             makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA, QStringLiteral("4.2.1"),
                       QStringLiteral("Tail gain raised"), 1500900000)},
            {QStringLiteral("3.rsp"),
             makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA, QStringLiteral("4.1.0"),
                       QStringLiteral("Factory settings"), 1400000000)},
            {QStringLiteral("4.rsp"),
             makePoint(RestorePoint::TyrlinPlus_FBL, DeviceB, QStringLiteral("4.2.1"),
                       QStringLiteral("Other unit"), 1450000000)},
            {QStringLiteral("5.rsp"),
             makePoint(RestorePoint::KM5x0, DeviceA, QStringLiteral("4.2.1"),
                       QStringLiteral("Receiver"), 1600000000)},
    };
    for (const auto &file : files) {
        RestorePoint restorePoint = file.second;
        // Every file gets entry 110 set to 5, which doubleClick reads back to show that the
        // selected point carries its entries.
        restorePoint.addEntry(110, 5);
        QVERIFY(restorePoint.writeToFile(folder, file.first));
    }
    // 6.rsp holds only a short text and must not appear as a row, so every listing test also
    // checks that a damaged file is skipped.
    QFile damaged(QDir(folder).filePath(QStringLiteral("6.rsp")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("RestorePoint");
}

// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty file compare alike.
QByteArray fileContents(const QString &filePath)
{
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_RestorePointListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAndDefaults();
    void firstReloadIsQueued();
    void listsFolderNewestFirst();
    void filterEntries_data();
    void filterEntries();
    void identifierNarrowsAtOnce();
    void doubleClick_data();
    void doubleClick();
    void menuOnRowLoads();
    void menuOnEmptyArea();
    void menuClosedDoesNothing();
    void deleteAsks_data();
    void deleteAsks();
    void exportWritesChosenFile();
    void saveDialogAddsSuffix();
    void importStoresCopies();
    void importRefusesDamagedFile();
    void answerAfterServingEndsIsDropped_data();
    void answerAfterServingEndsIsDropped();
    void reloadEntryPicksUpNewFiles();
    void hiddenColumns();
    void descriptionFillsTheWidth_data();
    void descriptionFillsTheWidth();
    void languageChangeResetsFilter();
    void screenshot();

private:
    // A widget on the folder of this test, shown so that its rows have
    // geometry.
    void showWidget(RestorePoint::Profile profile = RestorePoint::TyrlinPlus_FBL);
    QStringList shownDescriptions() const;
    QRect cellRect(const QString &description, int column) const;
    QStringList folderFiles() const;

    // Recreated in init and dropped in cleanup; the widget is reset first because it reads that
    // folder.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<RestorePointListWidget> m_widget;
    // Set by showWidget and valid only after it; m_table and m_filter are found by object name at
    // the same time.
    ScriptedPrompts *m_prompts = nullptr;
    QTableView *m_table = nullptr;
    QComboBox *m_filter = nullptr;
};

void tst_RestorePointListWidget::initTestCase()
{
    // Switches QStandardPaths to its test locations once for all tests, so the default storage
    // folder used and wiped here is kept apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_RestorePointListWidget::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    fillFolder(m_dir->path());
}

void tst_RestorePointListWidget::cleanup()
{
    m_widget.reset();
    m_dir.reset();
    // The default folder is removed after each test because firstReloadIsQueued writes points
    // there.
    QDir(RestorePointListWidget::defaultStoragePath()).removeRecursively();
}

void tst_RestorePointListWidget::showWidget(RestorePoint::Profile profile)
{
    m_widget.reset(new RestorePointListWidget);
    m_prompts = new ScriptedPrompts;
    // Prompts are installed before the profile and folder are set, so any menu or dialog from then
    // on goes to the script.
    m_widget->setPrompts(m_prompts);
    m_table = m_widget->findChild<QTableView *>(QStringLiteral("tblRestorePoints"));
    m_filter = m_widget->findChild<QComboBox *>(QStringLiteral("cmbFilter"));
    QVERIFY(m_table);
    QVERIFY(m_filter);

    m_widget->setProfile(profile);
    m_widget->setCustomStoragePath(m_dir->path());
    m_widget->resize(642, 300);
    m_widget->show();
    // The rows need a visible viewport for visualRect and for the mouse tests to hit them.
    QVERIFY(QTest::qWaitForWindowExposed(m_widget.data()));
}

QStringList tst_RestorePointListWidget::shownDescriptions() const
{
    QStringList descriptions;
    const QAbstractItemModel *model = m_table->model();
    for (int row = 0; row < model->rowCount(); ++row)
        descriptions << model->index(row, 4).data().toString();
    return descriptions;
}

QRect tst_RestorePointListWidget::cellRect(const QString &description, int column) const
{
    // indexOf gives -1 for an unknown description, which yields an invalid index and an empty
    // rectangle.
    const int row = shownDescriptions().indexOf(description);
    return m_table->visualRect(m_table->model()->index(row, column));
}

QStringList tst_RestorePointListWidget::folderFiles() const
{
    return QDir(m_dir->path()).entryList(QDir::Files, QDir::Name);
}

void tst_RestorePointListWidget::formAndDefaults()
{
    RestorePointListWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("RestorePointListWidget"));
    // A new widget starts on profile Tyrlin_FBL, with no hidden columns and the default storage
    // folder.
    QCOMPARE(widget.profile(), RestorePoint::Tyrlin_FBL);
    QCOMPARE(widget.hiddenColumns(), RestorePointListWidget::Columns());
    QCOMPARE(widget.storagePath(), RestorePointListWidget::defaultStoragePath());
    QVERIFY(widget.storagePath().endsWith(QLatin1String("/RestorePoints/")));

    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Show"));
    const auto *filter = widget.findChild<QComboBox *>(QStringLiteral("cmbFilter"));
    QStringList entries;
    for (int index = 0; index < filter->count(); ++index)
        entries << filter->itemText(index);
    QCOMPARE(entries,
             (QStringList{"all appropriate RestorePoints", "this device's RestorePoints",
                          "all appropriate RestorePoint with this firmware version",
                          "this device's RestorePoints with this firmware version"}));
    QCOMPARE(filter->currentIndex(), 0);

    const auto *table = widget.findChild<QTableView *>(QStringLiteral("tblRestorePoints"));
    // Sorting starts on the created column, newest first.
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(!table->verticalHeader()->isVisible());
    // With CustomContextMenu the table emits customContextMenuRequested, which the tests emit
    // directly to open the widget's own menu.
    QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(table->model()->headerData(4, Qt::Horizontal).toString(),
             QStringLiteral("Description"));
}

void tst_RestorePointListWidget::firstReloadIsQueued()
{
    const QString folder = RestorePointListWidget::defaultStoragePath();
    QVERIFY(QDir().mkpath(folder));
    RestorePoint tyrlin = makePoint(RestorePoint::Tyrlin_FBL, DeviceA, QStringLiteral("3.0"),
                                    QStringLiteral("profile 1"), 1500000000);
    // Both points go to the default folder, which a newly built widget reads.
    QVERIFY(tyrlin.writeToFile(folder, QString()));
    RestorePoint plus = makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA, QStringLiteral("4.2.1"),
                                  QStringLiteral("profile 3"), 1500000000);
    QVERIFY(plus.writeToFile(folder, QString()));

    RestorePointListWidget widget;
    const auto *table = widget.findChild<QTableView *>(QStringLiteral("tblRestorePoints"));
    // The first load is queued: right after construction the table is empty. Once the event loop
    // runs, the Tyrlin_FBL point appears and the TyrlinPlus_FBL one is filtered out.
    QCOMPARE(table->model()->rowCount(), 0);
    QTRY_COMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->index(0, 4).data().toString(), QStringLiteral("profile 1"));
}

void tst_RestorePointListWidget::listsFolderNewestFirst()
{
    showWidget();
    QCOMPARE(shownDescriptions(),
             (QStringList{"Tail gain raised", "Before maiden flight", "Other unit",
                          "Factory settings"}));
    QCOMPARE(m_table->model()->index(0, 1).data().toString(),
             QStringLiteral("Tyrlin Plus Helicopter"));
    QCOMPARE(m_table->model()->index(0, 2).data().toString(), DeviceA);
    QCOMPARE(m_table->model()->index(0, 3).data().toString(), QStringLiteral("4.2.1"));

    // Changing the profile or the folder refilters without waiting; a folder that does not exist
    // gives an empty list.
    m_widget->setProfile(RestorePoint::KM5x0);
    QCOMPARE(shownDescriptions(), QStringList{"Receiver"});

    m_widget->setCustomStoragePath(m_dir->filePath(QStringLiteral("missing")));
    QCOMPARE(shownDescriptions(), QStringList());
}

void tst_RestorePointListWidget::filterEntries_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("expected");
    // Entries 0 to 3 of the combo box mean all, this device, this firmware version, and both. With
    // DeviceA and 4.2.1, the device condition drops "Other unit" and the version condition drops
    // "Factory settings" (4.1.0).
    QTest::newRow("all") << 0
                         << QStringList{"Tail gain raised", "Before maiden flight", "Other unit",
                                        "Factory settings"};
    QTest::newRow("this device") << 1
                                 << QStringList{"Tail gain raised", "Before maiden flight",
                                                "Factory settings"};
    QTest::newRow("this firmware version")
            << 2 << QStringList{"Tail gain raised", "Before maiden flight", "Other unit"};
    QTest::newRow("this device and firmware version")
            << 3 << QStringList{"Tail gain raised", "Before maiden flight"};
}

void tst_RestorePointListWidget::filterEntries()
{
    QFETCH(int, entry);
    QFETCH(QStringList, expected);
    showWidget();
    m_widget->setUniqueIdentifier(DeviceA);
    m_widget->setFirmwareVersion(QStringLiteral("4.2.1"));
    m_filter->setCurrentIndex(entry);
    QCOMPARE(shownDescriptions(), expected);
}

void tst_RestorePointListWidget::identifierNarrowsAtOnce()
{
    showWidget();
    m_filter->setCurrentIndex(1);
    // With no identifier set yet, "this device" still shows all four points; setting DeviceB at
    // once narrows the list to its one point.
    QCOMPARE(shownDescriptions().size(), 4);
    m_widget->setUniqueIdentifier(DeviceB);
    QCOMPARE(shownDescriptions(), QStringList{"Other unit"});
}

void tst_RestorePointListWidget::doubleClick_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("selects");
    QTest::newRow("created") << 0 << true;
    QTest::newRow("profile") << 1 << true;
    QTest::newRow("device") << 2 << true;
    QTest::newRow("version") << 3 << true;
    QTest::newRow("description") << 4 << false;
}

void tst_RestorePointListWidget::doubleClick()
{
    QFETCH(int, column);
    QFETCH(bool, selects);
    showWidget();
    QSignalSpy selected(m_widget.data(), &RestorePointListWidget::restorePointSelected);

    const QRect rect = cellRect(QStringLiteral("Other unit"), column);
    // The first click selects the row so that the double-click acts on it.
    QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, rect.center());

    // Any column but the description emits restorePointSelected with the full point, entries
    // included, and opens no editor. The description column instead opens a line editor holding
    // the text.
    if (selects) {
        QCOMPARE(selected.count(), 1);
        const auto restorePoint = selected.first().first().value<RestorePoint>();
        QCOMPARE(restorePoint.uniqueIdentifier(), DeviceB);
        QCOMPARE(restorePoint.entries().value(110), 5);
        QVERIFY(!m_table->viewport()->findChild<QLineEdit *>());
    } else {
        QCOMPARE(selected.count(), 0);
        auto *editor = m_table->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->text(), QStringLiteral("Other unit"));
    }
}

void tst_RestorePointListWidget::menuOnRowLoads()
{
    showWidget();
    RestorePoint received;
    // The connection is queued, so the point arrives only once the event loop runs, which
    // QTRY_VERIFY provides after the menu returns.
    connect(
            m_widget.data(), &RestorePointListWidget::restorePointSelected, this,
            [&received](const RestorePoint &restorePoint) { received = restorePoint; },
            Qt::QueuedConnection);

    m_prompts->menuChoice = QStringLiteral("Load RestorePoint");
    const QPoint pos = cellRect(QStringLiteral("Factory settings"), 2).center();
    // A real context menu event on the viewport checks that the table's policy turns it into the
    // widget's menu, not only the bare signal.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_table->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(m_table->viewport(), &event);

    // A menu on a row has all eight entries, and only Load is bold.
    QCOMPARE(m_prompts->menuEntries,
             (QStringList{"Load RestorePoint", Separator, "Delete RestorePoint", Separator,
                          "Export RestorePoint to file...", "Import RestorePoint from file...",
                          Separator, "Reload RestorePoint list"}));
    QCOMPARE(m_prompts->boldEntries, QStringList{"Load RestorePoint"});
    QTRY_VERIFY(received.isValid());
    QCOMPARE(received.description(), QStringLiteral("Factory settings"));
    QCOMPARE(received.firmwareVersion(), QStringLiteral("4.1.0"));
}

void tst_RestorePointListWidget::menuOnEmptyArea()
{
    showWidget();
    // Five pixels above the bottom of the viewport lies below the four rows at this size, as the
    // check on indexAt confirms.
    const QPoint below(10, m_table->viewport()->height() - 5);
    QVERIFY(!m_table->indexAt(below).isValid());
    emit m_table->customContextMenuRequested(below);
    // Without a row, only Import and Reload are offered.
    QCOMPARE(m_prompts->menuEntries,
             (QStringList{"Import RestorePoint from file...", Separator,
                          "Reload RestorePoint list"}));
}

void tst_RestorePointListWidget::menuClosedDoesNothing()
{
    showWidget();
    QSignalSpy selected(m_widget.data(), &RestorePointListWidget::restorePointSelected);
    // menuChoice is empty, so no entry is chosen: the menu still lists its eight entries, but no
    // point, question or dialog follows.
    emit m_table->customContextMenuRequested(cellRect(QStringLiteral("Other unit"), 0).center());
    QCOMPARE(m_prompts->menuEntries.size(), 8);
    QCOMPARE(selected.count(), 0);
    QVERIFY(m_prompts->questions.isEmpty());
    QVERIFY(m_prompts->fileDialogs.isEmpty());
}

void tst_RestorePointListWidget::deleteAsks_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_RestorePointListWidget::deleteAsks()
{
    QFETCH(bool, answer);
    showWidget();
    m_prompts->menuChoice = QStringLiteral("Delete RestorePoint");
    m_prompts->answer = answer;
    emit m_table->customContextMenuRequested(cellRect(QStringLiteral("Other unit"), 3).center());

    // The question is asked whether the answer is yes or no. 4.rsp holds "Other unit", so only a
    // yes removes both the file and its row.
    QCOMPARE(m_prompts->questions,
             QStringList{"Confirmation|Are you sure you want to delete the selected "
                         "RestorePoint?"});
    QCOMPARE(QFileInfo::exists(m_dir->filePath(QStringLiteral("4.rsp"))), !answer);
    QCOMPARE(shownDescriptions().contains(QStringLiteral("Other unit")), !answer);
    QCOMPARE(shownDescriptions().size(), answer ? 3 : 4);
}

void tst_RestorePointListWidget::exportWritesChosenFile()
{
    showWidget();
    const QString ownFile = m_dir->filePath(QStringLiteral("2.rsp"));
    const QByteArray ownBytes = fileContents(ownFile);
    const QStringList before = shownDescriptions();

    QTemporaryDir target;
    m_prompts->menuChoice = QStringLiteral("Export RestorePoint to file...");
    m_prompts->fileName = target.filePath(QStringLiteral("backup.rsp"));
    emit m_table->customContextMenuRequested(
            cellRect(QStringLiteral("Tail gain raised"), 0).center());

    // The save dialog gets the rsp filter and suffix. The export must be a byte-for-byte copy of
    // 2.rsp, the file behind "Tail gain raised", and must leave that file and the list unchanged.
    QCOMPARE(m_prompts->fileDialogs,
             QStringList{"save|Export RestorePoint to file|RestorePoints (*.rsp)|rsp"});
    QCOMPARE(fileContents(m_prompts->fileName), ownBytes);
    QCOMPARE(fileContents(ownFile), ownBytes);
    QCOMPARE(shownDescriptions(), before);

    // An empty file name acts as a cancelled dialog: exporting another row then writes nothing, so
    // the target still holds one file.
    m_prompts->fileName.clear();
    emit m_table->customContextMenuRequested(cellRect(QStringLiteral("Other unit"), 0).center());
    QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), 1);
}

// A name typed without a suffix is saved as a restore-point file, which the
// list and the import filter then find.
void tst_RestorePointListWidget::saveDialogAddsSuffix()
{
    // The real prompts class opens a modal file dialog. This timer polls every 10 ms from inside
    // that dialog's event loop, then fills the dialog in and accepts it.
    QTemporaryDir target;
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&answer, &target] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopping at once keeps the timer from answering again after the dialog is gone.
        answer.stop();
        dialog->setDirectory(target.path());
        // Typed, not selectFile(): that leaves the name field alone once it has the focus,
        // which the shown dialog gets sooner or later.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("backup"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    answer.start(10);

    RestorePointListPrompts prompts;
    const QString fileName
            = prompts.saveFileName(nullptr, QStringLiteral("Export"),
                                   QStringLiteral("RestorePoints (*.rsp)"), QStringLiteral("rsp"));
    // The typed name had no suffix, so saveFileName must return it with ".rsp" added, in the
    // chosen folder.
    QCOMPARE(fileName, QDir(target.path()).filePath(QStringLiteral("backup.rsp")));
}

void tst_RestorePointListWidget::importStoresCopies()
{
    showWidget();
    QTemporaryDir source;
    RestorePoint outside = makePoint(RestorePoint::TyrlinPlus_FBL, DeviceB, QStringLiteral("5.0"),
                                     QStringLiteral("From a friend"), 1700000000);
    QVERIFY(outside.writeToFile(source.path(), QStringLiteral("friend.rsp")));
    const QStringList before = folderFiles();

    m_prompts->menuChoice = QStringLiteral("Import RestorePoint from file...");
    m_prompts->fileName = source.filePath(QStringLiteral("friend.rsp"));
    // Import is offered both from the empty area and from a row, and each choice stores a copy, so
    // the folder gains two files.
    emit m_table->customContextMenuRequested(QPoint(10, m_table->viewport()->height() - 5));
    emit m_table->customContextMenuRequested(cellRect(QStringLiteral("Other unit"), 0).center());

    QCOMPARE(m_prompts->fileDialogs.first(),
             QStringLiteral("open|Import RestorePoint from file|RestorePoints (*.rsp)"));
    QCOMPARE(folderFiles().size(), before.size() + 2);
    // Created at 1700000000, the copies are newer than every point in the folder and come first;
    // the source file stays where it was.
    QCOMPARE(shownDescriptions().mid(0, 2), (QStringList{"From a friend", "From a friend"}));
    QVERIFY(QFileInfo::exists(m_prompts->fileName));
}

void tst_RestorePointListWidget::answerAfterServingEndsIsDropped_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("goneDuring");
    QTest::newRow("load, during the menu") << "Load RestorePoint"
                                           << "menu";
    QTest::newRow("import, during the menu") << "Import RestorePoint from file..."
                                             << "menu";
    QTest::newRow("delete, during its question") << "Delete RestorePoint"
                                                 << "confirm";
    QTest::newRow("export, during its file dialog") << "Export RestorePoint to file..."
                                                    << "save";
    QTest::newRow("import, during its file dialog") << "Import RestorePoint from file..."
                                                    << "open";
}

// What the list serves (a device's page) goes while the list asks: the answer does nothing,
// and nothing more is asked.
void tst_RestorePointListWidget::answerAfterServingEndsIsDropped()
{
    QFETCH(QString, choice);
    QFETCH(QString, goneDuring);
    showWidget();
    bool gone = false;
    // The factory gives each prompt sequence a guard that reads the local flag, which
    // whilePrompting sets once the named prompt is open.
    m_widget->setPromptGuard([&gone] { return std::make_unique<SwitchGuard>(&gone); });
    QStringList asked;
    m_prompts->whilePrompting = [&](const QString &prompt) {
        asked << prompt;
        if (prompt == goneDuring)
            gone = true;
    };
    QTemporaryDir source;
    RestorePoint outside = makePoint(RestorePoint::TyrlinPlus_FBL, DeviceB, QStringLiteral("5.0"),
                                     QStringLiteral("From a friend"), 1700000000);
    QVERIFY(outside.writeToFile(source.path(), QStringLiteral("friend.rsp")));
    // Import needs an existing file; the other choices get a name that must not be created.
    m_prompts->fileName = choice.startsWith(QLatin1String("Import"))
            ? source.filePath(QStringLiteral("friend.rsp"))
            : source.filePath(QStringLiteral("exported.rsp"));
    // Answering yes means a delete would go ahead, so only the guard can stop it.
    m_prompts->answer = true;
    m_prompts->menuChoice = choice;
    QSignalSpy selected(m_widget.data(), &RestorePointListWidget::restorePointSelected);
    const QStringList before = folderFiles();

    emit m_table->customContextMenuRequested(cellRect(QStringLiteral("Other unit"), 0).center());
    // The last prompt asked is the one during which service ended, so nothing further was asked,
    // and no point, folder change or export followed.
    QCOMPARE(asked.last(), goneDuring);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(folderFiles(), before);
    QVERIFY(!QFileInfo::exists(source.filePath(QStringLiteral("exported.rsp"))));
}

void tst_RestorePointListWidget::importRefusesDamagedFile()
{
    showWidget();
    QTemporaryDir source;
    RestorePoint outside = makePoint(RestorePoint::TyrlinPlus_FBL, DeviceB, QStringLiteral("5.0"),
                                     QStringLiteral("From a friend"), 1700000000);
    const QString filePath = source.filePath(QStringLiteral("friend.rsp"));
    // exportToFile writes the file to be imported. Flipping the lowest bit of the byte 40 from the
    // end changes its content without changing its size.
    QVERIFY(outside.exportToFile(filePath));
    QByteArray bytes = fileContents(filePath);
    bytes[bytes.size() - 40] = char(bytes.at(bytes.size() - 40) ^ 0x01);
    QFile file(filePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const QStringList beforeFiles = folderFiles();
    const QStringList beforeRows = shownDescriptions();
    m_prompts->menuChoice = QStringLiteral("Import RestorePoint from file...");
    m_prompts->fileName = filePath;
    emit m_table->customContextMenuRequested(cellRect(QStringLiteral("Other unit"), 0).center());

    // Importing the altered file adds no file and no row, and asks no question.
    QCOMPARE(folderFiles(), beforeFiles);
    QCOMPARE(shownDescriptions(), beforeRows);
    QVERIFY(m_prompts->questions.isEmpty());
}

void tst_RestorePointListWidget::reloadEntryPicksUpNewFiles()
{
    showWidget();
    RestorePoint later = makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA, QStringLiteral("4.2.1"),
                                   QStringLiteral("Written by a page"), 1800000000);
    // The new file is written straight into the folder, and the list does not show it until the
    // Reload entry is chosen.
    QVERIFY(later.writeToFile(m_widget->storagePath(), QString()));
    QCOMPARE(shownDescriptions().size(), 4);

    m_prompts->menuChoice = QStringLiteral("Reload RestorePoint list");
    emit m_table->customContextMenuRequested(QPoint(10, m_table->viewport()->height() - 5));
    // At 1800000000 the new point is the newest and takes the first row.
    QCOMPARE(shownDescriptions().first(), QStringLiteral("Written by a page"));
}

void tst_RestorePointListWidget::hiddenColumns()
{
    showWidget();
    // ProfileColumn alone equals Columns(2) and hides only column 1.
    m_widget->setHiddenColumns(RestorePointListWidget::ProfileColumn);
    QCOMPARE(m_widget->hiddenColumns(), RestorePointListWidget::Columns(2));
    for (int column = 0; column < 5; ++column)
        QCOMPARE(m_table->isColumnHidden(column), column == 1);

    m_widget->setHiddenColumns(RestorePointListWidget::CreatedColumn
                               | RestorePointListWidget::DescriptionColumn);
    QCOMPARE(m_widget->hiddenColumns(), RestorePointListWidget::Columns(17));

    // Through the meta-object the property takes a plain int, and 0 shows every column again.
    QVERIFY(m_widget->setProperty("hiddenColumns", 0));
    for (int column = 0; column < 5; ++column)
        QVERIFY(!m_table->isColumnHidden(column));
}

void tst_RestorePointListWidget::descriptionFillsTheWidth_data()
{
    QTest::addColumn<int>("hidden");
    QTest::newRow("all columns") << 0;
    QTest::newRow("without profile") << int(RestorePointListWidget::ProfileColumn);
    QTest::newRow("without profile and device") << int(
            RestorePointListWidget::ProfileColumn | RestorePointListWidget::UniqueIdentifierColumn);
}

// At the form's own width the columns sized to their contents leave the rest
// to the description, the one column the user edits: it starts in view and
// reaches the right edge.
void tst_RestorePointListWidget::descriptionFillsTheWidth()
{
    QFETCH(int, hidden);
    showWidget();
    m_widget->setHiddenColumns(RestorePointListWidget::Columns(hidden));
    // The form keeps the width set by showWidget; reload is called after hiding columns and before
    // the header is measured.
    m_widget->reload(true);

    const QHeaderView *header = m_table->horizontalHeader();
    // The description header text must start inside the viewport, and its section must reach at
    // least the right edge; the failure messages print the measured positions.
    const int left = header->sectionViewportPosition(4);
    const int headerText
            = QFontMetrics(header->font()).boundingRect(QStringLiteral("Description")).width();
    const int viewportWidth = m_table->viewport()->width();
    QVERIFY2(left + headerText < viewportWidth, qPrintable(QString::number(left)));
    QVERIFY2(left + header->sectionSize(4) >= viewportWidth,
             qPrintable(QString::number(left + header->sectionSize(4))));
}

void tst_RestorePointListWidget::languageChangeResetsFilter()
{
    showWidget();
    m_widget->setUniqueIdentifier(DeviceB);
    m_filter->setCurrentIndex(1);
    QCOMPARE(shownDescriptions().size(), 1);

    MapTranslator german(
            {{{"RestorePointListWidget", "Show"}, QStringLiteral("Zeige")},
             {{"RestorePointListWidget", "all appropriate RestorePoints"},
              QStringLiteral("alle passenden RestorePoints")},
             {{"RestorePointListModel", "Description"}, QStringLiteral("Beschreibung")}});
    // Installing a translator posts a language change, which the widget handles in the event loop,
    // hence QTRY_COMPARE.
    QVERIFY(QCoreApplication::installTranslator(&german));
    const auto *label = m_widget->findChild<QLabel *>(QStringLiteral("label"));
    QTRY_COMPARE(label->text(), QStringLiteral("Zeige"));
    QCOMPARE(m_filter->itemText(0), QStringLiteral("alle passenden RestorePoints"));
    // Only entry 0 is in the catalogue, so entry 1 keeps its English text.
    QCOMPARE(m_filter->itemText(1), QStringLiteral("this device's RestorePoints"));
    QCOMPARE(m_table->model()->headerData(4, Qt::Horizontal).toString(),
             QStringLiteral("Beschreibung"));
    // Rebuilding the entries returns the filter to "all", so the four points show again instead of
    // the one for DeviceB.
    QCOMPARE(m_filter->currentIndex(), 0);
    QCOMPARE(shownDescriptions().size(), 4);
}

// Writes a picture of the list for people to look at; runs only when
// ROTAVIS_SCREENSHOT_DIR names a folder.
void tst_RestorePointListWidget::screenshot()
{
    const QString outputDir = qEnvironmentVariable("ROTAVIS_SCREENSHOT_DIR");
    // The test is skipped rather than failed when the variable is unset, so normal runs write no
    // picture.
    if (outputDir.isEmpty())
        QSKIP("ROTAVIS_SCREENSHOT_DIR is not set");

    showWidget();
    m_widget->setUniqueIdentifier(DeviceA);
    m_filter->setCurrentIndex(1);
    m_widget->resize(860, 200);
    m_widget->reload(true);
    // Three DeviceA points pass the "this device" filter, and "Other unit" is left out.
    QCOMPARE(shownDescriptions().size(), 3);

    QVERIFY(QDir().mkpath(outputDir));
    QVERIFY(m_widget->grab().save(
            QDir(outputDir).filePath(QStringLiteral("restorepointlist.png"))));
}

QTEST_MAIN(tst_RestorePointListWidget)
#include "tst_restorepointlistwidget.moc"
