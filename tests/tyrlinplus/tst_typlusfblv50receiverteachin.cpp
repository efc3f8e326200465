/*
 * Tests the receiver teach-in of the FBL 5.0 setup form, together with the two dialogs it opens. A
 * MenuForm fixture holds the form, a recording unit menu, a menu follower and the teach-in object;
 * init builds a fresh one for every test and cleanup destroys it. Tests either call teach-in
 * methods directly or feed unit output through follow. They then compare the unit's recorded calls
 * (strings such as "enter 1 0" or "reload ...") with the expected list and check label texts,
 * widget visibility and the dialog currently open. The dialog forms ZVRxScanDialog and
 * ZVFailsafeDialog are also checked standalone for their objects and settings.
 */
#include "menuform.h"
#include <forms/ZVFailsafeDialog.h>
#include <forms/ZVRxScanDialog.h>

#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Nine channel labels in a fixed order; channelTexts joins them in this order, so eight commas
// alone mean all nine are empty.
const QStringList ChannelLabels
        = {"lblControlPitchChannel",  "lblControlAileronChannel",  "lblControlElevatorChannel",
           "lblControlRudderChannel", "lblControlGyroChannel",     "lblControlThrottleChannel",
           "lblControlAuxChannel",    "lblControlGovernorChannel", "lblControlAttitudeChannel"};

using ObjectClasses = QList<QPair<QString, QString>>;

// Both dialogs share the frame of the message box.
const ObjectClasses MessageBoxObjects
        = {{"verticalLayout", "QVBoxLayout"}, {"frmMessageBox", "QFrame"},
           {"gridLayout_3", "QGridLayout"},   {"frmMessageContent", "QFrame"},
           {"gridLayout_35", "QGridLayout"},  {"lblTask", "QLabel"},
           {"lblDescription", "QLabel"},      {"okButton", "QPushButton"},
           {"cancelButton", "QPushButton"}};

// Returns null for a null dialog, which a QPointer becomes once its dialog is deleted.
QPushButton *dialogButton(QDialog *dialog, const char *name)
{
    return dialog ? dialog->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
}

} // namespace

// The receiver teach-in on the real setup form, with the unit's answers recorded, and the
// two dialogs it opens.
class tst_TYPlusFBLv50ReceiverTeachIn : public MenuFormTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogObjects_data();
    void dialogObjects();
    void dialogSettings();

    void scanStarts();
    void scanWhileScanningDoesNothing();
    void refusedScan_data();
    void refusedScan();
    void receiverScanDialogButtons_data();
    void receiverScanDialogButtons();
    void failsafeDialogButtons_data();
    void failsafeDialogButtons();
    void setLeavesTheMenu();
    void skipButtons_data();
    void skipButtons();
    void oneDialogAtATime();
    void dialogsGoWithThePage();

private:
    void follow(const char *digits);
    QString channelTexts() const;

    // The fixture owns everything; the raw pointers below point into it, are set again in init and
    // are left stale once cleanup resets it.
    std::unique_ptr<MenuForm> m_menu;
    QWidget *m_form = nullptr;
    RecordingUnitMenu *m_unit = nullptr;
    FBLv50MenuFollower *m_follower = nullptr;
    FBLv50ReceiverTeachIn *m_teachIn = nullptr;
};

void tst_TYPlusFBLv50ReceiverTeachIn::initTestCase()
{
    // The service must start before any test runs; on failure its error string becomes the
    // message.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
}

void tst_TYPlusFBLv50ReceiverTeachIn::init()
{
    m_menu = std::make_unique<MenuForm>();
    m_form = &m_menu->form;
    setTestedWidget(m_form);
    m_unit = &m_menu->unit;
    m_follower = &m_menu->follower;
    m_teachIn = &m_menu->teachIn;
    // Every channel label starts as "3", so a test can tell whether the teach-in cleared or kept
    // the assignment.
    for (const QString &label : ChannelLabels)
        m_form->findChild<QLabel *>(label)->setText(QStringLiteral("3"));
}

void tst_TYPlusFBLv50ReceiverTeachIn::cleanup()
{
    m_menu.reset();
}

void tst_TYPlusFBLv50ReceiverTeachIn::follow(const char *digits)
{
    m_menu->follow(digits);
}

QString tst_TYPlusFBLv50ReceiverTeachIn::channelTexts() const
{
    QStringList texts;
    for (const QString &label : ChannelLabels)
        texts << m_form->findChild<QLabel *>(label)->text();
    return texts.join(QLatin1Char(','));
}

void tst_TYPlusFBLv50ReceiverTeachIn::dialogObjects_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");

    // The scan dialog is the shared message-box frame plus its own button row.
    const ObjectClasses scanObjects = MessageBoxObjects
            + ObjectClasses{{"hboxLayout", "QHBoxLayout"}, {"pushButton", "QPushButton"}};
    const ObjectClasses failsafeObjects = MessageBoxObjects
            + ObjectClasses{{"frame", "QFrame"},
                            {"gridLayout", "QGridLayout"},
                            {"label", "QLabel"},
                            {"frame_2", "QFrame"},
                            {"horizontalLayout", "QHBoxLayout"},
                            {"label_4", "QLabel"},
                            {"label_3", "QLabel"},
                            {"label_5", "QLabel"},
                            {"label_2", "QLabel"},
                            {"_2", "QHBoxLayout"}};
    for (const auto &object : scanObjects)
        QTest::newRow(qPrintable("ZVRxScanDialog " + object.first))
                << "ZVRxScanDialog" << object.first << object.second;
    for (const auto &object : failsafeObjects)
        QTest::newRow(qPrintable("ZVFailsafeDialog " + object.first))
                << "ZVFailsafeDialog" << object.first << object.second;
}

void tst_TYPlusFBLv50ReceiverTeachIn::dialogObjects()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, className);

    QDialog dialog;
    if (form == QLatin1String("ZVRxScanDialog"))
        Ui_ZVRxScanDialog().setupUi(&dialog);
    else
        Ui_ZVFailsafeDialog().setupUi(&dialog);
    QCOMPARE(dialog.objectName(), form);
    // Exactly one child may carry the name, so a duplicate object name fails the row as well as a
    // missing one.
    const QList<QObject *> found = dialog.findChildren<QObject *>(object);
    QCOMPARE(found.size(), 1);
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
}

void tst_TYPlusFBLv50ReceiverTeachIn::dialogSettings()
{
    QDialog scan;
    Ui_ZVRxScanDialog scanUi;
    scanUi.setupUi(&scan);
    QCOMPARE(scan.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(scan.size(), QSize(442, 216));
    QCOMPARE(scan.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(scan.windowOpacity(), 1.0);
    QVERIFY(!scan.autoFillBackground());
    QVERIFY(scan.isModal());
    QCOMPARE(scanUi.lblTask->text(), QStringLiteral("New receiver detected!"));
    QCOMPARE(scanUi.lblDescription->text(),
             QStringLiteral("Do you want to teach the control functions of your radio now or "
                            "load the default function assignment?"));
    QCOMPARE(scanUi.lblDescription->textFormat(), Qt::RichText);
    QVERIFY(scanUi.lblDescription->wordWrap());
    QCOMPARE(scanUi.lblDescription->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(scanUi.lblDescription->indent(), 10);
    QCOMPARE(scanUi.lblTask->font().family(), QStringLiteral("Myriad Pro"));
    QCOMPARE(scanUi.lblTask->font().pointSize(), 10);
    QVERIFY(scanUi.lblTask->font().bold());
    QCOMPARE(scanUi.lblTask->margin(), 5);
    QCOMPARE(scanUi.lblTask->indent(), 5);
    QCOMPARE(scanUi.lblTask->property("fontPointSizeIncrement").toInt(), 3);
    QCOMPARE(scanUi.pushButton->text(), QStringLiteral("Teach"));
    QCOMPARE(scanUi.okButton->text(), QStringLiteral("Load defaults"));
    QCOMPARE(scanUi.cancelButton->text(), QStringLiteral("Cancel"));
    QCOMPARE(scanUi.verticalLayout->spacing(), 0);
    QCOMPARE(scanUi.verticalLayout->contentsMargins(), QMargins(15, 15, 15, 15));
    QCOMPARE(scanUi.hboxLayout->spacing(), 6);
    // Teach, Load defaults, a spacer, Cancel.
    QCOMPARE(scanUi.hboxLayout->count(), 4);
    QCOMPARE(scanUi.hboxLayout->itemAt(0)->widget(), scanUi.pushButton);
    QCOMPARE(scanUi.hboxLayout->itemAt(1)->widget(), scanUi.okButton);
    QVERIFY(scanUi.hboxLayout->itemAt(2)->spacerItem());
    QCOMPARE(scanUi.hboxLayout->itemAt(3)->widget(), scanUi.cancelButton);
    // Colours are checked as substrings of the whole style sheet, so their order there does not
    // matter.
    for (const char *colour : {"rgb(255, 170, 0)", "rgb(255, 0, 127)", "rgb(157, 157, 157)",
                               "rgb(116, 207, 255)", "rgb(100, 100, 100)"})
        QVERIFY2(scan.styleSheet().contains(QLatin1String(colour)), colour);

    QDialog failsafe;
    Ui_ZVFailsafeDialog failsafeUi;
    failsafeUi.setupUi(&failsafe);
    QCOMPARE(failsafe.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(failsafe.size(), QSize(435, 259));
    // The failsafe dialog must carry exactly the scan dialog's style sheet.
    QCOMPARE(failsafe.styleSheet(), scan.styleSheet());
    QCOMPARE(failsafeUi.lblTask->text(), QStringLiteral("Setting throttle failsafe position"));
    QCOMPARE(failsafeUi.lblDescription->text(),
             QStringLiteral("Do you want to teach the throttle failsafe position now?"));
    QCOMPARE(failsafeUi.label_2->text(),
             QStringLiteral("The throttle output will unlock for teaching the failsafe "
                            "position.<br />\nOn electric helicopters remove the motor from the "
                            "main gear<br />\nand keep out of reach of the motor as it may start "
                            "to run."));
    for (QLabel *warning : {failsafeUi.label_4, failsafeUi.label_3, failsafeUi.label_5}) {
        QCOMPARE(warning->text(), QStringLiteral("WARNING!"));
        QVERIFY(warning->font().bold());
    }
    QCOMPARE(failsafeUi.label_3->indent(), 10);
    QCOMPARE(failsafeUi.label_5->indent(), 10);
    QCOMPARE(failsafeUi.label->size(), QSize(30, 25));
    QVERIFY(failsafeUi.label->hasScaledContents());
    QVERIFY(!failsafeUi.label->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(failsafeUi.okButton->text(), QStringLiteral("Proceed"));
    QCOMPARE(failsafeUi.cancelButton->text(), QStringLiteral("Cancel"));
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    // Only row, column and row span are compared; the column span is read but ignored.
    failsafeUi.gridLayout_35->getItemPosition(failsafeUi.gridLayout_35->indexOf(failsafeUi.frame),
                                              &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan}), QList<int>({2, 0, 2}));

    for (QPushButton *button : {scanUi.pushButton, scanUi.okButton, scanUi.cancelButton,
                                failsafeUi.okButton, failsafeUi.cancelButton}) {
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->minimumSize(), QSize(100, 20));
    }
}

void tst_TYPlusFBLv50ReceiverTeachIn::scanStarts()
{
    // These buttons are shown first so the test proves scan hides them; pb_skipGovChannel is
    // checked hidden too without being shown beforehand.
    for (const char *button : {"pb_skipAuxChannel", "pb_skipAttChannel", "pbSetFailsafe"})
        child<QWidget>(button)->show();
    child<QLabel>("lblThrottleFailsafe")->setText(QStringLiteral("1500"));
    // A label registered as an active menu item must be hidden by the scan; the form owns it, so
    // it goes with the fixture.
    auto *leftOver = new QLabel(m_form);
    m_follower->addActiveMenuItem(leftOver);

    // Enters menu point 1 0, then sends the scan, marks the scan active, disables the scan button
    // and clears the channel and failsafe labels.
    m_teachIn->scan();
    QCOMPARE(m_unit->calls, (QStringList{"enter 1 0", "scan"}));
    QVERIFY(m_follower->receiverScanActive());
    QVERIFY(!child<QWidget>("pbScanRx")->isEnabled());
    for (const char *button :
         {"pb_skipAuxChannel", "pb_skipAttChannel", "pb_skipGovChannel", "pbSetFailsafe"})
        QVERIFY2(child<QWidget>(button)->isHidden(), button);
    QCOMPARE(channelTexts(), QStringLiteral(",,,,,,,,"));
    QCOMPARE(child<QLabel>("lblThrottleFailsafe")->text(), QString());
    QVERIFY(leftOver->isHidden());
}

void tst_TYPlusFBLv50ReceiverTeachIn::scanWhileScanningDoesNothing()
{
    m_teachIn->scan();
    m_unit->calls.clear();
    // A second scan while the first is active sends nothing to the unit.
    m_teachIn->scan();
    QVERIFY(m_unit->calls.isEmpty());
}

void tst_TYPlusFBLv50ReceiverTeachIn::refusedScan_data()
{
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QStringList>("requests");
    // A refused menu point stops before the scan command; a refused scan is still recorded after
    // the enter. In both cases the scan is not active, the button stays enabled and the labels
    // keep "3".
    QTest::newRow("menu point") << "enter 1 0" << QStringList{"enter 1 0"};
    QTest::newRow("stick command") << "scan" << QStringList{"enter 1 0", "scan"};
}

void tst_TYPlusFBLv50ReceiverTeachIn::refusedScan()
{
    QFETCH(QString, refused);
    QFETCH(QStringList, requests);
    m_unit->refused << refused;
    m_teachIn->scan();
    QCOMPARE(m_unit->calls, requests);
    QVERIFY(!m_follower->receiverScanActive());
    QVERIFY(child<QWidget>("pbScanRx")->isEnabled());
    QCOMPARE(channelTexts(), QStringLiteral("3,3,3,3,3,3,3,3,3"));
}

void tst_TYPlusFBLv50ReceiverTeachIn::receiverScanDialogButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<bool>("failsafeDialog");

    // Teach enters point 1 1, clears the labels and opens no further dialog; Load defaults and
    // Cancel keep the labels and are followed by the failsafe dialog.
    QTest::newRow("Teach") << "pushButton" << QStringList{"enter 1 1"} << QStringLiteral(",,,,,,,,")
                           << false;
    QTest::newRow("Load defaults") << "okButton"
                                   << QStringList{"reset 1 0", "reload 2010 2025 16",
                                                  "reload 2500 2500 1", "reload 2050 2050 1"}
                                   << QStringLiteral("3,3,3,3,3,3,3,3,3") << true;
    QTest::newRow("Cancel") << "cancelButton" << QStringList{"reload 2050 2050 1"}
                            << QStringLiteral("3,3,3,3,3,3,3,3,3") << true;
}

void tst_TYPlusFBLv50ReceiverTeachIn::receiverScanDialogButtons()
{
    QFETCH(QString, button);
    QFETCH(QStringList, requests);
    QFETCH(QString, channels);
    QFETCH(bool, failsafeDialog);

    // A scan that finds a receiver on one line.
    m_teachIn->scan();
    follow("2101000201");
    // Calls and labels are reset after the scan so only the button's effects are compared.
    m_unit->calls.clear();
    for (const QString &label : ChannelLabels)
        m_form->findChild<QLabel *>(label)->setText(QStringLiteral("3"));
    // Held as a QPointer so the test can see the dialog being deleted.
    QPointer<QDialog> dialog = m_teachIn->openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblTask"))->text(),
             QStringLiteral("New receiver detected!"));
    QVERIFY(dialog->isVisible());
    // The dialog is parented to the form's tab widget and is frameless, translucent and modal.
    QCOMPARE(dialog->parentWidget(), child<QTabWidget>("tabWidget"));
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(dialog->isModal());

    QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(m_unit->calls, requests);
    QCOMPARE(channelTexts(), channels);
    // Polled, since the dialog need not be gone yet when the click returns.
    QTRY_VERIFY(!dialog);
    QDialog *next = m_teachIn->openDialog();
    QCOMPARE(bool(next), failsafeDialog);
    if (next)
        QCOMPARE(next->findChild<QLabel *>(QStringLiteral("lblTask"))->text(),
                 QStringLiteral("Setting throttle failsafe position"));
}

void tst_TYPlusFBLv50ReceiverTeachIn::failsafeDialogButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("menu");

    // Proceed enters point 1 13 and stays in menu 1; Cancel exits to menu 0 and reads the
    // assignment back.
    QTest::newRow("Proceed") << "okButton" << QStringList{"enter 1 13"} << 1;
    // The unit has changed the assignment: it is read back.
    QTest::newRow("Cancel") << "cancelButton"
                            << QStringList{"exit", "reload 2010 2025 16", "reload 2050 2050 1",
                                           "reload 2500 2500 1"}
                            << 0;
}

void tst_TYPlusFBLv50ReceiverTeachIn::failsafeDialogButtons()
{
    QFETCH(QString, button);
    QFETCH(QStringList, requests);
    QFETCH(int, menu);

    follow("21010906");
    // The reload caused by this output is taken off the record, leaving only the button's calls to
    // compare.
    QCOMPARE(m_unit->takeCalls(), QStringList{"reload 2050 2050 1"});
    QPointer<QDialog> dialog = m_teachIn->openDialog();
    QVERIFY(dialog && dialog->isVisible());

    QTest::mouseClick(dialogButton(dialog, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(m_unit->calls, requests);
    QCOMPARE(m_follower->currentMenu(), menu);
    QTRY_VERIFY(!dialog);
    // Neither button leaves a further dialog open.
    QVERIFY(!m_teachIn->openDialog());
}

void tst_TYPlusFBLv50ReceiverTeachIn::setLeavesTheMenu()
{
    // After this output the set-failsafe button is shown; setFailsafe exits the menu, reads back,
    // hides the button and leaves menu 0.
    follow("21010D05DC");
    QVERIFY(!child<QWidget>("pbSetFailsafe")->isHidden());
    m_teachIn->setFailsafe();
    QCOMPARE(m_unit->calls,
             (QStringList{"exit", "reload 2010 2025 16", "reload 2050 2050 1",
                          "reload 2500 2500 1"}));
    QVERIFY(child<QWidget>("pbSetFailsafe")->isHidden());
    QCOMPARE(m_follower->currentMenu(), 0);
}

void tst_TYPlusFBLv50ReceiverTeachIn::skipButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("point"); // the point the page believes open in menu 1
    QTest::addColumn<QString>("refused");
    QTest::addColumn<int>("skipped"); // FunctionSkipped before
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QStringList>("looks"); // "name text T", "name hidden", "name shown"
    QTest::addColumn<bool>("failsafeDialog");

    // Rows cover each skip button inside the teach-in (the next menu point is entered and the
    // label reads "not used"), a refused enter (nothing changes), and outside (value 2500 is
    // written). The outside values fit the earlier value with the button's bit added: 3 becomes
    // 11, 1 becomes 3, 0 becomes 1.
    QTest::newRow("aux in the teach-in")
            << "pb_skipAuxChannel" << 7 << QString() << 0 << QStringList{"enter 1 8"}
            << QStringList{"lblControlAuxChannel text not used", "pb_skipAuxChannel hidden",
                           "pb_skipGovChannel shown"}
            << false;
    QTest::newRow("aux refused by the unit")
            << "pb_skipAuxChannel" << 7 << "enter 1 8" << 0 << QStringList{"enter 1 8"}
            << QStringList{"lblControlAuxChannel text 3", "pb_skipAuxChannel shown",
                           "pb_skipGovChannel hidden"}
            << false;
    QTest::newRow("aux outside") << "pb_skipAuxChannel" << 6 << QString() << 3
                                 << QStringList{"set 2500 11"}
                                 << QStringList{"lblControlAuxChannel text 3"} << false;
    QTest::newRow("governor in the teach-in")
            << "pb_skipGovChannel" << 8 << "enter 1 9" << 0 << QStringList{"enter 1 9"}
            << QStringList{"lblControlGovernorChannel text not used", "pb_skipGovChannel hidden",
                           "pb_skipAttChannel shown"}
            << false;
    QTest::newRow("governor while aux is open")
            << "pb_skipGovChannel" << 7 << QString() << 1 << QStringList{"set 2500 3"}
            << QStringList{"lblControlGovernorChannel text 3", "pb_skipGovChannel shown"} << false;
    QTest::newRow("attitude in the teach-in")
            << "pb_skipAttChannel" << 9 << QString() << 0 << QStringList{"reload 2050 2050 1"}
            << QStringList{"lblControlAttitudeChannel text not used", "pb_skipAttChannel hidden",
                           "lbl_attitudeDeactivated_fm_1 hidden",
                           "lbl_attitudeDeactivated_fm_2 hidden",
                           "lbl_attitudeDeactivated_fm_3 hidden"}
            << true;
    QTest::newRow("attitude outside")
            << "pb_skipAttChannel" << 13 << QString() << 0 << QStringList{"set 2500 1"}
            << QStringList{"lblControlAttitudeChannel text 3"} << false;
}

void tst_TYPlusFBLv50ReceiverTeachIn::skipButtons()
{
    QFETCH(QString, button);
    QFETCH(int, point);
    QFETCH(QString, refused);
    QFETCH(int, skipped);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, looks);
    QFETCH(bool, failsafeDialog);

    // Sets the point the page believes open and marks the failsafe dialog as already shown, so a
    // dialog after the skip comes from the skip itself.
    m_follower->setCurrentMenuPoint(1, point);
    m_follower->setFailsafeDialogShown(true);
    m_unit->values.insert(2500, skipped);
    m_unit->refused << refused;
    // The button and the three attitude-deactivated labels are shown first, so hiding them is
    // observable.
    child<QWidget>(qPrintable(button))->show();
    for (int bank = 1; bank <= 3; ++bank)
        child<QWidget>(qPrintable(QStringLiteral("lbl_attitudeDeactivated_fm_%1").arg(bank)))
                ->show();

    if (button == QLatin1String("pb_skipAuxChannel"))
        m_teachIn->skipAuxChannel();
    else if (button == QLatin1String("pb_skipGovChannel"))
        m_teachIn->skipGovernorChannel();
    else
        m_teachIn->skipAttitudeChannel();

    QCOMPARE(m_unit->calls, requests);
    for (const QString &look : looks) {
        // First word names the widget, second is "text", "hidden" or "shown"; the rest is joined
        // back so a text like "not used" keeps its space.
        const QStringList words = look.split(QLatin1Char(' '));
        QWidget *widget = m_form->findChild<QWidget *>(words.at(0));
        if (words.at(1) == QLatin1String("text"))
            QCOMPARE(qobject_cast<QLabel *>(widget)->text(), words.mid(2).join(QLatin1Char(' ')));
        else
            QVERIFY2(widget->isHidden() == (words.at(1) == QLatin1String("hidden")),
                     qPrintable(look));
    }
    QCOMPARE(bool(m_teachIn->openDialog()), failsafeDialog);
    // Skipping the governor at point 8 also clears the shown flag for the failsafe dialog.
    if (button == QLatin1String("pb_skipGovChannel") && point == 8)
        QVERIFY(!m_follower->failsafeDialogShown());
}

void tst_TYPlusFBLv50ReceiverTeachIn::oneDialogAtATime()
{
    m_teachIn->showReceiverScanDialog();
    QPointer<QDialog> first = m_teachIn->openDialog();
    // Showing the failsafe dialog removes the scan dialog, leaving one dialog under the tab
    // widget.
    m_teachIn->showSetFailsafeDialog();
    QTRY_VERIFY(!first);
    QCOMPARE(child<QTabWidget>("tabWidget")->findChildren<QDialog *>().size(), 1);
}

void tst_TYPlusFBLv50ReceiverTeachIn::dialogsGoWithThePage()
{
    m_teachIn->showSetFailsafeDialog();
    QPointer<QDialog> dialog = m_teachIn->openDialog();
    // The dialog is parented inside the form, so destroying the fixture deletes it too.
    m_menu.reset();
    QVERIFY(!dialog);
}

QTEST_MAIN(tst_TYPlusFBLv50ReceiverTeachIn)
#include "tst_typlusfblv50receiverteachin.moc"
