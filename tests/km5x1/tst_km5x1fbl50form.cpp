#include <forms/KM5x1FBLv50EasySetupWidget.h>
#include <km5x1resources.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QLayout>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

const char FormContext[] = "KM5x1FBLv50EasySetupWidget";

// Sees every text the form looks up, in its context, and answers none.
class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == FormContext)
            seen.insert(QString::fromUtf8(source));
        return {};
    }
    bool isEmpty() const override { return false; }

    mutable QSet<QString> seen;
};

QList<QStringList> fixture(const QString &name)
{
    QFile file(QStringLiteral(KM5X1_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> rows;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        rows << QString::fromUtf8(line).split(QLatin1Char(';'));
    }
    return rows;
}

// The page an object lives on, or the top-level widget for what lives beside the pages.
QObject *sectionOf(QObject *object, QWidget *form)
{
    for (QObject *up = object; up && up != form; up = up->parent()) {
        if (up->parent()
            && up->parent()->objectName() == QLatin1String("qt_tabwidget_stackedwidget"))
            return up;
    }
    return form;
}

// Named by the form, not made inside a widget of another library or by the toolkit.
bool isFormObject(QObject *object, QWidget *form)
{
    if (object->objectName().isEmpty() || object->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (QObject *up = object->parent(); up && up != form; up = up->parent()) {
        if (!QByteArray(up->metaObject()->className()).startsWith('Q')
            || qobject_cast<QTabBar *>(up))
            return false;
    }
    return true;
}

QObject *named(QWidget *form, const QString &name)
{
    if (form->objectName() == name)
        return form;
    for (QObject *object : form->findChildren<QObject *>(name)) {
        if (isFormObject(object, form))
            return object;
    }
    return nullptr;
}

} // namespace

// A page that names its slots after the form's objects, as the real page does.
class SlotRecorder : public QWidget
{
    Q_OBJECT

public:
    QStringList calls;

public slots:
    void on_pbScanRx_clicked() { calls << QStringLiteral("scan"); }
    void on_btnGrpSetupOverviewA_buttonClicked(QAbstractButton *button)
    {
        calls << QStringLiteral("mounting ") + button->objectName();
    }
    void on_lblCustomizeDevice_linkActivated(const QString &link)
    {
        calls << QStringLiteral("customize ") + link;
    }
};

class tst_Km5x1Fbl50Form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabsInOrder();
    void inventory_data();
    void inventory();
    void controlSetupButtons();
    void buttonGroups_data();
    void buttonGroups();
    void everyOptionInOneGroup();
    void oddnessesKeptAsTheUnitsPagesHaveThem();
    void startingStates_data();
    void startingStates();
    void slotsConnectByName();
    void barsFollowSpinBoxes();
    void textsInContext_data();
    void textsInContext();
    void regeneratedFormIsTheCommittedOne();
};

void tst_Km5x1Fbl50Form::initTestCase()
{
    initKM5x1Resources();
}

void tst_Km5x1Fbl50Form::tabsInOrder()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    const QStringList pages = {"tabDeviceInformation",
                               "tabExpert",
                               "tabSetupOverview",
                               "tabParameterOverview",
                               "tab",
                               "tab_2",
                               "tabGovernor",
                               "tabBackupAndRestore",
                               "tabUpdateFirmware",
                               "tabFft",
                               "tabRnD"};
    const QStringList titles = {"Device Overview",
                                "Control Setup",
                                "Basic Setup",
                                "Parameters (1)",
                                "Parameters (2)",
                                "Parameters (3)",
                                "Governor",
                                "Backup and Restore",
                                "Firmware update",
                                "FFT",
                                "RnD"};
    QCOMPARE(ui.tabWidget->count(), pages.size());
    for (int index = 0; index < pages.size(); ++index) {
        QCOMPARE(ui.tabWidget->widget(index)->objectName(), pages.at(index));
        QCOMPARE(ui.tabWidget->tabText(index), titles.at(index));
    }
    QCOMPARE(ui.tabWidget->currentIndex(), 0);
    QCOMPARE(form.objectName(), QStringLiteral("KM5x1FBLv50EasySetupWidget"));
    QCOMPARE(form.size(), QSize(1400, 780));
    ui.tabWidget->removeTab(ui.tabWidget->indexOf(ui.tabRnD));
    ui.retranslateUi(&form);
    QCOMPARE(ui.tabWidget->count(), 10);
}

void tst_Km5x1Fbl50Form::inventory_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("objects");
    const QList<QStringList> rows = fixture(QStringLiteral("fbl50-inventory.txt"));
    QString holder;
    QStringList objects;
    const auto addRow = [&] {
        if (!holder.isEmpty())
            QTest::newRow(qPrintable(holder)) << holder << objects;
        objects.clear();
    };
    for (const QStringList &row : rows) {
        if (row.at(0).startsWith(QLatin1Char('['))) {
            addRow();
            holder = row.at(0).mid(1, row.at(0).size() - 2);
        } else {
            objects << row.join(QLatin1Char(';'));
        }
    }
    addRow();
}

// Each page holds the objects of its fixture section with their classes; the top-level
// widget holds the tab widget and the button groups.
void tst_Km5x1Fbl50Form::inventory()
{
    QFETCH(QString, holder);
    QFETCH(QStringList, objects);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QObject *root = named(&form, holder);
    QVERIFY(root);
    QSet<QString> expected;
    for (const QString &entry : objects) {
        const QString name = entry.section(QLatin1Char(';'), 0, 0);
        const QString className = entry.section(QLatin1Char(';'), 1);
        QObject *object = named(&form, name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
        QVERIFY2(object == root || sectionOf(object, &form) == root, qPrintable(name));
        expected << name;
    }
    // Nothing else of a name: the form's own objects only, not the toolkit's or those the
    // widgets of other libraries make inside themselves.
    for (QObject *object : form.findChildren<QObject *>()) {
        if (sectionOf(object, &form) == root && isFormObject(object, &form))
            QVERIFY2(expected.contains(object->objectName()), qPrintable(object->objectName()));
    }
}

void tst_Km5x1Fbl50Form::controlSetupButtons()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QCOMPARE(ui.pb_skipGovChannel->property("autohide"), QVariant(true));
    QCOMPARE(ui.pb_skipAttChannel->property("autohide"), QVariant(true));
    QCOMPARE(ui.pb_skipGovChannel->minimumSize(), QSize(60, 20));
    QCOMPARE(ui.pb_skipGovChannel->maximumSize(), QSize(60, 20));
    QCOMPARE(ui.pbScanRx->maximumWidth(), 60);
    QCOMPARE(ui.lblControlSetupOverviewHeader->property("fontPointSizeIncrement"), QVariant(4));
}

void tst_Km5x1Fbl50Form::buttonGroups_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("members");
    QTest::addColumn<QString>("values");
    int order = 0;
    for (const QStringList &row : fixture(QStringLiteral("fbl50-groups.txt")))
        QTest::newRow(qPrintable(row.at(0))) << order++ << row.at(1).toInt() << row.at(2);
    QCOMPARE(order, 39);
}

void tst_Km5x1Fbl50Form::buttonGroups()
{
    QFETCH(int, order);
    QFETCH(int, members);
    QFETCH(QString, values);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    const QList<QButtonGroup *> groups
            = form.findChildren<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(groups.size(), 39);
    QButtonGroup *group = groups.at(order);
    QCOMPARE(group->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(group->buttons().size(), members);
    QSet<int> seen;
    QStringList shown;
    for (QAbstractButton *button : group->buttons()) {
        bool isNumber = false;
        const int value = button->property("value").toInt(&isNumber);
        QVERIFY2(isNumber, qPrintable(button->objectName()));
        QVERIFY2(!seen.contains(value), qPrintable(button->objectName()));
        seen << value;
        shown << QString::number(value);
    }
    if (!values.isEmpty())
        QCOMPARE(shown.join(QLatin1Char(',')), values);
}

void tst_Km5x1Fbl50Form::everyOptionInOneGroup()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    const QList<QRadioButton *> options = form.findChildren<QRadioButton *>();
    QCOMPARE(options.size(), 187);
    for (QRadioButton *option : options)
        QVERIFY2(option->group(), qPrintable(option->objectName()));
    for (const char *name : {"rb_30pitch", "rb_50pitch", "rb_70pitch"}) {
        auto *option = form.findChild<QRadioButton *>(QLatin1String(name));
        QVERIFY(option);
        QCOMPARE(option->property("value").userType(), int(QMetaType::UInt));
    }
}

// Irregular on the unit's own pages too, and so kept: callers find the controls by these.
void tst_Km5x1Fbl50Form::oddnessesKeptAsTheUnitsPagesHaveThem()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QCOMPARE(ui.frame_52->minimumWidth(), 150);
    QCOMPARE(ui.frame_52->maximumWidth(), 135);
    QCOMPARE(ui.rbParameterInitialSpoolupRate4->toolTip(), QStringLiteral("24"));
    QCOMPARE(ui.rbParameterInitialSpoolupRate4->property("value"), QVariant(300));

    // Banks 2 and 3 name their pitch boost by the first bank's old steps.
    for (const char *bank : {"_2", "_3"}) {
        QStringList tips, values;
        for (int option = 1; option <= 5; ++option) {
            const QString name = QStringLiteral("rbParameterPitchBoost%1%2").arg(option).arg(bank);
            auto *button = form.findChild<QRadioButton *>(name);
            QVERIFY2(button, qPrintable(name));
            tips << button->toolTip();
            values << button->property("value").toString();
        }
        QCOMPARE(tips.join(QLatin1Char(',')), QStringLiteral("0,7,15,24,34"));
        QCOMPARE(values.join(QLatin1Char(',')), QStringLiteral("0,4,8,15,30"));
    }

    // Swash-plate mixing (point G) carries the letter H and has no option 4.
    QStringList mixing;
    for (QAbstractButton *button : ui.btnGrpSetupOverviewH->buttons())
        mixing << button->objectName();
    QCOMPARE(mixing,
             QStringList({"rbSetupSwashMixer1", "rbSetupSwashMixer2", "rbSetupSwashMixer3",
                          "rbSetupSwashMixer5"}));

    // Row L: cell 5 stands in column 4, cells 1 to 4 follow it.
    const auto *grid = qobject_cast<QGridLayout *>(ui.frmParameterOverviewContent->layout());
    QVERIFY(grid);
    QStringList columns;
    for (const char *cell :
         {"frmParameterOverviewL0", "frmParameterOverviewL5", "frmParameterOverviewL1",
          "frmParameterOverviewL2", "frmParameterOverviewL3", "frmParameterOverviewL4"}) {
        int row = 0, column = 0, rows = 0, spanned = 0;
        grid->getItemPosition(grid->indexOf(form.findChild<QWidget *>(QLatin1String(cell))), &row,
                              &column, &rows, &spanned);
        columns << QString::number(column);
    }
    QCOMPARE(columns.join(QLatin1Char(',')), QStringLiteral("3,4,5,6,7,8"));
}

void tst_Km5x1Fbl50Form::startingStates_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    const auto row = [](const char *object, const char *property, const QVariant &expected) {
        QTest::addRow("%s %s", object, property)
                << QString::fromLatin1(object) << QByteArray(property) << expected;
    };
    // Options the unit has not reported yet cannot be chosen.
    row("rbSetupTailSensorNor", "enabled", false);
    row("pb_setupOverviewJZero", "enabled", false);
    row("rbSetupGovType_N", "enabled", false);
    row("rbParameterInitialSpoolupRate1", "enabled", false);
    // Banks 2 and 3 stay closed until bank switching is on; their own switches do not.
    row("frmParameterOverviewContent_2", "enabled", true);
    row("pb_activateBankSwitch", "enabled", true);
    row("frmParameterOverviewContent_3", "enabled", false);
    row("frmParameterOverviewContent_4", "enabled", false);
    row("sb_boostTime_fm2", "enabled", false);
    row("frmParameterOverviewContent_5", "enabled", false);
    row("frmParameterOverviewContent_6", "enabled", false);
    row("sb_boostTime_fm3", "enabled", false);
    row("sb_boostPitch_fm3", "value", 50);
    row("sb_boostPitch_fm3", "minimum", 50);
    row("sb_boostTime_fm3", "maximum", 5000);
    row("sb_boostTime_fm3", "singleStep", 100);
    row("cb_noSoftstart", "checked", true);
    row("lbl_GovMenuD_maxRpm", "intValue", 5000);
    row("radioButton_12", "checked", true);
    row("radioButton", "checked", false);
    row("FFTWidget", "margin", 0);
    row("FFTWidget", "samplingInterval", 128);
}

void tst_Km5x1Fbl50Form::startingStates()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QObject *found = named(&form, object);
    QVERIFY(found);
    const QVariant value = found->property(property.constData());
    QVERIFY2(value.isValid(), property.constData());
    QCOMPARE(value.toString(), expected.toString());
}

void tst_Km5x1Fbl50Form::slotsConnectByName()
{
    SlotRecorder page;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&page);
    ui.pbScanRx->click();
    ui.rbSetupMounting3->click();
    emit ui.lblCustomizeDevice->linkActivated(QStringLiteral("#customize"));
    QCOMPARE(page.calls,
             QStringList({"scan", "mounting rbSetupMounting3", "customize #customize"}));
}

void tst_Km5x1Fbl50Form::barsFollowSpinBoxes()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    const QList<QPair<const char *, const char *>> pairs
            = {{"sb_tailGyroGain", "progressBar_3"},
               {"sbCustomFFCyclic", "pbCustomFFCyclic"},
               {"sbCustomPGain", "pbCustomPGain"},
               {"sb_cyclicGain", "progressBar_2"},
               {"sb_cyclicGain_3", "progressBar_12"},
               {"sb_cyclicFeedForward", "progressBar"},
               {"sb_cyclicGain_2", "progressBar_8"},
               {"sbCustomFFThrust", "pbCustomFFThrust"},
               {"sb_attitudeGain_fm3", "progressBar_15"},
               {"sb_tailGyroGain_3", "progressBar_9"},
               {"sb_tailGyroDynamic_2", "progressBar_6"},
               {"sb_attitudeGain_fm2", "progressBar_14"},
               {"sb_tailGyroDynamic_3", "progressBar_10"},
               {"sb_cyclicFeedForward_2", "progressBar_7"},
               {"sb_tailGyroDynamic", "progressBar_4"},
               {"sb_cyclicFeedForward_3", "progressBar_11"},
               {"sb_attitudeGain", "progressBar_13"},
               {"sb_tailGyroGain_2", "progressBar_5"}};
    for (const auto &pair : pairs) {
        auto *spin = form.findChild<QSpinBox *>(QLatin1String(pair.first));
        auto *bar = form.findChild<QProgressBar *>(QLatin1String(pair.second));
        QVERIFY2(spin && bar, pair.first);
        bar->setRange(0, 100);
        spin->setRange(0, 100);
        spin->setValue(spin->value() == 80 ? 79 : 80);
        QCOMPARE(bar->value(), spin->value());
    }
}

void tst_Km5x1Fbl50Form::textsInContext_data()
{
    QTest::addColumn<QString>("text");
    const QStringList texts = {
            QStringLiteral("Control Setup"),
            QStringLiteral("Function assignment"),
            QStringLiteral("Start"),
            QStringLiteral("Skip"),
            QStringLiteral("Governor channel / AUX 2 output"),
            QStringLiteral("AttitudeControl channel"),
            QStringLiteral("A"),
            QStringLiteral("B"),
            QStringLiteral("1"),
            QStringLiteral("2"),
            QStringLiteral("<html><div style=\"width: 100px;\">Here you see which radio channels "
                           "are used to control the optional functions. Click \"Scan\" button to "
                           "start automatic assignment. In the following you simply move the "
                           "stick or switch on your radio you like to use.</div></html>"),
            QStringLiteral("Aux3"),
            QStringLiteral("AUX3 reversed"),
            QStringLiteral("Tail gyro dynamic"),
            QStringLiteral("Governor deactivated!"),
            QStringLiteral("Not accessible during initialization phase. Make sure receiver is "
                           "bound to transmitter when device does not start up!"),
            QStringLiteral("Vibration analysis"),
            QStringLiteral("Parameters (1)"),
            QStringLiteral("Firmware update")};
    for (const QString &text : texts)
        QTest::newRow(qPrintable(text.left(40))) << text;
}

void tst_Km5x1Fbl50Form::textsInContext()
{
    QFETCH(QString, text);
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        QWidget form;
        Ui_KM5x1FBLv50EasySetupWidget ui;
        ui.setupUi(&form);
    }
    QCoreApplication::removeTranslator(&recorder);
    QVERIFY(recorder.seen.contains(text));
    QVERIFY(!recorder.seen.contains(QStringLiteral("Tail gyro response")));
}

void tst_Km5x1Fbl50Form::regeneratedFormIsTheCommittedOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString generated = folder.filePath(QStringLiteral("form.ui"));
    QProcess generator;
    generator.start(QStringLiteral(PYTHON3),
                    {QStringLiteral(KM5X1_SOURCES "/fbl50/formgen/generate.py"), generated});
    QVERIFY(generator.waitForFinished(20000));
    QCOMPARE(generator.exitCode(), 0);
    QFile made(generated);
    QFile committed(QStringLiteral(KM5X1_SOURCES "/fbl50/KM5x1FBLv50EasySetupWidget.ui"));
    QVERIFY(made.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly));
    QVERIFY2(made.readAll() == committed.readAll(),
             "the committed form differs from the generator's output: run generate.py again");
}

QTEST_MAIN(tst_Km5x1Fbl50Form)
#include "tst_km5x1fbl50form.moc"
