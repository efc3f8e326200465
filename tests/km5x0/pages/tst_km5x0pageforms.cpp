// The KM5x0 personalisation, unsupported-firmware and recovery forms as built: their named
// objects with classes and texts in English and German, their looks, pictures and layout.
#include "pageformtesting.h"
#include "testhome.h"
#include "testpaths.h"
#include "testtranslators.h"

#include <km5x0resources.h>
#include <forms/KM5x0CompatibilityWidget.h>
#include <forms/KM5x0PersonalizeWidget.h>
#include <forms/KM5x0RecoveryWidget.h>
#include <onlinecontent.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

namespace {

using namespace PageLooks;

// One expected object in a built form: the object found by name must have exactly this class and,
// where given, these texts.
struct Row
{
    // The objectName the form gives the object.
    const char *name;
    // Compared with metaObject()->className(), so it must be the exact class, not a base class.
    const char *className;
    QString english; // null: the object shows no text of its own
    QString german; // null: the text is not translated
};

// Expected English text of label_53. The embedded line breaks are compared literally.
const QString Notice = QStringLiteral(
        "Since availability of the Online Update functionality, file based updates are "
        "deprecated.\nIf you, nevertheless, received an update file from Zorvan Support, you can "
        "upload it to your device using the \"Update from file...\" button.");
// Expected German text of label_53, looked up from the same catalogue as every other German text.
const QString NoticeGerman = QStringLiteral(
        "Üblicherweise werden Updates direkt über die Online Inhalte angeboten und "
        "heruntergeladen.\nUnter Umständen gibt der Zorvan Support aber auch Update Dateien "
        "heraus. Diese Dateien können hier eingespielt werden.");

// A default-built QString is null, so this marks the "no text" and "not translated" columns. Rows
// with "" are empty but not null, so they check that the shown text is empty.
const QString none;

// The rows both identity forms have.
const QList<Row> identityRows = {
        {"tabWidget", "QTabWidget", none, none},
        {"tabDeviceInformation", "QWidget", "Device Information", "Geräte Übersicht"},
        {"frmDeviceInformationBox", "QFrame", none, none},
        {"frmDeviceInformationHeader", "QFrame", none, none},
        {"label_34", "QLabel", "", none},
        {"lblDeviceImage", "QLabel", "", none},
        {"frmDeviceInformationContent", "QFrame", none, none},
        {"label_9", "QLabel", "Device Overview", "Geräte Info"},
        {"label_2", "QLabel", "Hardware", "Hardware"},
        {"lblDevInfoHWVer", "QLabel", "hardware version", none},
        {"tabUpdateFirmware", "QWidget", "Update Firmware", "Firmware Update"},
        {"frmUpdateFirmwareBox", "QFrame", none, none},
        {"frmUpdateFirmwareHeader", "QFrame", none, none},
        {"label_69", "QLabel", "", none},
        {"lblUpdateFirmwareHeader", "QLabel", "Update Firmware", "Firmware Update"},
        {"label_39", "QLabel", "", none},
        {"frmUpdateFirmwareContent", "QFrame", none, none},
        {"label_64", "QLabel", "File based Update", "Datei basiertes Update"},
        {"label_53", "QLabel", Notice, NoticeGerman},
        {"btnUpdateFirmwareUpdateFromFile", "QPushButton", "Update from file...",
         "Update von Datei..."},
};

// Appended after identityRows for the unsupported form. The value labels carry untranslated
// placeholders, and the English label_114 begins with a space that its German text lacks.
const QList<Row> compatibilityRows = {
        {"lblDevInfoDeviceName", "QLabel", "Device Name", none},
        {"label_114", "QLabel", " Unsupported Firmware", "Nicht unterstützte Firmware"},
        {"label_21", "QLabel",
         "The firmware on this KM5x0 is not supported by this version of Rotavis.\n\nYou have "
         "the following possibilities:\n1. If you recently updated your device, please check if "
         "Rotavis updates are available.\n2. Check the \"Online Content\" section for the latest "
         "firmware and update the device with it.",
         "Diese Firmware Version wird nicht von Rotavis unterstützt.\n\nEs gibt zwei "
         "Möglichkeiten:\n1. Wenn vor kurzem ein Firmware Update durchgeführt wurde, dann ist "
         "Rotavis möglicherweise veraltet. Prüfen nach, ob ein Rotavis Update verfügbar ist.\n2. "
         "Sieh nach, ob unten bei den Online Inhalten eine neuere Firmware für den KM520/KM530 "
         "erhältlich ist. Wir empfehlen, das Gerät immer auf dem neusten Stand zu halten."},
        {"label_3", "QLabel", "Firmware", "Firmware"},
        {"lblDevInfoFWVer", "QLabel", "firmware version", none},
        {"label_4", "QLabel", "Data Layout", "Daten Version"},
        {"lblDevInfoHDataVer", "QLabel", "data version", none},
        {"label", "QLabel", "Serial Number", "Seriennummer"},
        {"lblDevInfoSerial", "QLabel", "serial number", none},
        {"label_116", "QLabel", "Online Content", "Online Inhalte"},
        {"frame", "QFrame", none, none},
        {"dknetOnlineContent", "DKNetOnlineContent", none, none},
};

// Appended after identityRows for the recovery form. The name label's fixed title has no German,
// and label_61 reads the same in both languages.
const QList<Row> recoveryRows = {
        {"lblDevInfoDeviceName", "QLabel", "KM5x0 Recovery Mode", none},
        {"label_114", "QLabel", "Recovery Mode - Important Information",
         "Recovery Modus - Wichtige Information"},
        {"label_21", "QLabel",
         "This KM5x0 is in \"Recovery Mode\" and thus not working properly.\n\nPlease try these "
         "steps to get it back to normal operation:\n1. Do a power-cycle and check if it works "
         "normally again.\n2. If you failed to update the firmware, please try updating a second "
         "time.\n3. Access “Online Content” using the \"Restore Firmware\" and continue from "
         "there.\n\nIf you fail to get your device back to normal operation, please contact "
         "Zorvan's Customer Support.",
         "Der KM520 / KM530 Empfänger befindet sich im \"Recovery Modus\" und scheint nicht "
         "korrekt zu funktioneren.\n\nBitte versuche folgende Schritte, um das Gerät wieder in "
         "Betriebsbereitschaft zu versetzen:\n1. Schalte es aus und wieder ein.\n2. Falls das "
         "Gerät wieder im Recovery Modus hängen bleibt, versuche durch Klick auf die "
         "Schaltfläche unten eine \"Restore Firmware\" auf das Gerät zu laden.\n3. Mit der "
         "\"Restore Firmware\" sollte es möglich sein, auf die Online Inhalte zuzugreifen. "
         "Versuche damit ein Firmware Update (erneut?) einzuspielen.\n\nFalls sich das Gerät "
         "nicht mehr Zurücksetzen lässt, wende Dich an den Zorvan Support."},
        {"label_61", "QLabel", "Restore Firmware", "Restore Firmware"},
        {"label_115", "QLabel",
         "You need the serial number of this device to access “Online Content”. Since this is "
         "not possible in Recovery Mode you need to restore the device using the \"Restore "
         "Firmware\" first.\nThe \"Restore Firmware\" preserves all your settings, but allows a "
         "more sophisticated communication with the device.",
         "Um eine gültige Firmware über die Online Inhalte laden zu können wird eine "
         "Seriennummer benötigt. Da diese im Recovery Modus nicht ausgelesen werden kann, muss "
         "eine spezielle \"Restore Firmware\" auf das Gerät geladen werden.\nDie \"Restore "
         "Firmware\" ändert nichts an den Geräte Einstellungen, ist aber für eine bessere "
         "Gerätekommunikation unbedingt erforderlich."},
        {"btnUpdateFirmwareRestore", "QPushButton", "Restore device using \"Restore Firmware\"...",
         "Lade die \"Restore Firmware\"..."},
};

// Stands alone and is not joined with identityRows. It also lists the button group and layouts,
// which are QObjects but not widgets; objects() can still find them because it searches for
// QObject.
const QList<Row> personalizeRows = {
        {"frmPersonalize", "QFrame", none, none},
        {"lblBack", "QLabel", "<a href=\"mainView\">back</a>", "<a href=\"mainView\">zurück</a>"},
        {"frmPersonalizeBox", "QFrame", none, none},
        {"frmPersonalizeHeader", "QFrame", none, none},
        {"label_34", "QLabel", "", none},
        {"label_2", "QLabel", "Personalize your KM5x0", none},
        {"btnSaveChanges", "QPushButton", "Save Changes", "Änderungen speichern"},
        {"lblDeviceImage", "QLabel", "", none},
        {"frmPersonalizeContent", "QFrame", none, none},
        {"label", "QLabel", "Device Name", "Gerätename"},
        {"edtDeviceName", "QLineEdit", none, none},
        {"label_4", "QLabel", "Device Image", "Gerätebild"},
        {"label_28", "QLabel",
         "The device image is shown on the left side of the Device Overview tab.",
         "Das Gerätebild erscheint links auf der Registerkarte Geräteübersicht."},
        {"lblDeviceImageTyrlin", "QLabel", "", none},
        {"rbDefaultImage", "QRadioButton", "KM520", "KM520"},
        {"lblDeviceImageCustom", "QLabel", "", none},
        {"rbCustomImage", "QRadioButton", "Custom", "Eigenes Bild"},
        {"btnImageLoadFromFile", "QPushButton", "load from file...", "aus Datei laden..."},
        {"lblDknCloudHeader", "QLabel", "Quenlor Network Cloud Synchronisation",
         "Synchronisierung über die Quenlor Network Cloud"},
        {"lblDknCloudDesc", "QLabel",
         "Device data can be synchronized across multiple installations using the Quenlor "
         "Network Cloud.",
         "Gerätedaten können über die Quenlor Network Cloud zwischen mehreren Installationen "
         "abgeglichen werden."},
        {"chkDknCloud", "QCheckBox", "use Quenlor Network Cloud for this device",
         "Quenlor Network Cloud für dieses Gerät verwenden"},
        {"btnGrpDeviceImage", "QButtonGroup", none, none},
        {"gridLayout_3", "QGridLayout", none, none},
        {"gridLayout", "QGridLayout", none, none},
        {"gridLayout_2", "QGridLayout", none, none},
        {"gridLayout_5", "QGridLayout", none, none},
        {"verticalLayout_5", "QVBoxLayout", none, none},
        {"gridLayout_35", "QGridLayout", none, none},
        {"gridLayout_4", "QGridLayout", none, none},
};

// Finds a descendant widget by object name. findChild searches recursively by default, so the
// nesting depth inside the form does not matter.
QWidget *child(const std::unique_ptr<QWidget> &root, const char *name)
{
    return root->findChild<QWidget *>(QLatin1String(name));
}
// Same search restricted to class T. An object of another class under that name gives null.
template<class T>
T *child(const std::unique_ptr<QWidget> &root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

} // namespace

// Builds each form from its generated Ui class and compares it with fixed expectations. A fresh
// form is built in every test function and data row, so no test sees another's changes.
class tst_KM5x0PageForms : public QObject
{
    Q_OBJECT

private slots:
    void objects_data();
    void objects();
    void identityLook_data();
    void identityLook();
    void compatibilityLayout();
    void recoveryLayout();
    void personalizeLook();
    void nothingUntranslatedInGerman_data();
    void nothingUntranslatedInGerman();

private:
    // Appends one data row per Row for the given form, carrying the form's factory and
    // retranslation along.
    static void addRows(const char *formName, const FormFactory &create,
                        const FormRetranslation &retranslation, const QList<Row> &rows);
};

// Each row is named after the form and the object, for example "recovery label_61". Every row
// carries the factory, so objects() builds its own form per row.
void tst_KM5x0PageForms::addRows(const char *formName, const FormFactory &create,
                                 const FormRetranslation &retranslation, const QList<Row> &rows)
{
    for (const Row &row : rows) {
        QTest::addRow("%s %s", formName, row.name) << create << retranslation << row.name
                                                   << row.className << row.english << row.german;
    }
}

// The column order must match the order in which addRows streams the values: factory,
// retranslation, name, class, English, German.
void tst_KM5x0PageForms::objects_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // QList's operator+ joins the shared rows with the form's own rows, so every object of both
    // lists is checked in the unsupported form.
    addRows("unsupported", form<Ui_KM5x0CompatibilityWidget>(),
            retranslate<Ui_KM5x0CompatibilityWidget>, identityRows + compatibilityRows);
    addRows("recovery", form<Ui_KM5x0RecoveryWidget>(), retranslate<Ui_KM5x0RecoveryWidget>,
            identityRows + recoveryRows);
    addRows("personalize", form<Ui_KM5x0PersonalizeWidget>(),
            retranslate<Ui_KM5x0PersonalizeWidget>, personalizeRows);
}

// For each row: the object must exist with its exact class; if it shows text, the English text is
// compared, then the text after retranslating into German.
void tst_KM5x0PageForms::objects()
{
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, english);
    QFETCH(QString, german);

    // The factory returns a new root widget for each row; the unique_ptr deletes it when the row
    // ends.
    const std::unique_ptr<QWidget> root = create();
    // Searching for QObject rather than QWidget lets layouts and the button group be found too.
    QObject *object = root->findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    // Rows with no English text check only the object's existence and class.
    if (english.isNull())
        return;
    QCOMPARE(shownText(root.get(), object), english);

    // Texts without German (place-holders, the fixed title) stay as the form wrote them.
    QCOMPARE(shownTextIn(buildPath(QStringLiteral(KM5X0_CATALOGUE)), root.get(), object,
                         retranslation),
             german.isNull() ? english : german);
}

// The two identity forms share one look check. Only their object names and designed sizes differ:
// 977×1146 for unsupported, 905×832 for recovery.
void tst_KM5x0PageForms::identityLook_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QSize>("size");
    QTest::newRow("unsupported") << form<Ui_KM5x0CompatibilityWidget>()
                                 << "KM5x0CompatibilityWidget" << QSize(977, 1146);
    QTest::newRow("recovery") << form<Ui_KM5x0RecoveryWidget>() << "KM5x0RecoveryWidget"
                              << QSize(905, 832);
}

// Checks the identity forms' common look: zero outer margins, tabs in fixed order with the first
// current, grey and white box styles, section and header labels, pictures and wrapping texts.
void tst_KM5x0PageForms::identityLook()
{
    QFETCH(FormFactory, create);
    const std::unique_ptr<QWidget> root = create();
    // QTEST compares against the data column of that name in the current row.
    QTEST(root->objectName(), "formName");
    QTEST(root->size(), "size");
    QCOMPARE(root->layout()->contentsMargins(), QMargins());
    auto *tabs = child<QTabWidget>(root, "tabWidget");
    // The form must open on its first tab, the device information.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->indexOf(child(root, "tabDeviceInformation")), 0);
    QCOMPARE(tabs->indexOf(child(root, "tabUpdateFirmware")), 1);

    // The outer boxes carry the 192-grey style under their own names.
    for (const char *name : {"frmDeviceInformationBox", "frmUpdateFirmwareBox"})
        QCOMPARE(child(root, name)->styleSheet(), boxStyle(name, "192, 192, 192"));
    // Only the device information content's style sheet ends in an extra line break, so the two
    // content frames are compared differently.
    QCOMPARE(child(root, "frmDeviceInformationContent")->styleSheet(),
             boxStyle("frmDeviceInformationContent", "255, 255, 255") + QLatin1Char('\n'));
    QCOMPARE(child(root, "frmUpdateFirmwareContent")->styleSheet(),
             boxStyle("frmUpdateFirmwareContent", "255, 255, 255"));
    for (const char *name : {"frmDeviceInformationHeader", "frmUpdateFirmwareHeader"})
        QCOMPARE(child(root, name)->styleSheet(), headerStyle());
    // No frame of these forms draws a frame of its own.
    for (const char *name : {"frmDeviceInformationBox", "frmDeviceInformationHeader",
                             "frmDeviceInformationContent", "frmUpdateFirmwareBox",
                             "frmUpdateFirmwareHeader", "frmUpdateFirmwareContent"})
        QCOMPARE(child<QFrame>(root, name)->frameShape(), QFrame::NoFrame);
    // Section captions share one style, font, 5-pixel margin and indent, and a font size step of
    // 3. label_114 exists in both identity forms.
    for (const char *name : {"label_114", "label_9", "label_64"}) {
        auto *label = child<QLabel>(root, name);
        QCOMPARE(label->styleSheet(), sectionStyle());
        QCOMPARE(label->font().family(), QStringLiteral("Myriad Pro"));
        QCOMPARE(label->margin(), 5);
        QCOMPARE(label->indent(), 5);
        QCOMPARE(label->property("fontPointSizeIncrement").toInt(), 3);
    }
    // Header titles are white text with a font size step of 4, one step larger than the section
    // captions.
    for (const char *name : {"lblDevInfoDeviceName", "lblUpdateFirmwareHeader"}) {
        auto *label = child<QLabel>(root, name);
        QCOMPARE(label->styleSheet(), whiteText());
        QCOMPARE(label->font().family(), QStringLiteral("Myriad Pro"));
        QCOMPARE(label->indent(), 5);
        QCOMPARE(label->property("fontPointSizeIncrement").toInt(), 4);
    }
    // Both picture labels are fixed at 100 pixels wide and already hold a picture as built.
    for (const char *name : {"lblDeviceImage", "label_39"}) {
        auto *label = child<QLabel>(root, name);
        QCOMPARE(label->minimumWidth(), 100);
        QCOMPARE(label->maximumWidth(), 100);
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    }
    // The two picture labels differ only in horizontal policy: Minimum for the device image,
    // Maximum for the update header picture.
    QCOMPARE(child(root, "lblDeviceImage")->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(child(root, "label_39")->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    for (const char *name : {"label_34", "label_69"})
        QVERIFY(!child<QLabel>(root, name)->pixmap(Qt::ReturnByValue).isNull());
    for (const char *name : {"label_21", "label_53"}) {
        QVERIFY(child<QLabel>(root, name)->wordWrap());
        QCOMPARE(child<QLabel>(root, name)->margin(), 5);
    }
    // Only the left and top bits are compared, so any other alignment flags may be set as well.
    QCOMPARE(child<QLabel>(root, "label_21")->alignment() & (Qt::AlignLeft | Qt::AlignTop),
             Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(child(root, "btnUpdateFirmwareUpdateFromFile")->minimumWidth(), 200);
}

// Walks the unsupported form's content grid row by row. Rows holding null in the list are checked
// separately: row 2 must be empty and row 4 holds the versions grid.
void tst_KM5x0PageForms::compatibilityLayout()
{
    const std::unique_ptr<QWidget> root = form<Ui_KM5x0CompatibilityWidget>()();
    // The box fills its tab.
    QCOMPARE(child(root, "tabDeviceInformation")->layout()->count(), 1);
    // gridLayout_41 is not in compatibilityRows, so this looks it up by name without checking its
    // class; a missing or other layout makes the pointer null.
    auto *content = child<QGridLayout>(root, "gridLayout_41");
    const QList<QWidget *> rows = {child(root, "label_114"), child(root, "label_21"), nullptr,
                                   child(root, "label_9"), nullptr, child(root, "label_116"),
                                   child(root, "frame")};
    // Worked through: rows[0] is label_114 at grid row 0, rows[3] is label_9 at row 3, and rows[6]
    // is the frame at row 6.
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row))
            QCOMPARE(content->itemAtPosition(row, 0)->widget(), rows.at(row));
    }
    QVERIFY(!content->itemAtPosition(2, 0));

    // Four captions in bold, a 20-pixel gap, the values taking the spare width.
    auto *versions = content->itemAtPosition(4, 0)->layout();
    // qobject_cast gives null if row 4 holds some other kind of layout, and the QVERIFY then stops
    // the test before it is dereferenced.
    auto *grid = qobject_cast<QGridLayout *>(versions);
    QVERIFY(grid);
    const QStringList captions = {"label_3", "label_2", "label_4", "label"};
    const QStringList values = {"lblDevInfoFWVer", "lblDevInfoHWVer", "lblDevInfoHDataVer",
                                "lblDevInfoSerial"};
    // In each of the four rows the caption sits in column 0, the spacer's column is 1, and the
    // value sits in column 2.
    for (int row = 0; row < 4; ++row) {
        QWidget *caption = grid->itemAtPosition(row, 0)->widget();
        QCOMPARE(caption->objectName(), captions.at(row));
        QVERIFY(caption->font().bold());
        // The caption is cast to QLabel unchecked; the objectName comparison above has already
        // matched it to a label from compatibilityRows.
        QCOMPARE(static_cast<QLabel *>(caption)->margin(), 5);
        QWidget *value = grid->itemAtPosition(row, 2)->widget();
        QCOMPARE(value->objectName(), values.at(row));
        QCOMPARE(value->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
    // Only row 0's spacer is measured; its width hint of 20 sets the gap between captions and
    // values.
    QCOMPARE(grid->itemAtPosition(0, 1)->spacerItem()->sizeHint().width(), 20);
    // The serial can be selected with both mouse and keyboard, so it can be copied.
    const Qt::TextInteractionFlags serialFlags
            = child<QLabel>(root, "lblDevInfoSerial")->textInteractionFlags();
    QVERIFY(serialFlags & Qt::TextSelectableByMouse);
    QVERIFY(serialFlags & Qt::TextSelectableByKeyboard);

    // The online content sits inside the frame widget. Its device type and hidden columns are set
    // in the form itself.
    auto *online = child<DKNetOnlineContent>(root, "dknetOnlineContent");
    QCOMPARE(online->parentWidget(), child(root, "frame"));
    QCOMPARE(int(online->deviceType()), 2);
    QCOMPARE(int(online->hiddenColumns()), 427);
}

// The recovery grid has a different order from the unsupported one: the overview and hardware row
// come first, then the notice, the restore caption, its text and the restore button row.
void tst_KM5x0PageForms::recoveryLayout()
{
    const std::unique_ptr<QWidget> root = form<Ui_KM5x0RecoveryWidget>()();
    // In the bootloader there is no serial number, so neither a serial nor online content.
    QVERIFY(!child(root, "lblDevInfoSerial"));
    QVERIFY(!child(root, "lblDevInfoFWVer"));
    QVERIFY(!child(root, "dknetOnlineContent"));

    // Row 1 of the tab's layout is a vertical spacer that takes the spare height below the box.
    auto *tab = qobject_cast<QGridLayout *>(child(root, "tabDeviceInformation")->layout());
    QVERIFY(tab->itemAtPosition(1, 0)->spacerItem()->expandingDirections() & Qt::Vertical);
    auto *content = child<QGridLayout>(root, "gridLayout_41");
    // Worked through: rows[3] is label_114 at grid row 3. Row 1 is checked below as the hardware
    // grid, row 2 must be empty, and row 7 lies past the list and is checked as the restore row.
    const QList<QWidget *> rows = {child(root, "label_9"),  nullptr,
                                   nullptr,                 child(root, "label_114"),
                                   child(root, "label_21"), child(root, "label_61"),
                                   child(root, "label_115")};
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row))
            QCOMPARE(content->itemAtPosition(row, 0)->widget(), rows.at(row));
    }
    QVERIFY(!content->itemAtPosition(2, 0));
    // Unlike the unsupported form, the hardware caption and value sit in columns 0 and 1 with no
    // spacer between them.
    auto *hardware = qobject_cast<QGridLayout *>(content->itemAtPosition(1, 0)->layout());
    QCOMPARE(hardware->itemAtPosition(0, 0)->widget(), child(root, "label_2"));
    QVERIFY(child(root, "label_2")->font().bold());
    QCOMPARE(hardware->itemAtPosition(0, 1)->widget(), child(root, "lblDevInfoHWVer"));
    QCOMPARE(child(root, "lblDevInfoHWVer")->sizePolicy().horizontalPolicy(),
             QSizePolicy::Expanding);
    for (const char *name : {"label_61"})
        QCOMPARE(child(root, name)->styleSheet(), sectionStyle());
    QVERIFY(child<QLabel>(root, "label_115")->wordWrap());
    QCOMPARE(child<QLabel>(root, "label_115")->margin(), 5);

    // Row 7 holds the restore button followed by a horizontally expanding spacer, which keeps the
    // button at the left edge.
    auto *restoreRow = content->itemAtPosition(7, 0)->layout();
    QCOMPARE(restoreRow->itemAt(0)->widget(), child(root, "btnUpdateFirmwareRestore"));
    QVERIFY(restoreRow->itemAt(1)->spacerItem()->expandingDirections() & Qt::Horizontal);
    QCOMPARE(child(root, "btnUpdateFirmwareRestore")->minimumWidth(), 300);
}

// Builds the personalize form through its Ui object, so members such as ui.label_27 are reached
// directly, even ones that personalizeRows does not list.
void tst_KM5x0PageForms::personalizeLook()
{
    QWidget root;
    Ui_KM5x0PersonalizeWidget ui;
    ui.setupUi(&root);
    QCOMPARE(root.objectName(), QStringLiteral("KM5x0PersonalizeWidget"));
    QCOMPARE(root.size(), QSize(814, 913));
    QCOMPARE(root.layout()->contentsMargins(), QMargins());
    QCOMPARE(ui.frmPersonalize->styleSheet(),
             QStringLiteral("#frmPersonalize\n{\nbackground-color: rgb(255, 255, 255);\n}"));
    QCOMPARE(ui.frmPersonalize->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.frmPersonalize->frameShadow(), QFrame::Plain);
    QCOMPARE(ui.frmPersonalizeBox->styleSheet(), boxStyle("frmPersonalizeBox", "192, 192, 192"));
    // The header style here ends in a line break, unlike the identity forms' headers.
    QCOMPARE(ui.frmPersonalizeHeader->styleSheet(), headerStyle() + QLatin1Char('\n'));
    QCOMPARE(ui.frmPersonalizeContent->styleSheet(),
             boxStyle("frmPersonalizeContent", "255, 255, 255") + QLatin1Char('\n'));

    // The header: icon, title, save button, left to right.
    QCOMPARE(ui.gridLayout_5->itemAtPosition(0, 0)->widget(), ui.label_34);
    // Together with label_34 at column 0, these checks fix the header order: icon, title, save
    // button.
    QCOMPARE(ui.gridLayout_5->itemAtPosition(0, 1)->widget(), ui.label_2);
    QCOMPARE(ui.gridLayout_5->itemAtPosition(0, 2)->widget(), ui.btnSaveChanges);
    QVERIFY(!ui.label_34->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(ui.label_2->font().family(), QStringLiteral("Myriad Pro"));
    QCOMPARE(ui.label_2->styleSheet(), whiteText());
    QCOMPARE(ui.label_2->indent(), 5);
    QCOMPARE(ui.label_2->property("fontPointSizeIncrement").toInt(), 4);
    QCOMPARE(ui.btnSaveChanges->minimumWidth(), 200);
    QCOMPARE(ui.btnImageLoadFromFile->minimumWidth(), 200);

    // The large device picture is 100 pixels wide and at least 300 pixels tall. The thumbnails
    // below are fixed at 40×40.
    QCOMPARE(ui.lblDeviceImage->minimumSize(), QSize(100, 300));
    QCOMPARE(ui.lblDeviceImage->maximumWidth(), 100);
    QCOMPARE(ui.lblDeviceImage->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel *thumbnail : {ui.lblDeviceImageTyrlin, ui.lblDeviceImageCustom}) {
        QCOMPARE(thumbnail->minimumSize(), QSize(40, 40));
        QCOMPARE(thumbnail->maximumSize(), QSize(40, 40));
    }
    for (QLabel *header : {ui.label, ui.label_4, ui.lblDknCloudHeader}) {
        QCOMPARE(header->styleSheet(), sectionStyle());
        QCOMPARE(header->margin(), 5);
        QCOMPARE(header->indent(), 5);
        QCOMPARE(header->property("fontPointSizeIncrement").toInt(), 3);
    }
    // label_27 is not in personalizeRows; only its wrapping, alignment, start and end are checked,
    // so the example name quoted in its middle is left open.
    for (QLabel *help : {ui.label_27, ui.label_28, ui.lblDknCloudDesc}) {
        QVERIFY(help->wordWrap());
        QCOMPARE(help->alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);
    }
    QVERIFY(ui.label_27->text().startsWith(
            QStringLiteral("A unique device name is used to identify each device "
                           "independently.\nWe recommend a name related to the model you use it "
                           "for, e.g. \"")));
    QVERIFY(ui.label_27->text().endsWith(QStringLiteral("\".")));
    // The cloud checkbox is built disabled.
    QVERIFY(!ui.chkDknCloud->isEnabled());

    // The content rows from the top, as numbered from 1.
    const QList<QWidget *> rows = {ui.label,   ui.label_27, ui.edtDeviceName,     nullptr,
                                   ui.label_4, ui.label_28, nullptr,              nullptr,
                                   ui.lblDknCloudHeader, ui.lblDknCloudDesc, ui.chkDknCloud};
    // The list starts at grid row 1, hence row + 1. Worked through: list index 6 is null and grid
    // row 7 is checked next as gridLayout_4, while indices 3 and 7 map to grid rows 4 and 8, which
    // are checked as spacers.
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row))
            QCOMPARE(ui.gridLayout_35->itemAtPosition(row + 1, 0)->widget(), rows.at(row));
    }
    QCOMPARE(ui.gridLayout_35->itemAtPosition(7, 0)->layout(), ui.gridLayout_4);
    for (int gap : {4, 8})
        QVERIFY(ui.gridLayout_35->itemAtPosition(gap, 0)->spacerItem());
    // The picture choices form a two-row grid: thumbnail then radio button, with the load button
    // and an expanding spacer after the custom option.
    QCOMPARE(ui.gridLayout_4->itemAtPosition(0, 0)->widget(), ui.lblDeviceImageTyrlin);
    QCOMPARE(ui.gridLayout_4->itemAtPosition(0, 1)->widget(), ui.rbDefaultImage);
    QCOMPARE(ui.gridLayout_4->itemAtPosition(1, 0)->widget(), ui.lblDeviceImageCustom);
    QCOMPARE(ui.gridLayout_4->itemAtPosition(1, 1)->widget(), ui.rbCustomImage);
    QCOMPARE(ui.gridLayout_4->itemAtPosition(1, 2)->widget(), ui.btnImageLoadFromFile);
    QVERIFY(ui.gridLayout_4->itemAtPosition(1, 3)->spacerItem()->expandingDirections()
            & Qt::Horizontal);

    // Two exclusive options, none checked, only the custom one standing for true.
    QVERIFY(ui.btnGrpDeviceImage->exclusive());
    // The group must hold exactly these two buttons, in this order.
    QCOMPARE(ui.btnGrpDeviceImage->buttons(),
             (QList<QAbstractButton *>{ui.rbDefaultImage, ui.rbCustomImage}));
    QVERIFY(!ui.btnGrpDeviceImage->checkedButton());
    // The default option carries no useCustomDeviceImage property at all, so the variant is
    // invalid; only the custom option has it, set to true.
    QVERIFY(!ui.rbDefaultImage->property("useCustomDeviceImage").isValid());
    QCOMPARE(ui.rbCustomImage->property("useCustomDeviceImage"), QVariant(true));
}

void tst_KM5x0PageForms::nothingUntranslatedInGerman_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    // The retranslation is wrapped explicitly because QTest checks the streamed value's own type
    // against the column's type.
    QTest::newRow("personalize") << form<Ui_KM5x0PersonalizeWidget>()
                                 << FormRetranslation(retranslate<Ui_KM5x0PersonalizeWidget>);
    QTest::newRow("unsupported") << form<Ui_KM5x0CompatibilityWidget>()
                                 << FormRetranslation(retranslate<Ui_KM5x0CompatibilityWidget>);
    QTest::newRow("recovery") << form<Ui_KM5x0RecoveryWidget>()
                              << FormRetranslation(retranslate<Ui_KM5x0RecoveryWidget>);
}

// Every text the form looks up is in the form's own context and has its German.
void tst_KM5x0PageForms::nothingUntranslatedInGerman()
{
    // The helper takes the form factory, its retranslation and the German catalogue built with the
    // tests.
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    checkFormFullyTranslated(create, retranslation, buildPath(QStringLiteral(KM5X0_CATALOGUE)));
}

// The content list of the forms keeps its cache under the test's own home folder.
int main(int argc, char *argv[])
{
    useOwnHomeFolder();
    QApplication app(argc, argv);
    // In test mode QStandardPaths returns test-specific locations instead of the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    // Runs before qExec, so what it sets up is in place before the first form is built.
    initKM5x0Resources();
    tst_KM5x0PageForms test;
    // Records this source file's folder for QTest's test-data lookup before the tests run.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_km5x0pageforms.moc"
