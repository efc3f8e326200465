// The personalisation page on a device of a simulated unit: name and picture edited on a
// copy of the device's settings store that only "Save Changes" hands back.
#include "serialtestmain.h"
#include <devicepagefixture.h>
#include <promptseam.h>
#include <refusedpicturefile.h>

#include <rotavisdeviceconfig.h>
#include <typluspersonalizeview.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using Personalize = DevicePageFixture<TYPlusPersonalizeView>;

// Each test builds its own Personalize fixture on a simulated unit. The private PromptSeam base
// supplies m_prompts, which records every file dialog the page opens; the tests set its fileName
// before clicking the load button.
class tst_TYPlusPersonalizeView : public QObject, private PromptSeam
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheStoredChoice();
    void cancelChangesNothing();
    void backDiscardsALoadedPicture();
    void saveStoresTheFilesExactBytes();
    void defaultChoiceKeepsTheCustomBytes();
    void unchangedNameSendsNoNameChange();
    void emptyNameIsStored();
    void refusedFileKeepsTheStart_data();
    void refusedFileKeepsTheStart();
};

void tst_TYPlusPersonalizeView::init()
{
    // Stored device settings are forgotten before each test, so every page opens on the same
    // start: the name Trainer, the default picture and no custom bytes.
    forgetStoredDeviceSettings();
    installPrompts();
}

void tst_TYPlusPersonalizeView::cleanup()
{
    // The prompts installed in init are removed again, so they do not carry over to the next test.
    removePrompts();
}

void tst_TYPlusPersonalizeView::showsTheStoredChoice()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    QCOMPARE(p.device()->currentWidget(), p.page.data());
    QCOMPARE(p.child<QLineEdit>("edtDeviceName")->text(), QStringLiteral("Trainer"));
    QVERIFY(p.child<QRadioButton>("rbDefaultImage")->isChecked());
    QVERIFY(hasPicture(p.child<QLabel>("lblDeviceImage")));
    QVERIFY(hasPicture(p.child<QLabel>("lblDeviceImageTyrlin")));
    // No custom picture is stored yet, so only the custom preview stays empty.
    QVERIFY(!hasPicture(p.child<QLabel>("lblDeviceImageCustom")));
}

void tst_TYPlusPersonalizeView::cancelChangesNothing()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    const QImage preview = p.child<QLabel>("lblDeviceImage")->pixmap(Qt::ReturnByValue).toImage();
    // No fileName is preset here, so the dialog yields no file, and both the choice and the
    // preview must stay as they were.
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    QCOMPARE(m_prompts->fileDialogs.size(), 1);
    QCOMPARE(m_prompts->fileDialogs.first().title, QStringLiteral("Select custom device image"));
    QCOMPARE(m_prompts->fileDialogs.first().text, QString());
    QVERIFY(p.child<QRadioButton>("rbDefaultImage")->isChecked());
    QCOMPARE(p.child<QLabel>("lblDeviceImage")->pixmap(Qt::ReturnByValue).toImage(), preview);

    // Saving after the cancelled dialog must neither store picture bytes nor switch the choice to
    // custom.
    p.child<QPushButton>("btnSaveChanges")->click();
    QVERIFY(!p.stored(UseCustomKey).toBool());
    QVERIFY(!p.stored(ImageKey).isValid());
}

void tst_TYPlusPersonalizeView::backDiscardsALoadedPicture()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    m_prompts->fileName = p.writeFile(QStringLiteral("heli.png"), pictureBytes(Qt::red));
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    QVERIFY(p.child<QRadioButton>("rbCustomImage")->isChecked());
    p.child<QLineEdit>("edtDeviceName")->setText(QStringLiteral("Changed"));

    // The back link is triggered by emitting linkActivated directly with the target page name, as
    // a click on the label would.
    emit p.child<QLabel>("lblBack")->linkActivated(QStringLiteral("mainView"));
    QCOMPARE(p.device()->currentWidget(), p.mainView);
    QVERIFY(!p.stored(ImageKey).isValid());
    QVERIFY(!p.stored(UseCustomKey).toBool());
    // None of the loaded picture, the custom choice or the edited name reaches the device or its
    // store without Save Changes.
    QCOMPARE(p.device()->name(), QStringLiteral("Trainer"));

    // Showing the page again reloads it from the store, so the discarded edits must not reappear.
    p.show();
    QVERIFY(p.child<QRadioButton>("rbDefaultImage")->isChecked());
    QCOMPARE(p.child<QLineEdit>("edtDeviceName")->text(), QStringLiteral("Trainer"));
}

void tst_TYPlusPersonalizeView::saveStoresTheFilesExactBytes()
{
    Personalize p;
    QVERIFY(p.start());
    // The icon's key is taken before saving, so the test can show that storing a custom picture
    // leaves the device's icon as it was.
    const qint64 icon = p.device()->icon().cacheKey();
    p.show();
    const QByteArray bytes = pictureBytes(Qt::blue);
    m_prompts->fileName = p.writeFile(QStringLiteral("heli.png"), bytes);
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    p.child<QPushButton>("btnSaveChanges")->click();

    // The stored value must be the file's own bytes, not a re-encoded image.
    QCOMPARE(p.stored(ImageKey).toByteArray(), bytes);
    QVERIFY(p.stored(UseCustomKey).toBool());
    QCOMPARE(p.device()->currentWidget(), p.mainView);
    QCOMPARE(p.device()->icon().cacheKey(), icon);
    // The store went to its file.
    RotavisDeviceConfig reloaded(p.device()->config().uniqueIdentifier(),
                                 p.device()->config().filePath());
    // A second config object on the same identifier and file path reads the file itself, so this
    // checks what was written to disk, not the in-memory store.
    reloaded.load();
    QCOMPARE(reloaded.value(ImageKey).toByteArray(), bytes);

    p.show();
    QVERIFY(p.child<QRadioButton>("rbCustomImage")->isChecked());
    // The custom preview is sampled at pixel 20,20, which must show the blue of the saved picture.
    QCOMPARE(p.child<QLabel>("lblDeviceImageCustom")
                     ->pixmap(Qt::ReturnByValue)
                     .toImage()
                     .pixelColor(20, 20),
             QColor(Qt::blue));
}

void tst_TYPlusPersonalizeView::defaultChoiceKeepsTheCustomBytes()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    const QByteArray bytes = pictureBytes(Qt::green);
    m_prompts->fileName = p.writeFile(QStringLiteral("heli.png"), bytes);
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    p.child<QPushButton>("btnSaveChanges")->click();

    p.show();
    // Choosing the default picture after a custom one was saved clears only the choice flag.
    p.child<QRadioButton>("rbDefaultImage")->click();
    p.child<QPushButton>("btnSaveChanges")->click();
    QVERIFY(!p.stored(UseCustomKey).toBool());
    QCOMPARE(p.stored(ImageKey).toByteArray(), bytes);

    p.show();
    QVERIFY(p.child<QRadioButton>("rbDefaultImage")->isChecked());
    // The bytes still kept in the store go on filling the custom preview after the switch.
    QVERIFY(hasPicture(p.child<QLabel>("lblDeviceImageCustom")));
}

void tst_TYPlusPersonalizeView::unchangedNameSendsNoNameChange()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    QSignalSpy changed(p.device(), &RotavisDevice::deviceChanged);
    p.child<QPushButton>("btnSaveChanges")->click();
    // A save with an unchanged name may still emit deviceChanged, but no emission may carry the
    // NameChanged flag in its first argument. If there are no emissions at all, the loop passes as
    // well.
    for (const QList<QVariant> &signal : qAsConst(changed))
        QVERIFY(!(signal.first().toInt() & RotavisDevice::NameChanged));
}

void tst_TYPlusPersonalizeView::emptyNameIsStored()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    QSignalSpy changed(p.device(), &RotavisDevice::deviceChanged);
    p.child<QLineEdit>("edtDeviceName")->clear();
    p.child<QPushButton>("btnSaveChanges")->click();
    // An empty name is not refused: it is set on the device, stored as an empty string and
    // reported with NameChanged.
    QCOMPARE(p.device()->name(), QString());
    QCOMPARE(p.stored(NameKey).toString(), QString());
    QVERIFY(std::any_of(changed.cbegin(), changed.cend(), [](const QList<QVariant> &signal) {
        return signal.first().toInt() & RotavisDevice::NameChanged;
    }));
}

void tst_TYPlusPersonalizeView::refusedFileKeepsTheStart_data()
{
    // The rows come from a shared helper; the matching check is the template call in
    // refusedFileKeepsTheStart.
    addRefusedFileFromEveryStartRows();
}

// Refused bytes would go into the settings file that every start loads; the choice stays too.
void tst_TYPlusPersonalizeView::refusedFileKeepsTheStart()
{
    verifyRefusedFileKeepsTheStart<TYPlusPersonalizeView>(m_prompts);
}

SERIAL_TEST_MAIN(tst_TYPlusPersonalizeView)
#include "tst_typluspersonalizeview.moc"
