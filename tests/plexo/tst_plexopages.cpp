/*
 * Checks the Plexo pages and message panels against a FakePlexo without a real adapter. The tests
 * cover the view stack and its fallback to an internal error panel, the main page's labels and
 * online-content widget, the confirmation asked before a firmware upload, and opening cached
 * documents only from inside the offline cache. They also cover the progress bar's range, fonts
 * that are raised once, and German texts. Each test builds its own device and pages.
 * cachedDocuments routes file URLs to openUrl, which collects them in m_opened instead of
 * launching a viewer.
 */
#include "formcheck.h"
#include "hexbytes.h"
#include "plexoerrorview.h"
#include "plexomainview.h"
#include "plexoprogressview.h"
#include "plexosuccessview.h"
#include "plexotestsupport.h"
#include "widgettestcase.h"

#include <dkn.h>
#include <onlinecontent.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

namespace {

// Builds a common-data descriptor for a Plexo with the given content type. Its title "FW 2" is the
// name firmwareQuestion expects to be quoted in the confirmation text.
DKNetDataDescriptor item(dkn::ContentType type)
{
    return DKNetDataDescriptor::commonData(1, dkn::Plexo, type, QStringLiteral("FW 2"),
                                           QStringLiteral("fw.bin"), 0, QDateTime(), QDateTime());
}

} // namespace

// The pages and message panels: view stack, values, content hooks, panels and German texts.
class tst_PlexoPages : public WidgetTestCase
{
    Q_OBJECT

private slots:
    void viewStack();
    void mainPageShowsTheVersions_data();
    void mainPageShowsTheVersions();
    void firmwareQuestion_data();
    void firmwareQuestion();
    void cachedDocuments_data();
    void cachedDocuments();
    void progressPanel();
    void fontsRaisedOnce();
    void germanTexts();

public slots:
    // While registered as the "file" URL handler, this receives every URL that QDesktopServices is
    // asked to open and only records it.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private:
    // Cleared at the start of each cachedDocuments row, so it holds only that row's requests.
    QList<QUrl> m_opened;
};

void tst_PlexoPages::viewStack()
{
    FakePlexo device;
    PlexoDeviceView main(&device), a(&device), b(&device), other(&device);
    device.showMainView(&main);
    // A second showMainView is expected to leave the first main view in place.
    device.showMainView(&other);
    QCOMPARE(device.currentWidget(), &main);
    // Overrides stack last-in first-out: b covers a, which covers main, and each restoreView
    // uncovers one.
    device.overrideView(&a);
    device.overrideView(&b);
    QCOMPARE(device.currentWidget(), &b);
    device.restoreView();
    QCOMPARE(device.currentWidget(), &a);
    device.restoreView();
    QCOMPARE(device.currentWidget(), &main);
    // Restoring once more, with no override left, is expected to show the internal error panel
    // with its fixed texts.
    device.restoreView();
    QVERIFY(qobject_cast<PlexoErrorView *>(device.currentWidget()));
    QCOMPARE(shownText(device.currentWidget(), "lblErrorName"), QStringLiteral("Internal Error"));
    QCOMPARE(shownText(device.currentWidget(), "lblErrorDescription"),
             QStringLiteral("A permanent error occured. Please restart yourdevice."));
    // After an error with its own texts, a restore is expected to land on the internal error panel
    // again, not on "h"/"d".
    device.showError(QStringLiteral("h"), QStringLiteral("d"));
    device.restoreView();
    QCOMPARE(shownText(device.currentWidget(), "lblErrorName"), QStringLiteral("Internal Error"));
}

void tst_PlexoPages::mainPageShowsTheVersions_data()
{
    QTest::addColumn<int>("hardware");
    QTest::addColumn<int>("bootloader");
    QTest::newRow("7 and 3") << 7 << 3;
    // 255 and 0 are the ends of the quint8 range the setters take, so no row is truncated by the
    // casts below.
    QTest::newRow("255 and 0") << 255 << 0;
}

void tst_PlexoPages::mainPageShowsTheVersions()
{
    QFETCH(int, hardware);
    QFETCH(int, bootloader);
    FakePlexo device;
    device.setHardwareVersion(quint8(hardware));
    device.setBootloaderVersion(quint8(bootloader));
    PlexoMainView page(&device);
    // The label lblDevInfoFWVer is expected to show the hardware version.
    QCOMPARE(shownText(&page, "lblDevInfoFWVer"), QString::number(hardware));
    QCOMPARE(shownText(&page, "lblDevInfoBLVer"), QString::number(bootloader));
    QCOMPARE(shownText(&page, "lblDevInfoDeviceName"), QStringLiteral("Plexo"));
    QLabel *serial = page.findChild<QLabel *>(QStringLiteral("lblDevInfoSerial"));
    QCOMPARE(serial->text(), PlexoTestUid);
    // The serial label must be selectable with the mouse, besides showing the UID.
    QVERIFY(serial->textInteractionFlags() & Qt::TextSelectableByMouse);
    auto *content = page.findChild<DKNetOnlineContent *>(QStringLiteral("dknetOnlineContent"));
    QVERIFY(content);
    // The content widget is given PlexoTestUid both as UID and as serial.
    QCOMPARE(content->deviceUID(), PlexoTestUid);
    QCOMPARE(content->deviceSerial(), PlexoTestUid);
    QCOMPARE(content->deviceType(), dkn::Plexo);
    QCOMPARE(content->dataTypes(), dkn::DataTypes(dkn::CommonData | dkn::CustomData));
    // The expected mask is 1+2+8+32+128+256 = 427, i.e. bits 0, 1, 3, 5, 7 and 8 set.
    QCOMPARE(int(content->hiddenColumns()), 1 | 2 | 8 | 32 | 128 | 256);
}

void tst_PlexoPages::firmwareQuestion_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("uploaded");
    QTest::newRow("firmware, yes") << int(dkn::Firmware) << int(QMessageBox::Yes) << true;
    QTest::newRow("firmware, no") << int(dkn::Firmware) << int(QMessageBox::No) << false;
    // -1 means no message box is expected: a PDF delivered as data must neither ask nor upload.
    QTest::newRow("document as data") << int(dkn::PDFDocument) << -1 << false;
}

void tst_PlexoPages::firmwareQuestion()
{
    QFETCH(int, type);
    QFETCH(int, answer);
    QFETCH(bool, uploaded);
    FakePlexo device;
    PlexoMainView page(&device);
    QString question;
    // Only rows with an answer register the modal handler. It records "title|text" and clicks the
    // row's button while the box runs.
    if (answer >= 0)
        whenModalShown([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            question = box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
    // Four bytes serve as the image, so the upload list can be compared exactly.
    const QByteArray image = hex("00010203");
    // Called by name through the meta-object; on the same thread this runs directly, so any modal
    // question has finished before the next line.
    QMetaObject::invokeMethod(&page, "dknetOnlineContentReady",
                              Q_ARG(DKNetDataDescriptor, item(dkn::ContentType(type))),
                              Q_ARG(QByteArray, image));
    if (answer >= 0)
        QCOMPARE(question,
                 QStringLiteral("Update Confirmation|Are you sure you want to update "
                                "this device with the firmware \"FW 2\"?"));
    // Yes gives exactly one upload carrying the image bytes; No and the document row give none.
    QCOMPARE(device.uploaded, uploaded ? QList<QByteArray>{image} : QList<QByteArray>());
    // The keep-alive is expected to stop only when an upload happened.
    QCOMPARE(device.isPinging(), !uploaded);
}

void tst_PlexoPages::cachedDocuments_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opened");
    QTest::newRow("cached manual") << int(dkn::PDFDocument) << "manual #1.pdf" << true;
    QTest::newRow("firmware") << int(dkn::Firmware) << "manual #1.pdf" << false;
    // "../outside.pdf" resolves to a real file one level above the cache folder, so only its
    // location should keep it from opening.
    QTest::newRow("outside the cache") << int(dkn::PDFDocument) << "../outside.pdf" << false;
    // missing.pdf is never created, unlike the two names written below.
    QTest::newRow("missing file") << int(dkn::PDFDocument) << "missing.pdf" << false;
}

void tst_PlexoPages::cachedDocuments()
{
    QFETCH(int, type);
    QFETCH(QString, file);
    QFETCH(bool, opened);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QLatin1String("/offlineContent/");
    QVERIFY(QDir().mkpath(cache));
    // Opening WriteOnly creates each file empty. The space and '#' in "manual #1.pdf" must survive
    // turning the path into a URL.
    for (const char *name : {"manual #1.pdf", "../outside.pdf"}) {
        QFile document(cache + QLatin1String(name));
        QVERIFY(document.open(QIODevice::WriteOnly));
    }
    // File URLs go to openUrl for the duration of the call, so nothing outside the test is opened.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    m_opened.clear();

    FakePlexo device;
    PlexoMainView page(&device);
    QMetaObject::invokeMethod(&page, "dknetCachedContentReady",
                              Q_ARG(DKNetDataDescriptor, item(dkn::ContentType(type))),
                              Q_ARG(QString, cache + file));
    // Unregistered before any comparison, so a failing QCOMPARE, which returns early, cannot leave
    // the handler installed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    if (opened)
        QCOMPARE(m_opened,
                 QList<QUrl>{QUrl::fromLocalFile(QFileInfo(cache + file).canonicalFilePath())});
    else
        QVERIFY(m_opened.isEmpty());
}

void tst_PlexoPages::progressPanel()
{
    FakePlexo device;
    PlexoProgressView panel(&device);
    auto *bar = panel.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->maximum(), 100);
    // Defaults are 0 to 100 with the percentage text hidden.
    QVERIFY(!bar->isTextVisible());
    panel.setMax(50);
    panel.setProgress(25);
    QCOMPARE(bar->value(), 25);
    QCOMPARE(bar->maximum(), 50);
    // setMin changes only the minimum; the maximum set before is kept.
    panel.setMin(10);
    QCOMPARE(bar->minimum(), 10);
    QCOMPARE(bar->maximum(), 50);
    // resetProgress sets minimum and value back to 0 but keeps the maximum of 50.
    panel.resetProgress();
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->maximum(), 50);
}

void tst_PlexoPages::fontsRaisedOnce()
{
    FakePlexo device;
    PlexoErrorView panel(&device);
    const int base = panel.font().pointSize();
    // label_46 is three points above the panel's base size, while the description keeps the base
    // size.
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("label_46"))->font().pointSize(), base + 3);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("lblErrorDescription"))->font().pointSize(),
             base);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&panel, &change);
    // After a language change it is still base + 3, not base + 6: retranslation must not raise the
    // font again.
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("label_46"))->font().pointSize(), base + 3);
}

void tst_PlexoPages::germanTexts()
{
    FakePlexo device;
    PlexoErrorView error(&device);
    PlexoSuccessView success(&device);
    PlexoMainView page(&device);
    // Texts set at run time are set before German is installed, to check that retranslation keeps
    // them.
    error.setHeader(QStringLiteral("Update failed"));
    success.setDescription(QStringLiteral("Rebooting"));

    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/Plexo/translations/plexo_de.qm")));
    QCoreApplication::installTranslator(&german);
    // Delivers the LanguageChange events queued by installing the translator, so the pages
    // retranslate before they are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Texts are captured while German is active but compared only after removal, so the translator
    // is gone before any check can end the test early.
    const QList<QPair<QString, QString>> shown = {
            {shownText(&error, "label_46"), QStringLiteral("Fehler")},
            {shownText(&success, "label_46"), QStringLiteral("Erfolg")},
            {shownText(&page, "label_9"), QStringLiteral("Geräte Info")},
            {shownText(&page, "label_2"), QStringLiteral("Hardware")},
            {shownText(&page, "label"), QStringLiteral("Bootloader")},
            {shownText(&page, "label_3"), QStringLiteral("Seriennummer")},
            {shownText(&page, "label_116"), QStringLiteral("Online Inhalte")},
    };
    const QString header = shownText(&error, "lblErrorName");
    const QString description = shownText(&success, "lblDescription");
    const QString uid = shownText(&page, "lblDevInfoSerial");
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    for (const auto &text : shown)
        QCOMPARE(text.first, text.second);
    QCOMPARE(header, QStringLiteral("Update failed"));
    QCOMPARE(description, QStringLiteral("Rebooting"));
    QCOMPARE(uid, PlexoTestUid);
    // Once the translator is removed, the fixed texts are back in English.
    QCOMPARE(shownText(&error, "label_46"), QStringLiteral("Error"));
}

QTEST_MAIN(tst_PlexoPages)
#include "tst_plexopages.moc"
