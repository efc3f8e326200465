#include <forms/KM5x1FBLv50EasySetupWidget.h>
#include <km5x1resources.h>
#include <zvfontincrements.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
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

// The colour that covers most of the widget as it shows on screen.
QColor commonestColour(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor(commonest);
}

// Whether some pixel of the widget is near white: the letter on a badge.
bool showsWhite(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230)
                return true;
        }
    }
    return false;
}

QObject *named(QWidget *form, const QString &name)
{
    if (form->objectName() == name)
        return form;
    const QList<QObject *> all = form->findChildren<QObject *>(name);
    return all.isEmpty() ? nullptr : all.first();
}

} // namespace

class tst_Km5x1Fbl50Form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabsInOrder();
    void controlSetupInventory();
    void buttonGroups_data();
    void buttonGroups();
    void everyOptionInOneGroup();
    void barsFollowSpinBoxes();
    void fontsAfterResize_data();
    void fontsAfterResize();
    void letterBadgesStayOrange_data();
    void letterBadgesStayOrange();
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

void tst_Km5x1Fbl50Form::controlSetupInventory()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    const QList<QStringList> rows = fixture(QStringLiteral("fbl50-control-inventory.txt"));
    QCOMPARE(rows.size(), 30);
    QSet<QString> expected;
    for (const QStringList &row : rows) {
        QObject *object = named(&form, row.at(0));
        QVERIFY2(object, qPrintable(row.at(0)));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), row.at(1));
        expected << row.at(0);
    }
    // Nothing else of a name lives on the page.
    for (QObject *object : ui.tabExpert->findChildren<QObject *>()) {
        if (!object->objectName().isEmpty())
            QVERIFY2(expected.contains(object->objectName()), qPrintable(object->objectName()));
    }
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

void tst_Km5x1Fbl50Form::fontsAfterResize_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    // Points added to the size the label inherits, instead of a size of its own.
    QTest::addColumn<bool>("aboveInherited");
    QTest::addColumn<bool>("bold");
    const QString myriad = QStringLiteral("Myriad Pro");
    // The header-band titles: 10 points bold, raised by 4.
    for (const char *title :
         {"lblDevInfoDeviceName", "lblControlSetupOverviewHeader", "lblSetupOverviewHeader",
          "lblParameterOverviewHeader", "lblParameterOverviewHeader_3",
          "lblParameterOverviewHeader_4", "lblParameterOverviewHeader_2", "lblBackupRestoreHeader",
          "lblUpdateFirmwareHeader", "lblBackupRestoreHeader_2", "lblRndHeader"})
        QTest::newRow(title) << myriad << 14 << false << true;
    // The section titles set the family alone, raised by 3.
    for (const char *title : {"label_114", "label_9", "label_104", "label_64", "label_65",
                              "label_108", "label_110", "label_111"})
        QTest::newRow(title) << myriad << 3 << true << false;
    // Sizes of their own that the resize leaves alone.
    QTest::newRow("pbScanRx") << QString() << 7 << false << false;
    QTest::newRow("pb_startFft") << QString() << 7 << false << false;
    QTest::newRow("label_37") << QString() << 9 << false << false;
    QTest::newRow("label_72") << myriad << 9 << false << true;
    QTest::newRow("label_199") << myriad << 9 << false << true;
}

void tst_Km5x1Fbl50Form::fontsAfterResize()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, aboveInherited);
    QFETCH(bool, bold);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    zvRaiseFontPointSizes(&form);
    auto *widget = form.findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(widget);
    const QFont font = widget->font();
    if (!family.isEmpty())
        QCOMPARE(font.family(), family);
    const int expected
            = aboveInherited ? widget->parentWidget()->font().pointSize() + points : points;
    QCOMPARE(font.pointSize(), expected);
    QCOMPARE(font.bold(), bold);
}

void tst_Km5x1Fbl50Form::letterBadgesStayOrange_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("badge");
    QTest::newRow("Control Setup") << "frmControlOverviewContent"
                                   << "label_159";
    QTest::newRow("Basic Setup") << "frmSetupOverviewContent"
                                 << "label_33";
    QTest::newRow("Parameters (1)") << "frmParameterOverviewContent"
                                    << "label_102";
    QTest::newRow("Governor") << "frmGovernorOverviewContent"
                              << "label_121";
}

void tst_Km5x1Fbl50Form::letterBadgesStayOrange()
{
    QFETCH(QString, panel);
    QFETCH(QString, badge);
    const QColor orange(255, 170, 0);
    const QColor white(255, 255, 255);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    auto *content = form.findChild<QFrame *>(panel);
    auto *letter = form.findChild<QLabel *>(badge);
    QVERIFY(content && letter);
    QVERIFY(content->isAncestorOf(letter));
    for (QWidget *page = content; page; page = page->parentWidget()) {
        if (ui.tabWidget->indexOf(page) >= 0)
            ui.tabWidget->setCurrentWidget(page);
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(commonestColour(letter), orange);
    QVERIFY(showsWhite(letter));
    // A caption in the same panel without a style of its own is painted white.
    QLabel *caption = nullptr;
    for (QLabel *label : content->findChildren<QLabel *>()) {
        if (label->styleSheet().isEmpty() && !label->text().isEmpty() && label->isVisible()) {
            caption = label;
            break;
        }
    }
    QVERIFY(caption);
    QCOMPARE(commonestColour(caption), white);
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
