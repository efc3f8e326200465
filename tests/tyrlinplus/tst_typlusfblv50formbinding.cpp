/*
 * Checks that the FBL 5.0 main view binds its forms without a refusal warning, and that a page
 * given an incomplete form reports every widget it lacks in one warning and then ignores what
 * reaches it. WarningLog records Qt warnings while it lives. SmallFormPage calls bindForm in its
 * constructor, either on a lone failsafe widget or on the full Tyrlin Plus form with one widget
 * renamed. A simulated unit is started once for the whole test case; it provides the device, and
 * its request count proves that a refused page sends nothing.
 */
#include "fbl50unit.h"
#include "serialtestmain.h"

#include <fblv50easysetupview_p.h>
#include <forms/TYPlusFBLv50EasySetupWidget.h>
#include <typlusfblv50mainview.h>
#include <typlusfblv50teachindialogs.h>
#include <typlusfblv50texts.h>
#include <zvdata.h>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The warnings given while it lives.
class WarningLog
{
public:
    // Clears the warnings left by an earlier log and keeps the previous handler so the destructor
    // can restore it.
    WarningLog() { s_warnings.clear(), s_previous = qInstallMessageHandler(record); }
    ~WarningLog() { qInstallMessageHandler(s_previous); }

    static QStringList formRefusals()
    {
        // Keeps only the warnings that contain the refusal wording.
        return s_warnings.filter(QStringLiteral("the form lacks"));
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Other message types are dropped and are not passed on to the previous handler.
        if (type == QtWarningMsg)
            s_warnings << message;
    }

    static QStringList s_warnings;
    static QtMessageHandler s_previous;
};
QStringList WarningLog::s_warnings;
QtMessageHandler WarningLog::s_previous = nullptr;

// A setup page of a made-up family whose form holds only a throttle failsafe widget, or the
// Tyrlin Plus form with one widget under another name.
class SmallFormPage : public FBLv50EasySetupView
{
public:
    SmallFormPage(ZVDevice *device, QWidget *failsafe, const QString &renamed)
        : FBLv50EasySetupView(*new FBLv50EasySetupViewPrivate(QString(), nullptr), device, nullptr)
    {
        if (!renamed.isEmpty()) {
            // An empty name means the page has no Tyrlin Plus widgets, only the failsafe widget if
            // one is given.
            Ui_TYPlusFBLv50EasySetupWidget().setupUi(this);
            // The suffix makes a lookup by the original name fail; findChild is assumed to find
            // the name given.
            findChild<QObject *>(renamed)->setObjectName(renamed + QLatin1String("_renamed"));
        }
        if (failsafe) {
            failsafe->setObjectName(QStringLiteral("lblThrottleFailsafe"));
            // The page takes ownership of the widget.
            failsafe->setParent(this);
        }
        // Binds with the Tyrlin Plus menu and row texts and teach-in dialogs, and empty sets for
        // the other texts; the result is stored for the test.
        bound = bindForm({typlusFBLv50MenuTexts(),
                          typlusFBLv50RowTexts(),
                          {"", "", ""},
                          {"", "", "", ""},
                          {"", "", ""},
                          typlusFBLv50TeachInDialogs(),
                          dkn::TyrlinPlus});
    }

    bool bound = false;
};

} // namespace

// The FBL 5.0 pages find every widget they need in their forms, and a page refuses a form that
// lacks one.
class tst_TYPlusFBLv50FormBinding : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tyrlinPlusFormsBind();
    void incompleteFormIsRefused_data();
    void incompleteFormIsRefused();

private:
    std::unique_ptr<Fbl50Unit> m_unit;
};

void tst_TYPlusFBLv50FormBinding::initTestCase()
{
    // Test mode keeps anything the device stores out of the user's real locations.
    QStandardPaths::setTestModeEnabled(true);
    m_unit = std::make_unique<Fbl50Unit>();
    QVERIFY(m_unit->start());
}

void tst_TYPlusFBLv50FormBinding::cleanupTestCase()
{
    m_unit.reset();
}

// The main view builds the setup page and every sub-page on its form.
void tst_TYPlusFBLv50FormBinding::tyrlinPlusFormsBind()
{
    WarningLog log;
    TYPlusFBLv50MainView page(m_unit->device(), nullptr);
    // Building the main view binds every page, so any refusal would show up here.
    QCOMPARE(WarningLog::formRefusals(), QStringList());
}

void tst_TYPlusFBLv50FormBinding::incompleteFormIsRefused_data()
{
    QTest::addColumn<QString>("failsafeClass");
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QStringList>("reported");
    QTest::addColumn<QStringList>("notReported");
    // A lacking widget is named in the refusal as its object name with its class.
    const QString pitch = QStringLiteral("lblControlPitchChannel (QLabel)");
    const QString failsafe = QStringLiteral("lblThrottleFailsafe (QLabel)");
    // Without a failsafe widget, both it and the pitch label are lacking.
    QTest::newRow("missing") << QString() << QString() << QStringList{pitch, failsafe}
                             << QStringList();
    // A widget of the wrong class counts as lacking.
    QTest::newRow("another class")
            << "QPushButton" << QString() << QStringList{pitch, failsafe} << QStringList();
    QTest::newRow("present") << "QLabel" << QString() << QStringList{pitch}
                             << QStringList{failsafe};
    // Only the menu following shows the governor's idle position: still found at binding.
    QTest::newRow("menu follower's widget missing")
            << QString() << "lbl_GovMenuB_value" << QStringList{"lbl_GovMenuB_value (QLabel)"}
            << QStringList{pitch, failsafe};
}

// Refused, the page names what its form lacks, and what reaches it later sends nothing and
// changes nothing.
void tst_TYPlusFBLv50FormBinding::incompleteFormIsRefused()
{
    QFETCH(QString, failsafeClass);
    QFETCH(QString, renamed);
    QFETCH(QStringList, reported);
    QFETCH(QStringList, notReported);
    // The widget is created without a parent; SmallFormPage reparents it.
    QWidget *failsafe = failsafeClass.isEmpty() ? nullptr
            : failsafeClass == QLatin1String("QLabel")
            ? static_cast<QWidget *>(new QLabel(QStringLiteral("7")))
            : new QPushButton(QStringLiteral("7"));
    WarningLog log;
    SmallFormPage page(m_unit->device(), failsafe, renamed);
    QVERIFY(!page.bound);
    const QStringList refusals = WarningLog::formRefusals();
    // All lacking widgets are named in a single warning.
    QCOMPARE(refusals.size(), 1);
    for (const QString &name : qAsConst(reported))
        QVERIFY2(refusals.first().contains(name), qPrintable(name));
    for (const QString &name : qAsConst(notReported))
        QVERIFY2(!refusals.first().contains(name), qPrintable(name));

    // After a refusal, none of the inputs below may send a request or change the failsafe label's
    // text.
    const int requestsBefore = m_unit->sim().requestCount();
    QByteArray menuOpen("\x21\x01\x0d\x00\x05", 5);
    page.menuStatusUpdated(menuOpen);
    emit m_unit->device()->entryChanged(ZVDataEntry(2050, 2050, 0, 100, 50, 50));
    page.setGovernorEnabled(false);
    // invokeMethod returns true only if the slot exists and was invoked.
    QVERIFY(QMetaObject::invokeMethod(&page, "on_pbScanRx_clicked"));
    QVERIFY(QMetaObject::invokeMethod(&page, "on_pb_setupwizard_clicked"));
    QCOMPARE(m_unit->sim().requestCount(), requestsBefore);
    if (auto *label = qobject_cast<QLabel *>(failsafe))
        QCOMPARE(label->text(), QStringLiteral("7"));
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50FormBinding)
#include "tst_typlusfblv50formbinding.moc"
