// The Tyrlin Plus shared forms as their pages build them: every object the pages name,
// with its class, the pictures, and every text in German.
#include "formcheck.h"
#include "logochecks.h"
#include "typlusforms.h"
#include "widgettestcase.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

#include <memory>

using TYPlusForms::build;

// Each test function builds its form afresh through build, which returns ownership in a
// std::unique_ptr<QWidget>. Nothing carries over between rows or functions, and every form is
// destroyed when its test returns.
class tst_TYPlusForms : public WidgetTestCase
{
    Q_OBJECT

private slots:
    void customControlBehaveObjects_data();
    void customControlBehaveObjects();
    void personalizeObjects_data();
    void personalizeObjects();
    void compatibilityObjects_data();
    void compatibilityObjects();
    void recoveryObjects_data();
    void recoveryObjects();
    void mainObjects_data();
    void mainObjects();
    void picturesAreShown_data();
    void picturesAreShown();
    void logoKeepsItsProportions_data();
    void logoKeepsItsProportions();
    void monitorsDrawOnlyTheFirstCurve();
    void recoveryHasNoFirmwareLine();
    void textsInGerman_data();
    void textsInGerman();
};

// Each row pairs an object name that the pages look up with the class it must have. Renaming or
// retyping an object in the form without matching the page therefore shows up here; the first row
// is the form's own top-level widget.
void tst_TYPlusForms::customControlBehaveObjects_data()
{
    addFormObjectRows({
            {"TYPlusCustomControlBehaveWidget", "QWidget"},
            {"frmCustomControlBehave", "QFrame"},
            {"lblBack", "QLabel"},
            {"frmCustomControlBehaveBox", "QFrame"},
            {"frmCustomControlBehaveHeader", "QFrame"},
            {"label_62", "QLabel"},
            {"frmCustomControlBehaveContent", "QFrame"},
            {"label_80", "QLabel"},
            {"label_81", "QLabel"},
            {"btnCustomControlBehaveActivate", "QPushButton"},
            {"lblCustomControlBehaveStatus", "QLabel"},
            {"label_83", "QLabel"},
            {"frame_20", "QFrame"},
            {"frame_26", "QFrame"},
            {"label_68", "QLabel"},
            {"zVMonitor_4", "ZVMonitor"},
            {"frame_33", "QFrame"},
            {"label_66", "QLabel"},
            {"sbCustomExpo_Aileron", "QSpinBox"},
            {"label_67", "QLabel"},
            {"sbCustomRate_Aileron", "QSpinBox"},
            {"frame_36", "QFrame"},
            {"label_105", "QLabel"},
            {"zVMonitor_6", "ZVMonitor"},
            {"frame_37", "QFrame"},
            {"label_72", "QLabel"},
            {"sbCustomExpo_Elevator", "QSpinBox"},
            {"label_75", "QLabel"},
            {"sbCustomRate_Elevator", "QSpinBox"},
            {"frame_25", "QFrame"},
            {"label_37", "QLabel"},
            {"zVMonitor_3", "ZVMonitor"},
            {"frame_30", "QFrame"},
            {"label_38", "QLabel"},
            {"sbCustomExpo_Rudder", "QSpinBox"},
            {"label_64", "QLabel"},
            {"sbCustomRate_Rudder", "QSpinBox"},
            {"frame_29", "QFrame"},
            {"label_73", "QLabel"},
            {"zVMonitor_5", "ZVMonitor"},
            {"frame_35", "QFrame"},
            {"label_71", "QLabel"},
            {"sbCustomExpo_Collective", "QSpinBox"},
    });
}

void tst_TYPlusForms::customControlBehaveObjects()
{
    // The unique_ptr from build is a temporary that lives only to the end of this full expression,
    // so verifyFormObject must be done with the raw pointer before it returns.
    verifyFormObject(build(QStringLiteral("TYPlusCustomControlBehaveWidget")).get());
}

void tst_TYPlusForms::personalizeObjects_data()
{
    addFormObjectRows({
            {"TYPlusPersonalizeWidget", "QWidget"},
            {"frmPersonalize", "QFrame"},
            {"lblBack", "QLabel"},
            {"frmPersonalizeBox", "QFrame"},
            {"frmPersonalizeHeader", "QFrame"},
            {"label_34", "QLabel"},
            {"label_2", "QLabel"},
            {"btnSaveChanges", "QPushButton"},
            {"lblDeviceImage", "QLabel"},
            {"frmPersonalizeContent", "QFrame"},
            {"label", "QLabel"},
            {"label_27", "QLabel"},
            {"edtDeviceName", "QLineEdit"},
            {"label_4", "QLabel"},
            {"label_28", "QLabel"},
            {"lblDeviceImageTyrlin", "QLabel"},
            {"rbDefaultImage", "QRadioButton"},
            {"lblDeviceImageCustom", "QLabel"},
            {"rbCustomImage", "QRadioButton"},
            {"btnImageLoadFromFile", "QPushButton"},
            {"btnGrpDeviceImage", "QButtonGroup"},
    });
}

void tst_TYPlusForms::personalizeObjects()
{
    verifyFormObject(build(QStringLiteral("TYPlusPersonalizeWidget")).get());
}

namespace {
// The objects the unsupported-firmware and recovery forms share.
void addIdentityRows(const char *top)
{
    // The unsupported-firmware and recovery forms share the device-information and firmware-update
    // tabs, so those rows are listed once here; callers append whatever differs after this call.
    addFormObjectRows({
            {"tabWidget", "QTabWidget"},
            {"tabDeviceInformation", "QWidget"},
            {"frmDeviceInformationBox", "QFrame"},
            {"frmDeviceInformationHeader", "QFrame"},
            {"label_34", "QLabel"},
            {"lblDevInfoDeviceName", "QLabel"},
            {"lblDeviceImage", "QLabel"},
            {"frmDeviceInformationContent", "QFrame"},
            {"label_114", "QLabel"},
            {"label_21", "QLabel"},
            {"label_9", "QLabel"},
            {"label_2", "QLabel"},
            {"lblDevInfoHWVer", "QLabel"},
            {"label", "QLabel"},
            {"lblDevInfoSerial", "QLabel"},
            {"label_116", "QLabel"},
            {"frame", "QFrame"},
            {"dknetOnlineContent", "DKNetOnlineContent"},
            {"tabUpdateFirmware", "QWidget"},
            {"frmUpdateFirmwareBox", "QFrame"},
            {"frmUpdateFirmwareHeader", "QFrame"},
            {"label_69", "QLabel"},
            {"lblUpdateFirmwareHeader", "QLabel"},
            {"label_39", "QLabel"},
            {"frmUpdateFirmwareContent", "QFrame"},
            {"label_64", "QLabel"},
            {"label_53", "QLabel"},
            {"btnUpdateFirmwareUpdateFromFile", "QPushButton"},
    });
    // The root row comes last and takes the caller's form name, in the same two columns (object
    // name, then class) that the shared rows use.
    QTest::newRow(top) << QString::fromLatin1(top) << QStringLiteral("QWidget");
}
} // namespace

void tst_TYPlusForms::compatibilityObjects_data()
{
    addIdentityRows("TYPlusCompatibilityWidget");
    // Only the compatibility form carries the firmware-version line; the recovery form must lack
    // it, which recoveryHasNoFirmwareLine checks.
    QTest::newRow("label_3") << QStringLiteral("label_3") << QStringLiteral("QLabel");
    QTest::newRow("lblDevInfoFWVer")
            << QStringLiteral("lblDevInfoFWVer") << QStringLiteral("QLabel");
}

void tst_TYPlusForms::compatibilityObjects()
{
    verifyFormObject(build(QStringLiteral("TYPlusCompatibilityWidget")).get());
}

void tst_TYPlusForms::recoveryObjects_data()
{
    // Recovery is exactly the shared set plus its own root, with no rows of its own.
    addIdentityRows("TYPlusRecoveryWidget");
}

void tst_TYPlusForms::recoveryObjects()
{
    verifyFormObject(build(QStringLiteral("TYPlusRecoveryWidget")).get());
}

void tst_TYPlusForms::mainObjects_data()
{
    addFormObjectRows({
            {"TYPlusMainWidget", "QWidget"},
            {"frmUpdateNoticeBox", "QFrame"},
            {"lblUpdateInformation", "QLabel"},
            {"label_20", "QLabel"},
            {"frmUpdateNoticeContent", "QFrame"},
            {"lblFirmwareUpdateAvailable", "QLabel"},
            {"lblUpdateNoticeText", "QLabel"},
            {"display", "QScrollArea"},
            {"scrollAreaWidgetContents", "QWidget"},
            {"frmSaveChangesAutomaticallyHeader", "QFrame"},
            {"lblSaveSettingsAutomatically", "QLabel"},
            {"chkSaveSettingsAutomatically", "QCheckBox"},
            {"label_120", "QLabel"},
            {"lblPendingSettingsCount", "QLabel"},
            {"btnSavePendingSettings", "QPushButton"},
            {"btnUndoPendingSettings", "QPushButton"},
    });
}

void tst_TYPlusForms::mainObjects()
{
    verifyFormObject(build(QStringLiteral("TYPlusMainWidget")).get());
}

// Each row pairs a form with a label expected to hold a picture. label_34 appears for two forms
// because each row builds and searches its own form.
void tst_TYPlusForms::picturesAreShown_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("label");
    QTest::newRow("personalize brand") << "TYPlusPersonalizeWidget"
                                       << "label_34";
    QTest::newRow("compatibility brand") << "TYPlusCompatibilityWidget"
                                         << "label_34";
    QTest::newRow("compatibility unit") << "TYPlusCompatibilityWidget"
                                        << "lblDeviceImage";
    QTest::newRow("compatibility warning") << "TYPlusCompatibilityWidget"
                                           << "label_39";
    QTest::newRow("recovery update brand") << "TYPlusRecoveryWidget"
                                           << "label_69";
    QTest::newRow("main update notice") << "TYPlusMainWidget"
                                        << "label_20";
}

void tst_TYPlusForms::picturesAreShown()
{
    QFETCH(QString, form);
    QFETCH(QString, label);
    const std::unique_ptr<QWidget> root = build(form);
    auto *picture = root->findChild<QLabel *>(label);
    QVERIFY(picture);
    // The pixmap is null when no picture was set or its image did not load, so an empty label
    // fails here. ReturnByValue selects the overload that returns a QPixmap rather than a pointer.
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
}

void tst_TYPlusForms::monitorsDrawOnlyTheFirstCurve()
{
    const auto root = build(QStringLiteral("TYPlusCustomControlBehaveWidget"));
    // The pattern matches any name starting with zVMonitor_, and the search is typed as QFrame. A
    // monitor not derived from QFrame would be missed, and the expected count of four (zVMonitor_3
    // to _6) would fail.
    const auto monitors = root->findChildren<QFrame *>(QRegularExpression("^zVMonitor_"));
    QCOMPARE(monitors.size(), 4);
    for (QFrame *monitor : monitors) {
        QCOMPARE(monitor->size(), QSize(110, 110));
        // Only color1 is a visible black; the other three curve colours must have alpha 0, so only
        // the first curve can be seen.
        QCOMPARE(monitor->property("color1").value<QColor>(), QColor(Qt::black));
        for (const char *hidden : {"color2", "color3", "color4"})
            QCOMPARE(monitor->property(hidden).value<QColor>().alpha(), 0);
    }
}

void tst_TYPlusForms::recoveryHasNoFirmwareLine()
{
    const auto root = build(QStringLiteral("TYPlusRecoveryWidget"));
    // findChild searches the whole tree under the root and returns null when no QLabel has that
    // name, which is what passes here.
    QVERIFY(!root->findChild<QLabel *>("lblDevInfoFWVer"));
}

void tst_TYPlusForms::logoKeepsItsProportions_data()
{
    QTest::addColumn<QString>("form");
    // These are the forms whose header shows the brand logo, one row per form, each named after
    // its form.
    for (const char *form :
         {"TYPlusPersonalizeWidget", "TYPlusCompatibilityWidget", "TYPlusRecoveryWidget"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

// The brand logo in a header is shown whole and with its own proportions.
void tst_TYPlusForms::logoKeepsItsProportions()
{
    QFETCH(QString, form);
    const std::unique_ptr<QWidget> root = build(form);
    // The expected picture is named by its resource path under :/TYPlus.
    verifyLogoShownWhole(root.get(), QStringLiteral(":/TYPlus/Resources/png/small/zorvan.png"));
}

void tst_TYPlusForms::textsInGerman_data()
{
    QTest::addColumn<QString>("form");
    // All five forms are listed, including the compatibility and recovery forms that share most
    // objects, so a text set in only one of them is still checked.
    for (const char *form :
         {"TYPlusCustomControlBehaveWidget", "TYPlusPersonalizeWidget", "TYPlusCompatibilityWidget",
          "TYPlusRecoveryWidget", "TYPlusMainWidget"})
        QTest::newRow(form) << QString::fromLatin1(form);
}

// Names of the unit and its family, the badge letter and the values' placeholders stay.
void tst_TYPlusForms::textsInGerman()
{
    QFETCH(QString, form);
    const std::unique_ptr<QWidget> root = build(form);
    // The second argument lists texts allowed to stay as they are; any other text the helper
    // reports makes the test fail.
    const QStringList left = TYPlusForms::textsLeftInEnglish(
            root.get(),
            {QStringLiteral("B"), QStringLiteral("Tyrlin Plus"), QStringLiteral("Device Name"),
             QStringLiteral("firmware version"), QStringLiteral("hardware version"),
             QStringLiteral("serial number"), QStringLiteral("0")});
    // The failing texts are joined one per line, so the failure message names each of them.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

// QTEST_MAIN creates an application object before the slots run, which building widgets requires.
QTEST_MAIN(tst_TYPlusForms)
#include "tst_typlusforms.moc"
