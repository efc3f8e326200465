// A family's personalisation page on a device of a simulated unit: the unit's name and picture
// edited on a copy of the device's settings store that only "Save Changes" hands back. Built once
// per family; the build names the family's page (PERSONALIZE_PAGE, PERSONALIZE_HEADER), its
// resources (PERSONALIZE_RESOURCES), its default option (PERSONALIZE_DEFAULT_OPTION), its fixed
// title (PERSONALIZE_TITLE), its header's logo (PERSONALIZE_LOGO) and its catalogue
// (PERSONALIZE_CATALOGUE).
#include "logochecks.h"
#include "serialtestmain.h"
#include "testpaths.h"
#include "testtranslators.h"
#include <devicepagefixture.h>
#include PERSONALIZE_RESOURCES
#include <promptseam.h>
#include <refusedpicturefile.h>

#include PERSONALIZE_HEADER
#include <rotavisdeviceconfig.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

using Personalize = DevicePageFixture<PERSONALIZE_PAGE>;

class tst_FamilyPersonalizeView : public QObject, private PromptSeam
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheStoredChoice_data();
    void showsTheStoredChoice();
    void cloudSynchronisationIsHidden();
    void headerShowsTheLogoWhole();
    void cancelChangesNothing();
    void loadingSelectsAndPreviewsThePicture();
    void customWithoutFileShowsNoPicture();
    void thumbnailWaitsForTheNextShow();
    void refusedFileKeepsTheStart_data();
    void refusedFileKeepsTheStart();
    void backDiscardsTheEdits();
    void saveStoresNameAndPicture();
    void savedName_data();
    void savedName();
    void defaultChoiceKeepsTheCustomBytes();
    void storedNonPictureIsKept();
    void languageChangeKeepsTheTitle();
    void promptsInGerman();
};

// Each test starts with no device settings left by an earlier test and with scripted prompts in
// place; cleanup takes the prompts out again.
void tst_FamilyPersonalizeView::init()
{
    forgetStoredDeviceSettings();
    installPrompts();
}

void tst_FamilyPersonalizeView::cleanup()
{
    removePrompts();
}

void tst_FamilyPersonalizeView::showsTheStoredChoice_data()
{
    // A QVariant column, so the first row can store no choice at all; by its expectation, that
    // shows like the default choice.
    QTest::addColumn<QVariant>("useCustom");
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("customChosen");
    QTest::newRow("no choice stored") << QVariant() << QByteArray() << false;
    QTest::newRow("default chosen") << QVariant(false) << pictureBytes(Qt::red) << false;
    QTest::newRow("custom chosen") << QVariant(true) << pictureBytes(Qt::red) << true;
}

void tst_FamilyPersonalizeView::showsTheStoredChoice()
{
    QFETCH(QVariant, useCustom);
    QFETCH(QByteArray, image);
    QFETCH(bool, customChosen);
    Personalize p;
    QVERIFY(p.start(useCustom, image));
    p.show();
    QCOMPARE(p.device()->currentWidget(), p.page.data());
    // The name the device has after start() in every test here; later tests compare against it.
    QCOMPARE(p.child<QLineEdit>("edtDeviceName")->text(), QStringLiteral("Trainer"));
    QCOMPARE(p.child<QRadioButton>("rbCustomImage")->isChecked(), customChosen);
    QCOMPARE(p.child<QRadioButton>("rbDefaultImage")->isChecked(), !customChosen);

    auto *preview = p.child<QLabel>("lblDeviceImage");
    if (customChosen)
        QCOMPARE(centreColour(preview), QColor(Qt::red));
    else
        QVERIFY(showsPicture(preview, QLatin1String(C_DeviceDefaultImage)));
    // The Tyrlin label shows the default picture whatever the stored choice.
    QVERIFY(showsPicture(p.child<QLabel>("lblDeviceImageTyrlin"),
                         QLatin1String(C_DeviceDefaultImage)));
    auto *custom = p.child<QLabel>("lblDeviceImageCustom");
    // The small custom label has a picture exactly when bytes are stored, even with the default
    // chosen. Its picture is the stored 16 by 24 image fitted into 40 by 40 with the aspect ratio
    // kept, so the height is 40 and the width shrinks in the same ratio.
    QCOMPARE(hasPicture(custom), !image.isEmpty());
    if (hasPicture(custom))
        QCOMPARE(pictureOf(custom).size(), QSize(16, 24).scaled(40, 40, Qt::KeepAspectRatio));
}

void tst_FamilyPersonalizeView::cloudSynchronisationIsHidden()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    // The cloud header, description and check box stay hidden, while label_4 keeps showing.
    QVERIFY(p.child<QLabel>("lblDknCloudHeader")->isHidden());
    QVERIFY(p.child<QLabel>("lblDknCloudDesc")->isHidden());
    QVERIFY(p.child<QCheckBox>("chkDknCloud")->isHidden());
    QVERIFY(p.child<QLabel>("label_4")->isVisible());
}

// The family's logo in the header at its own size, not squeezed into a square.
void tst_FamilyPersonalizeView::headerShowsTheLogoWhole()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    verifyLogoShownWhole(p.page.data(), QStringLiteral(PERSONALIZE_LOGO));
}

void tst_FamilyPersonalizeView::cancelChangesNothing()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    const QImage preview = pictureOf(p.child<QLabel>("lblDeviceImage"));
    // Installed only around the click, so the recorded lookups are those made while the page opens
    // its file dialog; the check below shows that the title is looked up in the page class's
    // context.
    RecordingTranslator recording;
    QCoreApplication::installTranslator(&recording);
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    QCoreApplication::removeTranslator(&recording);
    // No file name is scripted, so the dialog yields no file. Neither the choice nor the preview
    // changes.
    QCOMPARE(m_prompts->fileDialogs.size(), 1);
    QCOMPARE(m_prompts->fileDialogs.first().title, QStringLiteral("Select custom device image"));
    QCOMPARE(m_prompts->fileDialogs.first().text, QString());
    QVERIFY(recording.lookups.contains({QString::fromLatin1(PERSONALIZE_PAGE::staticMetaObject.className()),
                                        QStringLiteral("Select custom device image")}));
    QVERIFY(p.child<QRadioButton>("rbDefaultImage")->isChecked());
    QCOMPARE(pictureOf(p.child<QLabel>("lblDeviceImage")), preview);

    p.child<QPushButton>("btnSaveChanges")->click();
    // A save after the cancelled dialog stores the default choice and no image value at all.
    QVERIFY(!p.stored(UseCustomKey).toBool());
    QVERIFY(!p.stored(ImageKey).isValid());
}

void tst_FamilyPersonalizeView::loadingSelectsAndPreviewsThePicture()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    // The scripted dialog hands the page the path of the file written here; the page loads the
    // picture from it.
    m_prompts->fileName = p.writeFile(QStringLiteral("heli.png"), pictureBytes(Qt::blue));
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    QVERIFY(p.child<QRadioButton>("rbCustomImage")->isChecked());
    auto *preview = p.child<QLabel>("lblDeviceImage");
    QCOMPARE(centreColour(preview), QColor(Qt::blue));
    // Kept in its aspect ratio within the label.
    QCOMPARE(pictureOf(preview).size(), QSize(16, 24).scaled(preview->size(), Qt::KeepAspectRatio));
    QVERIFY(p.device()->currentWidget() == p.page.data());
}

void tst_FamilyPersonalizeView::customWithoutFileShowsNoPicture()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    p.child<QRadioButton>("rbCustomImage")->click();
    // Custom chosen with no bytes stored: the preview is empty, and a save stores the custom
    // choice without an image value.
    QVERIFY(!hasPicture(p.child<QLabel>("lblDeviceImage")));
    p.child<QPushButton>("btnSaveChanges")->click();
    QVERIFY(p.stored(UseCustomKey).toBool());
    QVERIFY(!p.stored(ImageKey).isValid());
}

// The small custom picture shows what is stored; a file just loaded is only previewed.
void tst_FamilyPersonalizeView::thumbnailWaitsForTheNextShow()
{
    Personalize p;
    // Red bytes are stored but the default is chosen, so the small custom label keeps the stored
    // red while the main preview shows the blue file just loaded.
    QVERIFY(p.start(false, pictureBytes(Qt::red)));
    p.show();
    m_prompts->fileName = p.writeFile(QStringLiteral("heli.png"), pictureBytes(Qt::blue));
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    QCOMPARE(centreColour(p.child<QLabel>("lblDeviceImage")), QColor(Qt::blue));
    QCOMPARE(centreColour(p.child<QLabel>("lblDeviceImageCustom")), QColor(Qt::red));
    QVERIFY(showsPicture(p.child<QLabel>("lblDeviceImageTyrlin"),
                         QLatin1String(C_DeviceDefaultImage)));
}

void tst_FamilyPersonalizeView::refusedFileKeepsTheStart_data()
{
    addRefusedFileFromEveryStartRows();
}

void tst_FamilyPersonalizeView::refusedFileKeepsTheStart()
{
    // Runs the shared refused-file check for each start row added above, using this test's
    // scripted prompts.
    verifyRefusedFileKeepsTheStart<PERSONALIZE_PAGE>(m_prompts);
}

void tst_FamilyPersonalizeView::backDiscardsTheEdits()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    m_prompts->fileName = p.writeFile(QStringLiteral("heli.png"), pictureBytes(Qt::red));
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    QVERIFY(p.child<QRadioButton>("rbCustomImage")->isChecked());
    p.child<QLineEdit>("edtDeviceName")->setText(QStringLiteral("Changed"));

    QSignalSpy changed(p.device(), &RotavisDevice::deviceChanged);
    // The link is activated with an arbitrary text; the page must go back to the main view without
    // storing anything.
    emit p.child<QLabel>("lblBack")->linkActivated(QStringLiteral("elsewhere"));
    QCOMPARE(p.device()->currentWidget(), p.mainView);
    QVERIFY(!p.stored(ImageKey).isValid());
    QVERIFY(!p.stored(UseCustomKey).toBool());
    QCOMPARE(p.stored(NameKey).toString(), QStringLiteral("Trainer"));
    QCOMPARE(p.device()->name(), QStringLiteral("Trainer"));
    // No deviceChanged emission may carry the NameChanged flag, because the typed name was never
    // saved.
    for (const QList<QVariant> &signal : qAsConst(changed))
        QVERIFY(!(signal.first().toInt() & RotavisDevice::NameChanged));

    // Showing the page again reads the store afresh, so the loaded picture and the typed name are
    // gone.
    p.show();
    QVERIFY(p.child<QRadioButton>("rbDefaultImage")->isChecked());
    QCOMPARE(p.child<QLineEdit>("edtDeviceName")->text(), QStringLiteral("Trainer"));
    QVERIFY(showsPicture(p.child<QLabel>("lblDeviceImage"), QLatin1String(C_DeviceDefaultImage)));
}

void tst_FamilyPersonalizeView::saveStoresNameAndPicture()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    const QByteArray bytes = pictureBytes(Qt::blue);
    m_prompts->fileName = p.writeFile(QStringLiteral("heli.png"), bytes);
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    p.child<QLineEdit>("edtDeviceName")->setText(QStringLiteral("Goblin 700"));
    p.child<QPushButton>("btnSaveChanges")->click();

    QCOMPARE(p.device()->currentWidget(), p.mainView);
    QCOMPARE(p.device()->name(), QStringLiteral("Goblin 700"));
    QCOMPARE(p.stored(ImageKey).toByteArray(), bytes);
    QVERIFY(p.stored(UseCustomKey).toBool());
    // The store went to its file.
    RotavisDeviceConfig reloaded(p.device()->config().uniqueIdentifier(),
                                 p.device()->config().filePath());
    reloaded.load();
    QCOMPARE(reloaded.value(ImageKey).toByteArray(), bytes);
    QCOMPARE(reloaded.value(NameKey).toString(), QStringLiteral("Goblin 700"));

    p.show();
    QVERIFY(p.child<QRadioButton>("rbCustomImage")->isChecked());
    QCOMPARE(centreColour(p.child<QLabel>("lblDeviceImageCustom")), QColor(Qt::blue));
}

void tst_FamilyPersonalizeView::savedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("unchanged") << "Trainer" << false;
    QTest::newRow("new name") << "Goblin 700" << true;
    // An empty name counts as a rename: it is stored as empty and signalled as a name change.
    QTest::newRow("empty") << "" << true;
}

void tst_FamilyPersonalizeView::savedName()
{
    QFETCH(QString, name);
    QFETCH(bool, renamed);
    Personalize p;
    QVERIFY(p.start());
    p.show();
    const QString file = p.device()->config().filePath();
    // The file is removed first, so the check below proves that the save writes it even when the
    // name is unchanged.
    QFile::remove(file);
    QSignalSpy changed(p.device(), &RotavisDevice::deviceChanged);
    p.child<QLineEdit>("edtDeviceName")->setText(name);
    p.child<QPushButton>("btnSaveChanges")->click();
    QCOMPARE(p.stored(NameKey).toString(), name);
    QCOMPARE(p.device()->name(), name);
    QVERIFY(QFile::exists(file));
    // True if any deviceChanged emission carried the NameChanged flag; by the rows, this holds
    // only when the saved name differs from "Trainer".
    const bool nameSignal
            = std::any_of(changed.cbegin(), changed.cend(), [](const QList<QVariant> &signal) {
                  return signal.first().toInt() & RotavisDevice::NameChanged;
              });
    QCOMPARE(nameSignal, renamed);
}

void tst_FamilyPersonalizeView::defaultChoiceKeepsTheCustomBytes()
{
    Personalize p;
    const QByteArray bytes = pictureBytes(Qt::green);
    QVERIFY(p.start(true, bytes));
    p.show();
    // Choosing the default hides the custom picture without deleting it: the save keeps the stored
    // bytes, and choosing custom again brings back the green picture.
    p.child<QRadioButton>("rbDefaultImage")->click();
    QVERIFY(showsPicture(p.child<QLabel>("lblDeviceImage"), QLatin1String(C_DeviceDefaultImage)));
    p.child<QPushButton>("btnSaveChanges")->click();
    QVERIFY(!p.stored(UseCustomKey).toBool());
    QCOMPARE(p.stored(ImageKey).toByteArray(), bytes);

    p.show();
    QVERIFY(p.child<QRadioButton>("rbDefaultImage")->isChecked());
    p.child<QRadioButton>("rbCustomImage")->click();
    QCOMPARE(centreColour(p.child<QLabel>("lblDeviceImage")), QColor(Qt::green));
}

// Bytes that do not decode show no picture, and a save leaves them as they were.
void tst_FamilyPersonalizeView::storedNonPictureIsKept()
{
    Personalize p;
    const QByteArray notAPicture("just some text\n");
    // Custom chosen, with bytes that do not decode: the custom choice still shows as chosen, but
    // neither label shows a picture.
    QVERIFY(p.start(true, notAPicture));
    p.show();
    QVERIFY(p.child<QRadioButton>("rbCustomImage")->isChecked());
    QVERIFY(!hasPicture(p.child<QLabel>("lblDeviceImage")));
    QVERIFY(!hasPicture(p.child<QLabel>("lblDeviceImageCustom")));
    p.child<QPushButton>("btnSaveChanges")->click();
    QCOMPARE(p.stored(ImageKey).toByteArray(), notAPicture);
    QVERIFY(p.stored(UseCustomKey).toBool());
}

void tst_FamilyPersonalizeView::languageChangeKeepsTheTitle()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    // MarkingTranslator changes every text it translates in a way its marked() reproduces, so
    // translated texts can be told apart from fixed ones; the title in label_2 must stay exactly
    // PERSONALIZE_TITLE.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // The language change reaches the page from the event loop.
    QTRY_COMPARE(p.child<QPushButton>("btnSaveChanges")->text(),
                 MarkingTranslator::marked(QStringLiteral("Save Changes")));
    QCOMPARE(p.child<QRadioButton>("rbDefaultImage")->text(),
             MarkingTranslator::marked(QStringLiteral(PERSONALIZE_DEFAULT_OPTION)));
    QCOMPARE(p.child<QLabel>("label_2")->text(), QStringLiteral(PERSONALIZE_TITLE));
    QCoreApplication::removeTranslator(&marking);
    // Once the translator is removed, the page goes back to its untranslated texts, again after
    // the event loop delivers the change.
    QTRY_COMPARE(p.child<QPushButton>("btnSaveChanges")->text(), QStringLiteral("Save Changes"));
}

void tst_FamilyPersonalizeView::promptsInGerman()
{
    Personalize p;
    QVERIFY(p.start());
    p.show();
    QTranslator german;
    // The German catalogue is loaded from the build tree; load() returns false if the file is
    // missing, which fails the test here.
    QVERIFY(german.load(buildPath(QStringLiteral(PERSONALIZE_CATALOGUE))));
    QCoreApplication::installTranslator(&german);
    QTRY_COMPARE(p.child<QPushButton>("btnSaveChanges")->text(),
                 QStringLiteral("Änderungen speichern"));
    // A text file offered as a picture makes the page report a failure. The catalogue stays
    // installed until after the click, so both the file dialog and the failure prompt are recorded
    // in German.
    m_prompts->fileName = p.writeFile(QStringLiteral("notes.txt"), "no picture at all\n");
    p.child<QPushButton>("btnImageLoadFromFile")->click();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(m_prompts->fileDialogs.value(0).title, QStringLiteral("Eigenes Gerätebild auswählen"));
    QCOMPARE(m_prompts->failures.size(), 1);
    QCOMPARE(m_prompts->failures.first().title, QStringLiteral("Eigenes Gerätebild"));
    QCOMPARE(m_prompts->failures.first().text,
             QStringLiteral("Die Datei ist kein Bild. Bitte wählen Sie eine Bilddatei."));
    // Even in German the title keeps its fixed text.
    QCOMPARE(p.child<QLabel>("label_2")->text(), QStringLiteral(PERSONALIZE_TITLE));
}

SERIAL_TEST_MAIN(tst_FamilyPersonalizeView)
#include "tst_familypersonalizeview.moc"
