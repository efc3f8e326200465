/*
 * Checks, one data row per object, that each of the Plexo plug-in's five forms builds an object of
 * the expected class under each expected name. formObjects_data fills a three-column table of
 * form, object name and class name through addRows, and addMessagePanelRows supplies the rows that
 * the error and success panels share. formObjects then builds the root widget for the row's form
 * and hands it to verifyFormObject, once per row. The first row of every form names the form
 * itself with its root class.
 */
#include "driverconfigurationwidget.h"
#include "formcheck.h"
#include "plexodriver.h"
#include "plexoerrorview.h"
#include "plexomainview.h"
#include "plexoprogressview.h"
#include "plexosuccessview.h"
#include "plexotestsupport.h"
#include "widgettestcase.h"

#include <QtTest>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {
using FormObjects = std::initializer_list<std::pair<const char *, const char *>>;

// Adds one row per object, tagged with form and object name, so the error panel's header label
// runs as "PlexoErrorClass/lblErrorName" and a failure names both.
void addRows(const char *form, FormObjects objects)
{
    for (const auto &object : objects)
        QTest::addRow("%s/%s", form, object.first)
                << QString::fromLatin1(form) << QString::fromLatin1(object.first)
                << QString::fromLatin1(object.second);
}

// The panels share the error panel's frame and layout names.
void addMessagePanelRows(const char *form, const char *rootClass, const char *header,
                         const char *description)
{
    // Only the root class and the two text label names differ between the panels, so the success
    // panel reuses frmErrorBox and the other error-frame names; each panel gets thirteen rows.
    addRows(form,
            {{form, rootClass},
             {"gridLayout", "QGridLayout"},
             {"frmErrorBox", "QFrame"},
             {"gridLayout_25", "QGridLayout"},
             {"frmErrorHeader", "QFrame"},
             {"horizontalLayout_39", "QHBoxLayout"},
             {"label_46", "QLabel"},
             {"verticalLayout_3", "QVBoxLayout"},
             {"label_21", "QLabel"},
             {"frmErrorContent", "QFrame"},
             {"gridLayout_28", "QGridLayout"},
             {header, "QLabel"},
             {description, "QLabel"}});
}
} // namespace

// Every object of the plug-in's five forms, by name and class.
class tst_PlexoForms : public WidgetTestCase
{
    Q_OBJECT

private slots:
    void formObjects_data();
    void formObjects();
};

void tst_PlexoForms::formObjects_data()
{
    // Column names and types must match the QFETCH calls; formObjects itself fetches only form.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    // The configuration form's root is a DriverConfigurationWidget, and btnGrpPortUsage is a
    // QButtonGroup, a QObject rather than a widget, listed with the widgets.
    addRows("PlexoDriverConfigurationClass",
            {{"PlexoDriverConfigurationClass", "DriverConfigurationWidget"},
             {"gridLayout", "QGridLayout"},
             {"frmConfigurationHeader", "QFrame"},
             {"gridLayout_2", "QGridLayout"},
             {"label_34", "QLabel"},
             {"label_16", "QLabel"},
             {"verticalLayout", "QVBoxLayout"},
             {"label_5", "QLabel"},
             {"frmConfigurationContent", "QFrame"},
             {"gridLayout_7", "QGridLayout"},
             {"label", "QLabel"},
             {"label_7", "QLabel"},
             {"label_9", "QLabel"},
             {"label_10", "QLabel"},
             {"horizontalLayout", "QHBoxLayout"},
             {"rbConnectOnEveryPort", "QRadioButton"},
             {"rbConnectOnNoPort", "QRadioButton"},
             {"btnGrpPortUsage", "QButtonGroup"},
             {"listPorts", "QListWidget"},
             {"horizontalLayout_2", "QHBoxLayout"},
             {"btnRefreshPortList", "QPushButton"}});
    addMessagePanelRows("PlexoErrorClass", "PlexoErrorView", "lblErrorName", "lblErrorDescription");
    addMessagePanelRows("PlexoSuccessClass", "PlexoSuccessView", "lblHeader", "lblDescription");
    addRows("PlexoProgressClass",
            {{"PlexoProgressClass", "PlexoProgressView"},
             {"gridLayout", "QGridLayout"},
             {"frmProgressBox", "QFrame"},
             {"gridLayout_3", "QGridLayout"},
             {"lblProgressHeader", "QLabel"},
             {"verticalLayout_4", "QVBoxLayout"},
             {"label_20", "QLabel"},
             {"frmUpdateNoticeContent", "QFrame"},
             {"gridLayout_35", "QGridLayout"},
             {"lblProgressTask", "QLabel"},
             {"lblProgressDescription", "QLabel"},
             {"progressBar", "QProgressBar"}});
    // The main view's rows end with its DKNetOnlineContent child.
    addRows("PlexoWidgetClass",
            {{"PlexoWidgetClass", "PlexoMainView"},
             {"gridLayout_3", "QGridLayout"},
             {"frmDeviceInformationBox", "QFrame"},
             {"gridLayout_7", "QGridLayout"},
             {"frmDeviceInformationHeader", "QFrame"},
             {"gridLayout", "QGridLayout"},
             {"label_34", "QLabel"},
             {"lblDevInfoDeviceName", "QLabel"},
             {"verticalLayout_2", "QVBoxLayout"},
             {"lblDeviceImage", "QLabel"},
             {"frmDeviceInformationContent", "QFrame"},
             {"gridLayout_41", "QGridLayout"},
             {"label_9", "QLabel"},
             {"gridLayout_5", "QGridLayout"},
             {"label_2", "QLabel"},
             {"lblDevInfoFWVer", "QLabel"},
             {"label", "QLabel"},
             {"lblDevInfoBLVer", "QLabel"},
             {"label_3", "QLabel"},
             {"lblDevInfoSerial", "QLabel"},
             {"label_116", "QLabel"},
             {"frame", "QFrame"},
             {"gridLayout_8", "QGridLayout"},
             {"dknetOnlineContent", "DKNetOnlineContent"}});
}

void tst_PlexoForms::formObjects()
{
    QFETCH(QString, form);
    // device and driver are declared before owned, so owned is destroyed first and the view never
    // outlives the FakePlexo it was given.
    FakePlexo device;
    PlexoDriver driver;
    std::unique_ptr<QWidget> owned;
    QWidget *root = nullptr;
    if (form == QLatin1String("PlexoDriverConfigurationClass")) {
        // owned stays empty here, so the test deletes nothing; the widget lives as long as driver
        // does.
        root = driver.configurationWidget(); // the driver's own
    } else if (form == QLatin1String("PlexoErrorClass")) {
        owned = std::make_unique<PlexoErrorView>(&device);
    } else if (form == QLatin1String("PlexoSuccessClass")) {
        owned = std::make_unique<PlexoSuccessView>(&device);
    } else if (form == QLatin1String("PlexoProgressClass")) {
        owned = std::make_unique<PlexoProgressView>(&device);
    } else {
        owned = std::make_unique<PlexoMainView>(&device);
    }
    // Only a built view replaces root; for the configuration form root already points at the
    // driver's widget.
    if (owned)
        root = owned.get();
    // A null configurationWidget() stops the row here instead of passing null on.
    QVERIFY(root);
    verifyFormObject(root);
}

QTEST_MAIN(tst_PlexoForms)
#include "tst_plexoforms.moc"
