// The Tyrlin personalisation, unsupported-firmware and recovery forms as built: their named
// objects with classes and texts in English and German, and their grey and white look.
#include "pageformtesting.h"
#include "testhome.h"
#include "testpaths.h"

#include <tyrlinresources.h>
#include <forms/TYCompatibilityWidget.h>
#include <forms/TYPersonalizeWidget.h>
#include <forms/TYRecoveryWidget.h>
#include <onlinecontent.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

namespace {

using PageLooks::boxStyle;

// One expected object of a form: the objectName to look up, the class it must be, and its expected
// English and German texts; addRows streams the four fields into the matching columns of
// objects_data.
struct Row
{
    // Only unique within one form: label_114 and label_21 appear in both compatibilityRows and
    // recoveryRows with different texts, and each list is checked only against its own form.
    const char *name;
    // Custom classes such as DKNetOnlineContent are given by name, like the standard Qt ones.
    const char *className;
    QString english; // null: the object shows no text of its own
    QString german;  // null: the text is not translated
};

// A default-constructed QString is null, while "" is empty but not null; rows use this null to say
// "no text" and "" to say the object's text must be empty, as the image labels' is.
const QString none;

// Expected English text of label_53. The \n and the escaped quotes stand exactly where the form's
// text has them.
const QString Notice = QStringLiteral(
        "Since availability of the Online Update functionality, file based updates are "
        "deprecated.\nIf you, nevertheless, received an update file from Zorvan Support, you can "
        "upload it to your device using the \"Update from file...\" button.");

// The grey fade of section captions, the white fade of box headers.
QString fade(const char *colour)
{
    // %1 is filled in twice, so fade("192, 192, 192") gives stop:0 rgba(192, 192, 192, 255) and
    // stop:1 rgba(192, 192, 192, 0): the colour fully opaque at the left edge and fully
    // transparent at the right.
    return QStringLiteral("background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                          "stop:0 rgba(%1, 255), stop:1 rgba(%1, 0));\nborder-radius: 10px;")
            .arg(QLatin1String(colour));
}
// Wraps the white fade in a ".QFrame" rule. identityLook compares it unchanged, while
// personalizeLook appends one newline, so the exact text matters.
QString headerStyle()
{
    return QStringLiteral(".QFrame\n{\n") + fade("255, 255, 255") + QStringLiteral("\n}");
}

// Objects that the unsupported-firmware and recovery forms share. objects_data appends each form's
// own list to this one, so both forms are checked for the same tab widget, tabs, captions and
// image labels.
const QList<Row> identityRows = {
        {"tabWidget", "QTabWidget", none, none},
        {"tabDeviceInformation", "QWidget", "Device Information", "Geräte Übersicht"},
        {"label_34", "QLabel", "", none},
        {"lblDevInfoDeviceName", "QLabel", "Device Name", none},
        {"lblDeviceImage", "QLabel", "", none},
        {"label_9", "QLabel", "Device Overview", "Geräte Info"},
        {"label_2", "QLabel", "Hardware", "Hardware"},
        {"lblDevInfoHWVer", "QLabel", "hardware version", none},
        {"tabUpdateFirmware", "QWidget", "Update Firmware", "Firmware Update"},
        {"label_69", "QLabel", "", none},
        {"lblUpdateFirmwareHeader", "QLabel", "Update Firmware", "Firmware Update"},
        {"label_39", "QLabel", "", none},
        {"label_64", "QLabel", "File based Update", "Datei basiertes Update"},
        {"label_53", "QLabel", Notice, none},
        {"btnUpdateFirmwareUpdateFromFile", "QPushButton", "Update from file...",
         "Update von Datei..."},
};

// The unsupported-firmware form's own objects. DKNetOnlineContent is listed inside "frame" with
// null texts, so only its name and class have anything to match.
const QList<Row> compatibilityRows = {
        {"label_114", "QLabel", " Unsupported Firmware", "Nicht unterstützte Firmware"},
        {"label_21", "QLabel",
         "The firmware on this Tyrlin is not supported by this version of Rotavis.\n\nYou have "
         "the following possibilities:\n1. If you recently updated your device, please check if "
         "Rotavis updates are available.\n2. Check the \"Online Content\" section for the latest "
         "firmware and update the device with it.",
         none},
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

// The recovery form's own objects. The German text of label_61 is the same as the English one, so
// that row still pins a translation.
const QList<Row> recoveryRows = {
        {"label_114", "QLabel", "Recovery Mode - Important Information",
         "Recovery Modus - Wichtige Information"},
        {"label_21", "QLabel",
         "This Tyrlin is in \"Recovery Mode\" and thus not working properly.\n\nPlease try these "
         "steps to get it back to normal operation:\n1. Do a power-cycle and check if it works "
         "normally again.\n2. If you failed to update the firmware, please try updating a second "
         "time.\n3. Access “Online Content” using the \"Restore Firmware\" and continue from "
         "there.\n\nIf you fail to get your device back to normal operation, please contact "
         "Zorvan's Customer Support.",
         none},
        {"label_61", "QLabel", "Restore Firmware", "Restore Firmware"},
        {"label_115", "QLabel",
         "You need the serial number of this device to access “Online Content”. Since this is "
         "not possible in Recovery Mode you need to restore the device using the \"Restore "
         "Firmware\" first.\nThe \"Restore Firmware\" preserves all your settings, but allows a "
         "more sophisticated communication with the device.",
         none},
        {"btnUpdateFirmwareRestore", "QPushButton", "Restore device using \"Restore Firmware\"...",
         "Lade die \"Restore Firmware\"..."},
};

// The personalisation form needs no identity rows. Its layouts and button group carry null texts,
// so only their names and classes are compared.
const QList<Row> personalizeRows = {
        {"frmPersonalize", "QFrame", none, none},
        {"lblBack", "QLabel", "<a href=\"mainView\">back</a>", "<a href=\"mainView\">zurück</a>"},
        {"label_2", "QLabel", "Personalize your Tyrlin", none},
        {"btnSaveChanges", "QPushButton", "Save Changes", "Änderungen speichern"},
        {"label", "QLabel", "Device Name", "Gerätename"},
        {"edtDeviceName", "QLineEdit", none, none},
        {"label_4", "QLabel", "Device Image", "Gerätebild"},
        {"label_28", "QLabel",
         "The device image is shown on the left side of the Device Overview tab.", none},
        {"rbDefaultImage", "QRadioButton", "Tyrlin", "Tyrlin"},
        {"rbCustomImage", "QRadioButton", "Custom", "Eigenes Bild"},
        {"btnImageLoadFromFile", "QPushButton", "load from file...", "aus Datei laden..."},
        {"lblDknCloudHeader", "QLabel", "quenlor Network Cloud Synchronisation", none},
        {"lblDknCloudDesc", "QLabel",
         "Device data can be synchronized across multiple installations using the quenlor "
         "Network Cloud.",
         none},
        {"chkDknCloud", "QCheckBox", "use quenlor Network Cloud for this device", none},
        {"btnGrpDeviceImage", "QButtonGroup", none, none},
        {"gridLayout_3", "QGridLayout", none, none},
        {"gridLayout_35", "QGridLayout", none, none},
        {"gridLayout_4", "QGridLayout", none, none},
};

// QObject::findChild searches all descendants by default and returns nullptr when no object of
// type T has the name. T defaults to QWidget for calls that only read geometry or a style sheet.
template<class T = QWidget>
T *child(const std::unique_ptr<QWidget> &root, const char *name)
{
    return root->findChild<T *>(QLatin1String(name));
}

} // namespace

// Data-driven Qt Test case: each *_data slot fills a table, and QTest runs the slot of the same
// name once per row of it.
class tst_TyrlinPageForms : public QObject
{
    Q_OBJECT

private slots:
    void objects_data();
    void objects();
    void identityLook_data();
    void identityLook();
    void compatibilityListsTheFamilysContent();
    void personalizeLook();
    void nothingUntranslatedInGerman_data();
    void nothingUntranslatedInGerman();

private:
    // Shared by objects_data for all three forms, so every form's rows have the same columns and
    // the same title pattern.
    static void addRows(const char *formName, const FormFactory &create,
                        const FormRetranslation &retranslation, const QList<Row> &rows);
};

void tst_TyrlinPageForms::addRows(const char *formName, const FormFactory &create,
                                  const FormRetranslation &retranslation, const QList<Row> &rows)
{
    for (const Row &row : rows) {
        // Row titles read "<form> <object>", for example "recovery label_114". The same factory
        // and retranslation are streamed into every row of one form, and the order of the <<
        // operands must match the order of the addColumn calls.
        QTest::addRow("%s %s", formName, row.name) << create << retranslation << row.name
                                                   << row.className << row.english << row.german;
    }
}

void tst_TyrlinPageForms::objects_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");

    // The "+" concatenates the lists with identityRows first. The compatibility form thus gets 15
    // + 11 rows, and the recovery form 15 + 5.
    addRows("unsupported", form<Ui_TYCompatibilityWidget>(),
            retranslate<Ui_TYCompatibilityWidget>, identityRows + compatibilityRows);
    addRows("recovery", form<Ui_TYRecoveryWidget>(), retranslate<Ui_TYRecoveryWidget>,
            identityRows + recoveryRows);
    addRows("personalize", form<Ui_TYPersonalizeWidget>(), retranslate<Ui_TYPersonalizeWidget>,
            personalizeRows);
}

// German null: either untranslated, or translated with a wording not pinned here.
void tst_TyrlinPageForms::objects()
{
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, english);
    QFETCH(QString, german);
    // One row checks both languages: checkFormObject gets the English and German expectations
    // together with the German catalogue.
    checkFormObject(create, retranslation, name, className, english, german,
                    buildPath(QStringLiteral(TYRLIN_CATALOGUE)));
}

// The two identity forms differ only in root name, size and bottom layout margin, so those are the
// only columns.
void tst_TyrlinPageForms::identityLook_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bottomMargin");
    QTest::newRow("unsupported") << form<Ui_TYCompatibilityWidget>() << "TYCompatibilityWidget"
                                 << QSize(931, 1146) << 0;
    QTest::newRow("recovery") << form<Ui_TYRecoveryWidget>() << "TYRecoveryWidget"
                              << QSize(690, 832) << 6;
}

void tst_TyrlinPageForms::identityLook()
{
    QFETCH(FormFactory, create);
    // Each call of the factory builds a fresh form, owned by the unique_ptr and destroyed at the
    // end of the slot.
    const std::unique_ptr<QWidget> root = create();
    QTEST(root->objectName(), "formName");
    QTEST(root->size(), "size");
    const QMargins margins = root->layout()->contentsMargins();
    // Left, top and right are compared as one sum against 0, so a failure reports the sum, not
    // which side differs.
    QCOMPARE(margins.left() + margins.top() + margins.right(), 0);
    QTEST(margins.bottom(), "bottomMargin");
    auto *tabs = child<QTabWidget>(root, "tabWidget");
    // The device information tab is both shown first and placed at index 0, and the firmware tab
    // at index 1.
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->indexOf(child(root, "tabDeviceInformation")), 0);
    QCOMPARE(tabs->indexOf(child(root, "tabUpdateFirmware")), 1);

    // Outer boxes use the grey colour, while the content frames below use white.
    for (const char *name : {"frmDeviceInformationBox", "frmUpdateFirmwareBox"})
        QCOMPARE(child(root, name)->styleSheet(), boxStyle(name, "192, 192, 192"));
    // The device information content sheet ends in an extra newline and the firmware content sheet
    // does not. The comparisons are exact, so this difference is pinned.
    QCOMPARE(child(root, "frmDeviceInformationContent")->styleSheet(),
             boxStyle("frmDeviceInformationContent", "255, 255, 255") + QLatin1Char('\n'));
    QCOMPARE(child(root, "frmUpdateFirmwareContent")->styleSheet(),
             boxStyle("frmUpdateFirmwareContent", "255, 255, 255"));
    for (const char *name : {"frmDeviceInformationHeader", "frmUpdateFirmwareHeader"})
        QCOMPARE(child(root, name)->styleSheet(), headerStyle());
    for (const char *name : {"frmDeviceInformationBox", "frmDeviceInformationContent",
                             "frmUpdateFirmwareBox", "frmUpdateFirmwareContent"}) {
        QCOMPARE(child<QFrame>(root, name)->frameShape(), QFrame::StyledPanel);
        QCOMPARE(child<QFrame>(root, name)->frameShadow(), QFrame::Raised);
    }
    // Section captions; label_114 comes from each form's own rows. Each must carry the grey fade,
    // a fixed font family and the dynamic property fontPointSizeIncrement set to 3.
    for (const char *name : {"label_114", "label_9", "label_64"}) {
        auto *label = child<QLabel>(root, name);
        QCOMPARE(label->styleSheet(), fade("192, 192, 192"));
        QCOMPARE(label->font().family(), QStringLiteral("Myriad Pro"));
        QCOMPARE(label->property("fontPointSizeIncrement").toInt(), 3);
    }
    // Headings carry no style sheet of their own and a larger size increment (4) than the captions
    // (3).
    for (const char *name : {"lblDevInfoDeviceName", "lblUpdateFirmwareHeader"}) {
        auto *label = child<QLabel>(root, name);
        QVERIFY(label->styleSheet().isEmpty());
        QCOMPARE(label->property("fontPointSizeIncrement").toInt(), 4);
    }
    for (const char *name : {"lblDeviceImage", "label_39", "label_34", "label_69"})
        QVERIFY(!child<QLabel>(root, name)->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(child(root, "lblDeviceImage")->maximumWidth(), 100);
}

// No device type is set: the list shows the content of its default type, the Tyrlin's.
void tst_TyrlinPageForms::compatibilityListsTheFamilysContent()
{
    // form<...>() returns a factory, and the second () calls it, giving the unique_ptr that owns
    // the root.
    const std::unique_ptr<QWidget> root = form<Ui_TYCompatibilityWidget>()();
    auto *online = child<DKNetOnlineContent>(root, "dknetOnlineContent");
    QCOMPARE(online->parentWidget(), child(root, "frame"));
    // The enum values are cast to int and compared as plain numbers, 1 and 427, with no names for
    // them.
    QCOMPARE(int(online->deviceType()), 1);
    QCOMPARE(int(online->hiddenColumns()), 427);
    QCOMPARE(child<QFrame>(root, "frame")->frameShape(), QFrame::StyledPanel);
}

void tst_TyrlinPageForms::personalizeLook()
{
    // Built with setupUi directly on a stack widget, so the ui members can be reached by name
    // instead of through findChild.
    QWidget root;
    Ui_TYPersonalizeWidget ui;
    ui.setupUi(&root);
    QCOMPARE(root.objectName(), QStringLiteral("TYPersonalizeWidget"));
    QCOMPARE(root.size(), QSize(814, 913));
    QCOMPARE(ui.frmPersonalize->frameShadow(), QFrame::Plain);
    QCOMPARE(ui.frmPersonalizeBox->styleSheet(), boxStyle("frmPersonalizeBox", "192, 192, 192"));
    // Unlike the identity forms' header, this header's sheet ends with one extra newline.
    QCOMPARE(ui.frmPersonalizeHeader->styleSheet(), headerStyle() + QLatin1Char('\n'));
    for (QFrame *frame : {ui.frmPersonalizeHeader, ui.frmPersonalizeContent}) {
        QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
    }
    QVERIFY(ui.label_2->styleSheet().isEmpty());
    for (QLabel *header : {ui.label, ui.label_4, ui.lblDknCloudHeader})
        QCOMPARE(header->styleSheet(), fade("192, 192, 192"));
    // label_27 has no row; only the end of its text, a quote followed by a period, is pinned.
    QVERIFY(ui.label_27->text().endsWith(QStringLiteral("\".")));
    QVERIFY(!ui.chkDknCloud->isEnabled());
    // No button in the device image group is checked right after setupUi.
    QVERIFY(!ui.btnGrpDeviceImage->checkedButton());
    // The dynamic property is set only on the custom radio button: the default one has no such
    // property at all, so property() returns an invalid QVariant.
    QVERIFY(!ui.rbDefaultImage->property("useCustomDeviceImage").isValid());
    QCOMPARE(ui.rbCustomImage->property("useCustomDeviceImage"), QVariant(true));
}

void tst_TyrlinPageForms::nothingUntranslatedInGerman_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<FormRetranslation>("retranslation");
    // FormRetranslation(...) is written out because QTest's operator<< takes the operand's own
    // type and checks it against the column's type; a bare function would not be of
    // FormRetranslation's type.
    QTest::newRow("personalize") << form<Ui_TYPersonalizeWidget>()
                                 << FormRetranslation(retranslate<Ui_TYPersonalizeWidget>);
    QTest::newRow("unsupported") << form<Ui_TYCompatibilityWidget>()
                                 << FormRetranslation(retranslate<Ui_TYCompatibilityWidget>);
    QTest::newRow("recovery") << form<Ui_TYRecoveryWidget>()
                              << FormRetranslation(retranslate<Ui_TYRecoveryWidget>);
}

void tst_TyrlinPageForms::nothingUntranslatedInGerman()
{
    QFETCH(FormFactory, create);
    QFETCH(FormRetranslation, retranslation);
    // One row per form: the whole form is checked against the German catalogue, not a list of
    // objects.
    checkFormFullyTranslated(create, retranslation, buildPath(QStringLiteral(TYRLIN_CATALOGUE)));
}

// The content list of the forms keeps its cache under the test's own home folder.
int main(int argc, char *argv[])
{
    useOwnHomeFolder();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Registers the resources before any form is built, so the image labels in identityLook find
    // their pixmaps.
    initTyrlinResources();
    tst_TyrlinPageForms test;
    // Records this source file's folder for QFINDTESTDATA lookups.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tyrlinpageforms.moc"
