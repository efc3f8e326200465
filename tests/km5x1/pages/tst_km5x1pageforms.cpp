// The KM5x1 personalisation, unsupported-firmware and recovery forms as built: their named
// objects with classes, texts, looks and pictures, and which texts go through the form's
// translation context.
#include "pageformtesting.h"
#include "testhome.h"
#include "testpaths.h"
#include "testtranslators.h"

#include <forms/KM5x1CompatibilityWidget.h>
#include <forms/KM5x1PersonalizeWidget.h>
#include <forms/KM5x1RecoveryWidget.h>
#include <onlinecontent.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// These three looks come from the shared PageLooks helpers, so each comparison below checks a
// form's style sheet against a spelling kept in one place; as namespace-scope constants they are
// built once, before main runs.
const QString SectionStyle = PageLooks::sectionStyle();
const QString HeaderStyle = PageLooks::headerStyle();
const QString WhiteText = PageLooks::whiteText();
using PageLooks::boxStyle;

// The full text expected on label_21 of the unsupported form, newlines included; objects compares
// it exactly and, because its row is marked translated, expects the whole text to go through the
// translator as one string.
const QString Explanation = QStringLiteral(
        "The firmware on this KM521 is not supported by this version of Rotavis.\n\nYou have the "
        "following possibilities:\n1. If you recently updated your device, please check if "
        "Rotavis updates are available.\n2. Check the \"Online Content\" section for the latest "
        "firmware and update the device with it.");
// The full text expected on label_21 of the recovery form, compared exactly and expected to pass
// through the translator as one string.
const QString Instructions = QStringLiteral(
        "This KM521 is in \"Recovery Mode\" and thus not working properly.\n\nPlease try these "
        "steps to get it back to normal operation:\n1. Do a power-cycle and check if it works "
        "normally again.\n2. If you failed to update the firmware, please try updating a second "
        "time.\n\nIf you fail to get your device back to normal operation, please contact "
        "Zorvan's Customer Support.");
// The text expected on label_53 in both identity forms; it reaches both through the shared
// identityCommon rows.
const QString Notice = QStringLiteral(
        "Since availability of the Online Update functionality, file based updates are "
        "deprecated.\nIf you, nevertheless, received an update file from Zorvan Support, you can "
        "upload it to your device using the \"Update from file...\" button.");

// One expected object of a form. objects finds it by objectName, compares its meta-object class
// name exactly, and checks its text only when text is not null.
struct Row
{
    const char *name;
    const char *className;
    QString text; // null: the object shows no text of the table
    // True when the form's retranslation must pass the text through the installed translator, so
    // the text shows marked after a language change; false when the text must come back unchanged.
    bool translated;
};

} // namespace


// Data-driven Qt test: each slot with a _data partner runs once per row of that table, and most
// rows carry a factory so every run builds its own fresh form.
class tst_KM5x1PageForms : public QObject
{
    Q_OBJECT

private slots:
    void objects_data();
    void objects();
    void personalizeLook();
    void identityLook_data();
    void identityLook();
    void onlineContentIsTheFamilys_data();
    void onlineContentIsTheFamilys();
    void retranslationKeepsTheUnitsValues_data();
    void retranslationKeepsTheUnitsValues();
    void everyTextHasItsGerman_data();
    void everyTextHasItsGerman();

private:
    // Appends rows of one form to the objects table; the retranslation is taken as a std::function
    // so a plain function passed here is converted before it is streamed.
    void addRows(const char *form, const FormFactory &create,
                 const std::function<void(QWidget *)> &retranslation,
                 std::initializer_list<Row> rows);
};

// Adds one data row per Row, tagged "<form> <object>", e.g. "personalize lblBack". Every row of a
// call carries the same factory and retranslation, so objects can build a fresh form per row.
void tst_KM5x1PageForms::addRows(const char *formName, const FormFactory &create,
                                 const std::function<void(QWidget *)> &retranslation,
                                 std::initializer_list<Row> rows)
{
    for (const Row &row : rows) {
        // The streaming order must match the addColumn order in objects_data, since QTest fills
        // columns by position and checks each value's type against its column.
        QTest::addRow("%s %s", formName, row.name) << create << retranslation << row.name
                                                   << row.className << row.text << row.translated;
    }
}

// Table for objects: how to build the form, how to retranslate it, and one expected object with
// its class, text and translation flag.
void tst_KM5x1PageForms::objects_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<std::function<void(QWidget *)>>("retranslation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("translated");

    // A default-built QString is null, unlike "": rows with none skip the text check, while rows
    // with "" require the object to show an empty text.
    const QString none;
    // Personalize form rows. label_2 is expected to keep its title after retranslation, while its
    // neighbours marked true must come back marked.
    addRows("personalize", form<Ui_KM5x1PersonalizeWidget>(),
            retranslate<Ui_KM5x1PersonalizeWidget>,
            {
                    {"frmPersonalize", "QFrame", none, false},
                    {"lblBack", "QLabel", "<a href=\"mainView\">back</a>", true},
                    {"frmPersonalizeBox", "QFrame", none, false},
                    {"frmPersonalizeHeader", "QFrame", none, false},
                    {"label_34", "QLabel", "", false},
                    {"label_2", "QLabel", "Personalize your KM521", false},
                    {"btnSaveChanges", "QPushButton", "Save Changes", true},
                    {"lblDeviceImage", "QLabel", "", false},
                    {"frmPersonalizeContent", "QFrame", none, false},
                    {"label", "QLabel", "Device Name", true},
                    {"label_27", "QLabel",
                     "A unique device name is used to identify each device independently.\nWe "
                     "recommend a name related to the model you use it for, e.g. \"Falcon "
                     "550\".",
                     true},
                    {"edtDeviceName", "QLineEdit", none, false},
                    {"label_4", "QLabel", "Device Image", true},
                    {"label_28", "QLabel",
                     "The device image is shown on the left side of the Device Overview tab.",
                     true},
                    {"lblDeviceImageTyrlin", "QLabel", "", false},
                    {"rbDefaultImage", "QRadioButton", "KM5x1", true},
                    {"lblDeviceImageCustom", "QLabel", "", false},
                    {"rbCustomImage", "QRadioButton", "Custom", true},
                    {"btnImageLoadFromFile", "QPushButton", "load from file...", true},
                    {"lblDknCloudHeader", "QLabel", "quenlor Network Cloud Synchronisation", true},
                    {"lblDknCloudDesc", "QLabel",
                     "Device data can be synchronized across multiple installations using the "
                     "quenlor Network Cloud.",
                     true},
                    {"chkDknCloud", "QCheckBox", "use quenlor Network Cloud for this device", true},
                    {"btnGrpDeviceImage", "QButtonGroup", none, false},
                    {"gridLayout_3", "QGridLayout", none, false},
                    {"gridLayout", "QGridLayout", none, false},
                    {"gridLayout_2", "QGridLayout", none, false},
                    {"gridLayout_33", "QGridLayout", none, false},
                    {"horizontalLayout_88", "QHBoxLayout", none, false},
                    {"verticalLayout_5", "QVBoxLayout", none, false},
                    {"gridLayout_35", "QGridLayout", none, false},
                    {"gridLayout_4", "QGridLayout", none, false},
            });

    // Rows the unsupported and recovery forms share, used by both addRows calls below; the named
    // initializer_list keeps its elements alive for the whole function.
    const std::initializer_list<Row> identityCommon = {
            {"tabWidget", "QTabWidget", none, false},
            {"tabDeviceInformation", "QWidget", "Device Information", true},
            {"frmDeviceInformationBox", "QFrame", none, false},
            {"frmDeviceInformationHeader", "QFrame", none, false},
            {"label_34", "QLabel", "", false},
            {"lblDevInfoDeviceName", "QLabel", "Device Name", false},
            {"lblDeviceImage", "QLabel", "", false},
            {"frmDeviceInformationContent", "QFrame", none, false},
            {"label_9", "QLabel", "Device Overview", true},
            {"label_2", "QLabel", "Hardware", true},
            {"label", "QLabel", "Serial Number", true},
            {"lblDevInfoHWVer", "QLabel", "hardware version", false},
            {"lblDevInfoSerial", "QLabel", "serial number", false},
            {"label_116", "QLabel", "Online Content", true},
            {"dknetOnlineContent", "DKNetOnlineContent", none, false},
            {"tabUpdateFirmware", "QWidget", "Update Firmware", true},
            {"frmUpdateFirmwareBox", "QFrame", none, false},
            {"frmUpdateFirmwareHeader", "QFrame", none, false},
            {"label_69", "QLabel", "", false},
            {"lblUpdateFirmwareHeader", "QLabel", "Update Firmware", true},
            {"label_39", "QLabel", "", false},
            {"frmUpdateFirmwareContent", "QFrame", none, false},
            {"label_64", "QLabel", "File based Update", true},
            {"label_53", "QLabel", Notice, true},
            {"btnUpdateFirmwareUpdateFromFile", "QPushButton", "Update from file...", true},
            {"gridLayout_4", "QGridLayout", none, false},
            {"gridLayout", "QGridLayout", none, false},
            {"gridLayout_7", "QGridLayout", none, false},
            {"gridLayout_3", "QGridLayout", none, false},
            {"verticalLayout_2", "QVBoxLayout", none, false},
            {"gridLayout_41", "QGridLayout", none, false},
            {"gridLayout_5", "QGridLayout", none, false},
            {"gridLayout_8", "QGridLayout", none, false},
            {"gridLayout_2", "QGridLayout", none, false},
            {"gridLayout_6", "QGridLayout", none, false},
            {"verticalLayout", "QVBoxLayout", none, false},
            {"gridLayout_13", "QGridLayout", none, false},
            {"horizontalLayout_42", "QHBoxLayout", none, false},
    };
    // The two calls for the same form add to one table, so the tags stay unique only while the
    // shared list and the form's own list name different objects.
    addRows("unsupported", form<Ui_KM5x1CompatibilityWidget>(),
            retranslate<Ui_KM5x1CompatibilityWidget>, identityCommon);
    // Objects only the unsupported form has, among them the firmware caption and its value label.
    addRows("unsupported", form<Ui_KM5x1CompatibilityWidget>(),
            retranslate<Ui_KM5x1CompatibilityWidget>,
            {
                    {"label_114", "QLabel", " Unsupported Firmware", true},
                    {"label_21", "QLabel", Explanation, true},
                    {"label_3", "QLabel", "Firmware", true},
                    {"lblDevInfoFWVer", "QLabel", "firmware version", false},
            });
    // The recovery form gets the same shared rows but no firmware rows, so lblDevInfoFWVer is not
    // expected there.
    addRows("recovery", form<Ui_KM5x1RecoveryWidget>(), retranslate<Ui_KM5x1RecoveryWidget>,
            identityCommon);
    // Recovery differs from the unsupported form in the title and the text of label_21.
    addRows("recovery", form<Ui_KM5x1RecoveryWidget>(), retranslate<Ui_KM5x1RecoveryWidget>,
            {
                    {"label_114", "QLabel", "Recovery Mode", true},
                    {"label_21", "QLabel", Instructions, true},
            });
}

// Checks one table row: the object exists under its name, has the expected class, shows the
// expected text, and after a retranslation shows it marked or unchanged as the row says.
void tst_KM5x1PageForms::objects()
{
    QFETCH(FormFactory, create);
    QFETCH(std::function<void(QWidget *)>, retranslation);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(bool, translated);

    // The unique_ptr owns the root; deleting it at the end of the run also deletes every child, so
    // no form outlives its row.
    const std::unique_ptr<QWidget> root = create();
    QObject *object = root->findChild<QObject *>(name);
    // The message names the missing object, so a renamed object is reported by its expected name.
    QVERIFY2(object, qPrintable(name));
    // The class name from the meta-object is the most derived one, so a subclass fails too;
    // QButtonGroup and layouts are plain QObjects and are found the same way.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    // Objects whose row has a null text are only checked for existence and class.
    if (text.isNull())
        return;
    // Tab pages are expected to show their tab title, e.g. "Device Information" for
    // tabDeviceInformation.
    QCOMPARE(shownText(root.get(), object), text);

    // A language change runs the form's retranslation: the table's texts go through the
    // translator, the others stay as they are.
    MarkingTranslator marking;
    // The marking translator is installed only around the retranslation and removed right after,
    // so no later lookup in this run goes through it.
    QCoreApplication::installTranslator(&marking);
    retranslation(root.get());
    QCoreApplication::removeTranslator(&marking);
    // A row marked translated expects MarkingTranslator::marked(text); any other row expects the
    // very same text again.
    QCOMPARE(shownText(root.get(), object), translated ? MarkingTranslator::marked(text) : text);
}

// Checks the look and layout of the personalize form, built directly with setupUi on a stack
// widget; ui holds only pointers into root's children.
void tst_KM5x1PageForms::personalizeLook()
{
    QWidget root;
    Ui_KM5x1PersonalizeWidget ui;
    ui.setupUi(&root);
    // setupUi gives the root the form's own object name.
    QCOMPARE(root.objectName(), QStringLiteral("KM5x1PersonalizeWidget"));
    QCOMPARE(root.layout()->contentsMargins(), QMargins());
    QCOMPARE(ui.frmPersonalize->styleSheet(),
             QStringLiteral("#frmPersonalize\n{\nbackground-color: rgb(255, 255, 255);\n}"));
    QCOMPARE(ui.frmPersonalize->frameShape(), QFrame::StyledPanel);
    QCOMPARE(ui.frmPersonalize->frameShadow(), QFrame::Plain);
    // boxStyle builds the expected sheet for the frame with the given name and colour, so each box
    // is checked against its own name.
    QCOMPARE(ui.frmPersonalizeBox->styleSheet(), boxStyle("frmPersonalizeBox", "192, 192, 192"));
    QCOMPARE(ui.frmPersonalizeHeader->styleSheet(), HeaderStyle);
    QCOMPARE(ui.frmPersonalizeHeader->frameShadow(), QFrame::Raised);
    QCOMPARE(ui.frmPersonalizeContent->styleSheet(),
             boxStyle("frmPersonalizeContent", "255, 255, 255"));
    QCOMPARE(ui.frmPersonalizeContent->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    // The header row: icon, title, save button, left to right.
    QCOMPARE(ui.horizontalLayout_88->indexOf(ui.label_34), 0);
    QCOMPARE(ui.horizontalLayout_88->indexOf(ui.label_2), 1);
    QCOMPARE(ui.horizontalLayout_88->indexOf(ui.btnSaveChanges), 2);
    // The header icon must carry a picture; a null pixmap means it has none.
    QVERIFY(!ui.label_34->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(ui.label_2->font().family(), QStringLiteral("Myriad Pro"));
    QCOMPARE(ui.label_2->styleSheet(), WhiteText);
    QCOMPARE(ui.label_2->indent(), 5);
    // A dynamic property read with toInt, so a missing property reads as 0 and fails the
    // comparison with 4.
    QCOMPARE(ui.label_2->property("fontPointSizeIncrement").toInt(), 4);
    QCOMPARE(ui.btnSaveChanges->minimumWidth(), 200);
    QCOMPARE(ui.btnImageLoadFromFile->minimumWidth(), 200);

    // The device picture column is exactly 100 wide, since minimum and maximum width match, and at
    // least 300 high.
    QCOMPARE(ui.lblDeviceImage->minimumSize(), QSize(100, 300));
    QCOMPARE(ui.lblDeviceImage->maximumWidth(), 100);
    QCOMPARE(ui.lblDeviceImage->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    // Minimum equal to maximum fixes both thumbnails at 40 by 40.
    for (QLabel *thumbnail : {ui.lblDeviceImageTyrlin, ui.lblDeviceImageCustom}) {
        QCOMPARE(thumbnail->minimumSize(), QSize(40, 40));
        QCOMPARE(thumbnail->maximumSize(), QSize(40, 40));
    }

    for (QLabel *header : {ui.label, ui.label_4, ui.lblDknCloudHeader}) {
        QCOMPARE(header->styleSheet(), SectionStyle);
        QCOMPARE(header->font().family(), QStringLiteral("Myriad Pro"));
        QCOMPARE(header->margin(), 5);
        QCOMPARE(header->indent(), 5);
        QCOMPARE(header->property("fontPointSizeIncrement").toInt(), 3);
    }
    for (QLabel *help : {ui.label_27, ui.label_28, ui.lblDknCloudDesc}) {
        QVERIFY(help->wordWrap());
        // Only the left and top bits are masked out, so further alignment flags on these labels do
        // not matter.
        QCOMPARE(help->alignment() & (Qt::AlignLeft | Qt::AlignTop), Qt::AlignLeft | Qt::AlignTop);
    }
    // The cloud checkbox is disabled in the form as built.
    QVERIFY(!ui.chkDknCloud->isEnabled());

    // Rows of the content box from the top.
    const QList<QWidget *> rows = {ui.label,
                                   ui.label_27,
                                   ui.edtDeviceName,
                                   nullptr,
                                   ui.label_4,
                                   ui.label_28,
                                   nullptr,
                                   nullptr,
                                   ui.lblDknCloudHeader,
                                   ui.lblDknCloudDesc,
                                   ui.chkDknCloud};
    for (int row = 0; row < rows.size(); ++row) {
        // Null entries are skipped here; the other rows must hold exactly the listed widget in
        // column 0.
        if (rows.at(row))
            QCOMPARE(ui.gridLayout_35->itemAtPosition(row, 0)->widget(), rows.at(row));
    }
    // Row 6 of the content grid holds the picture choice's own grid rather than a widget.
    QCOMPARE(ui.gridLayout_35->itemAtPosition(6, 0)->layout(), ui.gridLayout_4);
    // The gaps at rows 3 and 7 are spacers 10 pixels high.
    for (int gap : {3, 7})
        QCOMPARE(ui.gridLayout_35->itemAtPosition(gap, 0)->spacerItem()->sizeHint().height(), 10);
    // Column 3 of the picture grid's second row is a spacer that grows sideways.
    QVERIFY(ui.gridLayout_4->itemAtPosition(1, 3)->spacerItem()->expandingDirections()
            & Qt::Horizontal);

    // The picture choice: two exclusive options, only the custom one standing for true.
    QCOMPARE(ui.btnGrpDeviceImage->parent(), &root);
    QVERIFY(ui.btnGrpDeviceImage->exclusive());
    QCOMPARE(ui.btnGrpDeviceImage->buttons(),
             (QList<QAbstractButton *>{ui.rbDefaultImage, ui.rbCustomImage}));
    // The default option carries no such property at all, which isValid tells apart from a
    // property set to false.
    QVERIFY(!ui.rbDefaultImage->property("useCustomDeviceImage").isValid());
    QCOMPARE(ui.rbCustomImage->property("useCustomDeviceImage"), QVariant(true));
}

// The identity forms with their expected object names and the row count of their identity grid:
// three for unsupported, which adds a firmware row, and two for recovery.
void tst_KM5x1PageForms::identityLook_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<int>("identityRows");
    QTest::newRow("unsupported") << form<Ui_KM5x1CompatibilityWidget>()
                                 << "KM5x1CompatibilityWidget" << 3;
    QTest::newRow("recovery") << form<Ui_KM5x1RecoveryWidget>() << "KM5x1RecoveryWidget" << 2;
}

// Checks the look of the unsupported and recovery forms, which share most of their frames, labels
// and grids.
void tst_KM5x1PageForms::identityLook()
{
    QFETCH(FormFactory, create);
    QFETCH(int, identityRows);
    const std::unique_ptr<QWidget> root = create();
    // QTEST compares against the formName column without a QFETCH of it.
    QTEST(root->objectName(), "formName");
    // These helpers find a child of the given class and name anywhere below the root.
    auto frame = [&root](const char *name) {
        return root->findChild<QFrame *>(QLatin1String(name));
    };
    auto label = [&root](const char *name) {
        return root->findChild<QLabel *>(QLatin1String(name));
    };
    auto grid = [&root](const char *name) {
        return root->findChild<QGridLayout *>(QLatin1String(name));
    };
    QCOMPARE(root->layout()->contentsMargins(), QMargins());
    // The tab widget must be enabled and open on its first page.
    auto *tabs = root->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs->isEnabled());
    QCOMPARE(tabs->currentIndex(), 0);

    for (const char *name : {"frmDeviceInformationBox", "frmUpdateFirmwareBox"})
        QCOMPARE(frame(name)->styleSheet(), boxStyle(name, "192, 192, 192"));
    for (const char *name : {"frmDeviceInformationContent", "frmUpdateFirmwareContent"})
        QCOMPARE(frame(name)->styleSheet(), boxStyle(name, "255, 255, 255"));
    for (const char *name : {"frmDeviceInformationHeader", "frmUpdateFirmwareHeader"})
        QCOMPARE(frame(name)->styleSheet(), HeaderStyle);
    // The section headers share one look: style sheet, font, margin, indent and a size increment
    // of 3.
    for (const char *name : {"label_114", "label_9", "label_116", "label_64"}) {
        QCOMPARE(label(name)->styleSheet(), SectionStyle);
        QCOMPARE(label(name)->font().family(), QStringLiteral("Myriad Pro"));
        QCOMPARE(label(name)->margin(), 5);
        QCOMPARE(label(name)->indent(), 5);
        QCOMPARE(label(name)->property("fontPointSizeIncrement").toInt(), 3);
    }
    // The white header titles use a size increment of 4, one more than the section headers.
    for (const char *name : {"lblDevInfoDeviceName", "lblUpdateFirmwareHeader"}) {
        QCOMPARE(label(name)->styleSheet(), WhiteText);
        QCOMPARE(label(name)->font().family(), QStringLiteral("Myriad Pro"));
        QCOMPARE(label(name)->indent(), 5);
        QCOMPARE(label(name)->property("fontPointSizeIncrement").toInt(), 4);
    }
    // Minimum and maximum width of 100 pin both picture columns to exactly that width.
    for (const char *name : {"lblDeviceImage", "label_39"}) {
        QCOMPARE(label(name)->minimumWidth(), 100);
        QCOMPARE(label(name)->maximumWidth(), 100);
        QCOMPARE(label(name)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    }
    // No picture until the page is shown.
    QVERIFY(label("lblDeviceImage")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(label("label_21")->wordWrap());
    QCOMPARE(label("label_21")->margin(), 5);
    QVERIFY(label("label_53")->wordWrap());
    QCOMPARE(label("label_53")->margin(), 5);
    // Each flag is checked on its own, so the serial number fails if either mouse or keyboard
    // selection is lost.
    QVERIFY(label("lblDevInfoSerial")->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(label("lblDevInfoSerial")->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(root->findChild<QPushButton *>("btnUpdateFirmwareUpdateFromFile")->minimumWidth(),
             200);

    // The content list sits directly in the content box, below its section header.
    QGridLayout *content = grid("gridLayout_41");
    // Row 6 of the content grid holds the content list itself, with no wrapper widget around it.
    QCOMPARE(content->itemAtPosition(6, 0)->widget(),
             root->findChild<QWidget *>(QStringLiteral("dknetOnlineContent")));
    QCOMPARE(content->itemAtPosition(0, 0)->widget(), label("label_114"));
    QCOMPARE(content->itemAtPosition(1, 0)->widget(), label("label_21"));
    // Row 2 must stay empty; itemAtPosition returns null for an empty cell.
    QVERIFY(!content->itemAtPosition(2, 0));
    QCOMPARE(content->itemAtPosition(3, 0)->widget(), label("label_9"));
    QCOMPARE(content->itemAtPosition(4, 0)->layout(), grid("gridLayout_5"));
    QCOMPARE(content->itemAtPosition(5, 0)->widget(), label("label_116"));
    QGridLayout *identity = grid("gridLayout_5");
    // The identity grid has as many rows as the data says, so for unsupported the last row is 2
    // and holds the serial number in column 2.
    QCOMPARE(identity->rowCount(), identityRows);
    // Column 1 is a spacer 13 pixels wide between caption and value.
    QCOMPARE(identity->itemAtPosition(0, 1)->spacerItem()->sizeHint().width(), 13);
    QCOMPARE(identity->itemAtPosition(identityRows - 1, 2)->widget(), label("lblDevInfoSerial"));
    QCOMPARE(identity->itemAtPosition(0, 2)->widget()->sizePolicy().horizontalPolicy(),
             QSizePolicy::Expanding);
    // Every caption in column 0 of the identity grid is bold.
    for (int row = 0; row < identityRows; ++row)
        QVERIFY(identity->itemAtPosition(row, 0)->widget()->font().bold());
}

// Reuses the identity table, so each identity form runs once; only its create column is fetched
// here.
void tst_KM5x1PageForms::onlineContentIsTheFamilys_data()
{
    identityLook_data();
}

// Checks how the form sets up its content list: device type, hidden columns and data types.
void tst_KM5x1PageForms::onlineContentIsTheFamilys()
{
    QFETCH(FormFactory, create);
    const std::unique_ptr<QWidget> root = create();
    auto *content = root->findChild<DKNetOnlineContent *>(QStringLiteral("dknetOnlineContent"));
    // The device type is cast to int so it can be compared with a plain number.
    QCOMPARE(int(content->deviceType()), 5);
    // The hidden columns must match this set exactly, so hiding or showing any further column
    // fails.
    QCOMPARE(content->hiddenColumns(),
             DKNetOnlineContent::DataTypeColumn | DKNetOnlineContent::IDColumn
                     | DKNetOnlineContent::CacheStateColumn | DKNetOnlineContent::FilenameColumn
                     | DKNetOnlineContent::ChecksumColumn | DKNetOnlineContent::ErrorColumn);
    // The data types must equal those of a default-built content list, so the form must not set
    // its own.
    QCOMPARE(content->dataTypes(), DKNetOnlineContent().dataTypes());
}

// values names the labels filled in at run time; recovery lacks lblDevInfoFWVer, as its object
// rows do.
void tst_KM5x1PageForms::retranslationKeepsTheUnitsValues_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<std::function<void(QWidget *)>>("retranslation");
    QTest::addColumn<QStringList>("values");
    // The std::function wrapper is needed because QTest checks a streamed value's type against its
    // column, and a bare function would not match.
    QTest::newRow("unsupported") << form<Ui_KM5x1CompatibilityWidget>()
                                 << std::function<void(QWidget *)>(
                                            retranslate<Ui_KM5x1CompatibilityWidget>)
                                 << QStringList{"lblDevInfoDeviceName", "lblDevInfoFWVer",
                                                "lblDevInfoHWVer", "lblDevInfoSerial"};
    QTest::newRow("recovery") << form<Ui_KM5x1RecoveryWidget>()
                              << std::function<void(QWidget *)>(retranslate<Ui_KM5x1RecoveryWidget>)
                              << QStringList{"lblDevInfoDeviceName", "lblDevInfoHWVer",
                                             "lblDevInfoSerial"};
}

// Fills the value labels and two pictures as if at run time, then checks that a retranslation
// leaves all of them as they were.
void tst_KM5x1PageForms::retranslationKeepsTheUnitsValues()
{
    QFETCH(FormFactory, create);
    QFETCH(std::function<void(QWidget *)>, retranslation);
    QFETCH(QStringList, values);
    const std::unique_ptr<QWidget> root = create();
    // A 10 by 10 red picture; any non-null pixmap would serve.
    QPixmap picture(10, 10);
    picture.fill(Qt::red);
    root->findChild<QLabel *>(QStringLiteral("lblDeviceImage"))->setPixmap(picture);
    root->findChild<QLabel *>(QStringLiteral("label_69"))->setPixmap(picture);
    for (const QString &name : values)
        root->findChild<QLabel *>(name)->setText(QStringLiteral("value of ") + name);

    // The retranslation may only reset texts the form defines, not values or pictures set later.
    retranslation(root.get());
    for (const QString &name : values)
        QCOMPARE(root->findChild<QLabel *>(name)->text(), QStringLiteral("value of ") + name);
    QVERIFY(!root->findChild<QLabel *>(QStringLiteral("lblDeviceImage"))
                     ->pixmap(Qt::ReturnByValue)
                     .isNull());
    QVERIFY(!root->findChild<QLabel *>(QStringLiteral("label_69"))
                     ->pixmap(Qt::ReturnByValue)
                     .isNull());
}

// saveButton names one button per form whose German text must differ from its source text.
void tst_KM5x1PageForms::everyTextHasItsGerman_data()
{
    QTest::addColumn<FormFactory>("create");
    QTest::addColumn<std::function<void(QWidget *)>>("retranslation");
    QTest::addColumn<QString>("saveButton");
    QTest::newRow("personalize") << form<Ui_KM5x1PersonalizeWidget>()
                                 << std::function<void(QWidget *)>(
                                            retranslate<Ui_KM5x1PersonalizeWidget>)
                                 << "btnSaveChanges";
    QTest::newRow("unsupported") << form<Ui_KM5x1CompatibilityWidget>()
                                 << std::function<void(QWidget *)>(
                                            retranslate<Ui_KM5x1CompatibilityWidget>)
                                 << "btnUpdateFirmwareUpdateFromFile";
    QTest::newRow("recovery") << form<Ui_KM5x1RecoveryWidget>()
                              << std::function<void(QWidget *)>(retranslate<Ui_KM5x1RecoveryWidget>)
                              << "btnUpdateFirmwareUpdateFromFile";
}

// Checks that a retranslation with the German catalogue finds every text of the form, all under
// the form's own context.
void tst_KM5x1PageForms::everyTextHasItsGerman()
{
    QFETCH(FormFactory, create);
    QFETCH(std::function<void(QWidget *)>, retranslation);
    QFETCH(QString, saveButton);
    QTranslator german;
    // Loading must succeed, otherwise every later check would only see untranslated texts.
    QVERIFY(german.load(buildPath(QStringLiteral(KM5X1_PAGES_CATALOGUE))));
    // The recording translator forwards to the German one and keeps every lookup, and separately
    // those left untranslated, as pairs whose first member is the context.
    RecordingTranslator recording(&german);
    // The form is built before the translator is installed, so only the retranslation's lookups
    // are recorded.
    const std::unique_ptr<QWidget> root = create();
    QCoreApplication::installTranslator(&recording);
    retranslation(root.get());
    QCoreApplication::removeTranslator(&recording);
    // The application looks up its layout direction on its own.
    auto inForm = [](const QList<QPair<QString, QString>> &lookups) {
        QList<QPair<QString, QString>> found;
        for (const auto &lookup : lookups) {
            if (lookup.first != QLatin1String("QGuiApplication"))
                found << lookup;
        }
        return found;
    };
    const QList<QPair<QString, QString>> lookups = inForm(recording.lookups);
    // An empty list would make the checks below pass without testing anything.
    QVERIFY(!lookups.isEmpty());
    // Every recorded context must be the root's object name, e.g. KM5x1PersonalizeWidget.
    for (const auto &lookup : lookups)
        QCOMPARE(lookup.first, root->objectName());
    // No text of the form may be missing from the German catalogue.
    QCOMPARE(inForm(recording.untranslated), (QList<QPair<QString, QString>>{}));
    // The fresh form is built after the translator is removed, so it shows the source text; the
    // retranslated button must show something else.
    QVERIFY(root->findChild<QAbstractButton *>(saveButton)->text()
            != create()->findChild<QAbstractButton *>(saveButton)->text());
}

// The content list of the forms keeps its cache under the test's own home folder.
int main(int argc, char *argv[])
{
    // Runs before the application is created, so the application already starts with the test's
    // own home folder.
    useOwnHomeFolder();
    QApplication app(argc, argv);
    // Test mode sends standard locations to test-specific folders.
    QStandardPaths::setTestModeEnabled(true);
    tst_KM5x1PageForms test;
    // Records this file's source folder for QTest's lookup of test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_km5x1pageforms.moc"
