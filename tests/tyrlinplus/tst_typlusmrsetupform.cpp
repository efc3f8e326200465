/*
 * Checks the multirotor easy-setup form built from its generated Ui class, with no device
 * attached. It covers object names and classes, English and German texts, and the option groups
 * with their value properties and cell frames. It also checks the tooltips and pictures that a
 * German retranslation must keep, the fresh state, and that regenerating the forms reproduces the
 * committed sources. MRForm wraps the Ui class in a widget, while form<> and retranslate<> feed
 * the shared checkers. Each German run loads the catalogue, installs it, retranslates and removes
 * it again, in that order.
 */
#include "formfixture.h"
#include "pageformtesting.h"
#include "testpaths.h"

#include <forms/TYPlusMRv01EasySetupWidget.h>
#include <restorepoint.h>
#include <restorepointlistwidget.h>
#include <onlinecontent.h>
#include <typlusresources.h>

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

using MRForm = FormWidget<Ui_TYPlusMRv01EasySetupWidget>;

// The German catalogue: a function, since the build root is found at run time.
QString catalogue()
{
    // Joins the configured catalogue prefix with de.qm and resolves the result under the build
    // root.
    return buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de.qm"));
}

} // namespace

// The multirotor setup form against its tables: objects and their classes, the option
// buttons with their groups and values, texts in English and German, the fresh state.
class tst_TYPlusMRSetupForm : public QObject
{
    Q_OBJECT

private slots:
    // Registers the resources once, before any test builds a form.
    void initTestCase() { initTYPlusResources(); }
    void objects_data();
    void objects();
    void optionRows_data();
    void optionRows();
    void twoLineToolTips_data();
    void twoLineToolTips();
    void fixedToolTipsStayAfterGerman_data();
    void fixedToolTipsStayAfterGerman();
    void freshForm();
    void picturesStayAfterGerman();
    void germanCatalogueTranslatesEveryText();
    void regeneratedFormIsTheCommittedOne();
};

void tst_TYPlusMRSetupForm::objects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    // none marks a row that gives no text for that language, for example for the online content
    // widget, the spin box, the frames and the table.
    const QString none;
    QTest::newRow("tab 0") << "tabDeviceInformation" << "QWidget" << "Device Overview"
                           << "Geräteübersicht";
    QTest::newRow("tab 5") << "tabRnD" << "QWidget" << "RnD" << none;
    QTest::newRow("features caption") << "label_124" << "QLabel" << "Feature(s)" << none;
    QTest::newRow("features value") << "lblDevInfoFWFeatures" << "QLabel" << "firmware type"
                                    << none;
    QTest::newRow("online content") << "dknetOnlineContent" << "DKNetOnlineContent" << none
                                    << none;
    QTest::newRow("copter type title") << "label_43" << "QLabel" << "<b>Copter type</b>"
                                       << "<b>Koptertyp</b>";
    QTest::newRow("throttle min") << "lblSetupOverviewG2" << "QLabel" << "Throttle min." << none;
    QTest::newRow("rudder") << "lblSetupOverviewG0" << "QLabel" << "Rudder." << none;
    QTest::newRow("copter link") << "lblSetupOverviewBCustom" << "QLabel"
                                 << "<a href=\"customCopterType\">Custom</a>" << none;
    QTest::newRow("Octo") << "rbSetupB4" << "QRadioButton" << "Octo" << "Okto";
    QTest::newRow("450 Hz") << "rbSetupC7" << "QRadioButton" << "450 Hz" << none;
    QTest::newRow("frame rate box") << "sbSetupFrameRateCustomvalue" << "QSpinBox" << none
                                    << none;
    QTest::newRow("panel C5") << "frmSetupOverviewC5" << "QFrame" << none << none;
    QTest::newRow("control link") << "lblParameterOverviewBCustom" << "QLabel"
                                  << "<a href=\"customControlBehavior\">Custom</a>" << none;
    QTest::newRow("transmitter") << "rbParameterControlBehavior5" << "QRadioButton"
                                 << "transmitter" << none;
    QTest::newRow("Preset 2") << "rbParameterStickDeadband2" << "QRadioButton" << "Preset 2*"
                              << none;
    QTest::newRow("flight trainer") << "rbParameterAttitudeControl5" << "QRadioButton"
                                    << "Flight trainer mode" << none;
    QTest::newRow("row A text") << "lblPArameterOverviewA" << "QLabel"
                                << "Use aileron and elevator stick to trim AttitudeControl "
                                   "horizon."
                                << none;
    QTest::newRow("row G text") << "lblPArameterOverviewA_2" << "QLabel"
                                << "Adjust by aileron stick input. Reset by rudder stick input."
                                << none;
    QTest::newRow("restore button") << "btnBackupRestoreCreateRestorepoint" << "QPushButton"
                                    << "Create New Restore Point" << none;
    QTest::newRow("restore list") << "restorePointList" << "RestorePointListWidget" << none
                                  << none;
    QTest::newRow("update button") << "btnUpdateFirmwareUpdateFromFile" << "QPushButton"
                                   << "Update from file..." << none;
    QTest::newRow("reset note") << "label_118" << "QLabel" << "working since 3.0.12" << none;
    QTest::newRow("init code") << "lblRnDInfoInitCode" << "QLabel" << "Init-Code" << "Init-Code";
    QTest::newRow("table") << "tableViewRnDEEPROM" << "QTableView" << none << none;
}

void tst_TYPlusMRSetupForm::objects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, english);
    QFETCH(QString, german);
    checkFormObject(form<Ui_TYPlusMRv01EasySetupWidget>(),
                    retranslate<Ui_TYPlusMRv01EasySetupWidget>, name, className, english, german,
                    catalogue());
}

// Each row names a button group, the property holding each button's value, the buttons in value
// order and their parent frames. Groups A and parameter F keep the value in ZVValue, the others in
// value.
void tst_TYPlusMRSetupForm::optionRows_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("property");
    // Buttons in value order; the cell frame of each in the same order.
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("cells");
    // numbered builds stem0 up to stem(count-1). For example, numbered("rbSetupB", 5) gives
    // rbSetupB0 to rbSetupB4.
    const auto numbered = [](const char *stem, int count) {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QLatin1String(stem) + QString::number(i);
        return names;
    };
    QTest::newRow("A") << "btnGrpSetupOverviewA" << QByteArray("ZVValue")
                       << numbered("rbSetupMounting", 8) << numbered("frmSetupOverviewA", 8);
    QTest::newRow("B") << "btnGrpSetupOverviewB" << QByteArray("value")
                       << numbered("rbSetupB", 5) << numbered("frmSetupOverviewB", 5);
    // The buttons' names run one ahead of their cells from the fourth on.
    QTest::newRow("C") << "btnGrpSetupOverviewC" << QByteArray("value")
                       << QStringList{"rbSetupC0", "rbSetupC1", "rbSetupC2", "rbSetupC4",
                                      "rbSetupC5", "rbSetupC6", "rbSetupC7"}
                       << numbered("frmSetupOverviewC", 7);
    QTest::newRow("parameter B") << "btnGrpParameterOverviewB" << QByteArray("value")
                                 << numbered("rbParameterControlBehavior", 6)
                                 << numbered("frmParameterOverviewB", 6);
    QTest::newRow("parameter D") << "btnGrpParameterOverviewD" << QByteArray("value")
                                 << numbered("rbParameterTailHeadlinglockGain", 6)
                                 << numbered("frmParameterOverviewD", 6);
    QTest::newRow("parameter E") << "btnGrpParameterOverviewE" << QByteArray("value")
                                 << numbered("rbParameterStickDeadband", 6)
                                 << numbered("frmParameterOverviewE", 6);
    // The attitude-control buttons sit in the frmParameterOverviewL frames, not in an F series.
    QTest::newRow("parameter F") << "btnGrpParameterOverviewF" << QByteArray("ZVValue")
                                 << numbered("rbParameterAttitudeControl", 6)
                                 << numbered("frmParameterOverviewL", 6);
}

void tst_TYPlusMRSetupForm::optionRows()
{
    QFETCH(QString, group);
    QFETCH(QByteArray, property);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, cells);
    MRForm page;
    // Only direct children of the page are searched, so the group must be owned by the form widget
    // itself.
    auto *buttonGroup = page.findChild<QButtonGroup *>(group, Qt::FindDirectChildrenOnly);
    QVERIFY(buttonGroup);
    QVERIFY(buttonGroup->exclusive());
    // The group must hold exactly the listed buttons, no more and no fewer.
    QCOMPARE(buttonGroup->buttons().size(), buttons.size());
    for (int value = 0; value < buttons.size(); ++value) {
        auto *button = page.findChild<QRadioButton *>(buttons.at(value));
        QVERIFY2(button, qPrintable(buttons.at(value)));
        QCOMPARE(button->group(), buttonGroup);
        // Each button's value must equal its index in the list, which is the number a click
        // writes. This is why rbSetupC4, fourth in row C, holds 3.
        QCOMPARE(button->property(property.constData()), QVariant(value));
        // No button starts checked, so a fresh form shows no choice until values are set.
        QVERIFY(!button->isChecked());
        // Each button's direct parent must be its cell frame, the frame the setup page tints while
        // a choice is pending.
        QCOMPARE(button->parentWidget()->objectName(), cells.at(value));
    }
}

// Each mounting tooltip puts a newline between the unit's orientation and the pin-row direction.
void tst_TYPlusMRSetupForm::twoLineToolTips_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tip");
    QTest::newRow("0") << "rbSetupMounting0"
                       << "unit is mounted flat\npin row is showing to the front";
    QTest::newRow("3") << "rbSetupMounting3"
                       << "unit is mounted upright, button is close to the bottom\n"
                          "pin row is showing to the front";
    QTest::newRow("5") << "rbSetupMounting5"
                       << "unit is mounted upright, button is close to the top\n"
                          "pin row is showing to the back";
    QTest::newRow("6") << "rbSetupMounting6"
                       << "unit is mounted inverted flat\npin row is showing to the back";
}

void tst_TYPlusMRSetupForm::twoLineToolTips()
{
    QFETCH(QString, button);
    QFETCH(QString, tip);
    MRForm page;
    QCOMPARE(page.findChild<QWidget *>(button)->toolTip(), tip);
}

// These tooltips must read the same after the German retranslation. They include bare numbers, the
// attitude-mode texts and the empty 3D tip.
void tst_TYPlusMRSetupForm::fixedToolTipsStayAfterGerman_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tip");
    QTest::newRow("pitching up 1") << "rbParameterSwashPitchingUp1" << "35";
    QTest::newRow("heading lock 5") << "rbParameterTailHeadlinglockGain5" << "106";
    QTest::newRow("deadband 3") << "rbParameterStickDeadband3" << "50";
    QTest::newRow("bail out") << "rbParameterAttitudeControl1"
                              << "Helicopter will always turn to normal hovering position.";
    QTest::newRow("3D w. pitch") << "rbParameterAttitudeControl4"
                                 << "Helicopter will always turn to normal hovering position and "
                                    "control collective pitch as set at menu point L.";
    QTest::newRow("3D") << "rbParameterAttitudeControl3" << "";
}

void tst_TYPlusMRSetupForm::fixedToolTipsStayAfterGerman()
{
    QFETCH(QString, button);
    QFETCH(QString, tip);
    MRForm page;
    QTranslator german;
    QVERIFY(german.load(catalogue()));
    QCoreApplication::installTranslator(&german);
    page.ui.retranslateUi(&page);
    // The translator is removed right after retranslateUi, so only this page holds German texts
    // and later tests start in English.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(page.findChild<QWidget *>(button)->toolTip(), tip);
}

void tst_TYPlusMRSetupForm::freshForm()
{
    MRForm page;
    QCOMPARE(page.objectName(), QStringLiteral("TYPlusMRv01EasySetupWidget"));
    QCOMPARE(page.windowModality(), Qt::WindowModal);
    // The bare form has six tabs with the first one current.
    QCOMPARE(page.ui.tabWidget->count(), 6);
    QCOMPARE(page.ui.tabWidget->currentIndex(), 0);
    QCOMPARE(int(page.ui.restorePointList->profile()), int(RestorePoint::TyrlinPlus_MR));
    QCOMPARE(page.ui.dknetOnlineContent->deviceType(), dkn::TyrlinPlus);
    QCOMPARE(page.ui.sbSetupFrameRateCustomvalue->suffix(), QStringLiteral("  hz"));
    // No reload button: the page reads the parameters only through the framework.
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("btnRnDReloadEeprom")));
    QVERIFY(!page.ui.label_5->pixmap(Qt::ReturnByValue).isNull());  // red/blue
    QVERIFY(!page.ui.label_11->pixmap(Qt::ReturnByValue).isNull()); // purple flashing
}

// The retranslation empties the picture labels' texts, which must leave the pictures shown.
void tst_TYPlusMRSetupForm::picturesStayAfterGerman()
{
    // before keeps each picture as a QImage, so the retranslation can be checked pixel for pixel.
    MRForm page;
    const char *pictures[] = {"label_34", "label_66", "label_68", "label_84", "label_69",
                              "label_103", "label_85", "label_38", "label_107", "label_78",
                              "label_168"};
    QHash<QString, QImage> before;
    for (const char *name : pictures) {
        auto *label = page.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        before.insert(QLatin1String(name), label->pixmap(Qt::ReturnByValue).toImage());
        QVERIFY2(!before.value(QLatin1String(name)).isNull(), name);
    }
    QTranslator german;
    QVERIFY(german.load(catalogue()));
    QCoreApplication::installTranslator(&german);
    page.ui.retranslateUi(&page);
    QCoreApplication::removeTranslator(&german);
    for (const char *name : pictures) {
        auto *label = page.findChild<QLabel *>(QLatin1String(name));
        // Each label's text must be empty after the retranslation while its image stays unchanged.
        QVERIFY2(label->text().isEmpty(), name);
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), before.value(QLatin1String(name)));
    }
}

void tst_TYPlusMRSetupForm::germanCatalogueTranslatesEveryText()
{
    // Runs the shared checker over every text of the form against the German catalogue.
    checkFormFullyTranslated(form<Ui_TYPlusMRv01EasySetupWidget>(),
                             retranslate<Ui_TYPlusMRv01EasySetupWidget>, catalogue());
}

void tst_TYPlusMRSetupForm::regeneratedFormIsTheCommittedOne()
{
    // Both forms are regenerated from the MR_FORMS sources and compared with the committed files.
    // Any file that differs is named in the failure message, which says to run generate.py again.
    const QStringList differing = FormCheck::regeneratedFormsDiffering(
            sourcePath(QStringLiteral(MR_FORMS)),
            {"TYPlusMRv01EasySetupWidget.ui", "TYPlusMCCustomCopterTypeWidget.ui"});
    QVERIFY2(differing.isEmpty(),
             qPrintable(QLatin1String("run generate.py again: ") + differing.join(", ")));
}

QTEST_MAIN(tst_TYPlusMRSetupForm)
#include "tst_typlusmrsetupform.moc"
