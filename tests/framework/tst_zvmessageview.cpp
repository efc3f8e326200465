/*
 * Checks the message panel in two layers: the generated form it is built from, and the
 * ZVMessageView that wraps that form for error, success and progress messages. Form tests run
 * setupUi on a bare QWidget and pin object names, classes, the layout tree, style sheets, fonts
 * and placeholder texts. Panel tests build one ZVMessageView per type on a shared test device.
 * They check which label each setter writes to, how the header and box colour follow the type, and
 * how the progress bar is shown, ranged and clamped.
 */
#include "pollingtestdevice.h"
#include "serialtestmain.h"
#include "testdriver.h"
#include <forms/ZVMessageWidget.h>

#include <zvmessageview.h>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

// Every panel is built on m_device, which all test functions of one run share.
class tst_ZVMessageView : public QObject
{
    Q_OBJECT

private slots:
    // Each data row feeds the test function of the same name below it, which QtTest runs once per
    // row.
    void formObjects_data();
    void formObjects();
    void formProperties();
    void panelLook_data();
    void panelLook();
    void setHeader_data();
    void setHeader();
    void setCurrentTask_data();
    void setCurrentTask();
    void setDescription();
    void progress_data();
    void progress();
    void progressBarHiddenWhateverItIsGiven_data();
    void progressBarHiddenWhateverItIsGiven();

private:
    TestDriver m_driver;
    // Declared after m_driver so the driver already exists when the device takes its address;
    // members are built in declaration order.
    PollingTestDevice m_device{&m_driver, SYSPort()};
};

void tst_ZVMessageView::formObjects_data()
{
    // Each row names an object the form must contain and the exact class name it must report.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("gridLayout") << "gridLayout"
                                << "QGridLayout";
    QTest::newRow("frmMessageBox") << "frmMessageBox"
                                   << "QFrame";
    QTest::newRow("gridLayout_3") << "gridLayout_3"
                                  << "QGridLayout";
    QTest::newRow("lblHeader") << "lblHeader"
                               << "QLabel";
    QTest::newRow("verticalLayout_4") << "verticalLayout_4"
                                      << "QVBoxLayout";
    QTest::newRow("lblIcon") << "lblIcon"
                             << "QLabel";
    QTest::newRow("frmMessageContent") << "frmMessageContent"
                                       << "QFrame";
    QTest::newRow("gridLayout_35") << "gridLayout_35"
                                   << "QGridLayout";
    QTest::newRow("lblTask") << "lblTask"
                             << "QLabel";
    QTest::newRow("lblDescription") << "lblDescription"
                                    << "QLabel";
    QTest::newRow("progressBar") << "progressBar"
                                 << "QProgressBar";
}

void tst_ZVMessageView::formObjects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QWidget form;
    Ui_ZVMessageWidget ui;
    ui.setupUi(&form);
    // The object name and the 623x300 size are set by setupUi, not by the bare QWidget.
    QCOMPARE(form.objectName(), QStringLiteral("ZVMessageWidget"));
    QCOMPARE(form.size(), QSize(623, 300));
    // findChild searches all descendants, so nesting depth does not matter. A subclass would still
    // fail the exact className comparison.
    const QObject *object = form.findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
}

void tst_ZVMessageView::formProperties()
{
    QWidget form;
    Ui_ZVMessageWidget ui;
    ui.setupUi(&form);

    // Where each piece sits.
    QCOMPARE(form.layout(), ui.gridLayout);
    // The outer grid has no margins. The message box fills row 0, and an expanding vertical spacer
    // takes row 1 below it.
    QCOMPARE(ui.gridLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(ui.gridLayout->itemAtPosition(0, 0)->widget(), ui.frmMessageBox);
    QSpacerItem *bottom = ui.gridLayout->itemAtPosition(1, 0)->spacerItem();
    QVERIFY(bottom);
    QCOMPARE(bottom->expandingDirections(), Qt::Vertical);
    QCOMPARE(ui.frmMessageBox->layout(), ui.gridLayout_3);
    int row, column, rowSpan, columnSpan;
    // The header spans both columns of row 0, above the icon column and the content column of row
    // 1.
    ui.gridLayout_3->getItemPosition(ui.gridLayout_3->indexOf(ui.lblHeader), &row, &column,
                                     &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 2}));
    QCOMPARE(ui.gridLayout_3->itemAtPosition(1, 0)->layout(), ui.verticalLayout_4);
    QCOMPARE(ui.gridLayout_3->itemAtPosition(1, 1)->widget(), ui.frmMessageContent);
    // The icon column opens with a fixed-height 20x10 spacer above the icon.
    QSpacerItem *top = ui.verticalLayout_4->itemAt(0)->spacerItem();
    QVERIFY(top);
    QCOMPARE(top->sizeHint(), QSize(20, 10));
    QCOMPARE(top->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ui.verticalLayout_4->itemAt(1)->widget(), ui.lblIcon);
    QCOMPARE(ui.frmMessageContent->layout(), ui.gridLayout_35);
    QCOMPARE(ui.gridLayout_35->itemAtPosition(0, 0)->widget(), ui.lblTask);
    QCOMPARE(ui.gridLayout_35->itemAtPosition(1, 0)->widget(), ui.lblDescription);
    QCOMPARE(ui.gridLayout_35->itemAtPosition(2, 0)->widget(), ui.progressBar);

    // Style sheets are compared character for character. The content frame's sheet ends with a
    // newline that the box frame's lacks.
    QCOMPARE(ui.frmMessageBox->styleSheet(),
             QStringLiteral("#frmMessageBox\n{\nbackground-color: rgb(192, 192, 192);\n"
                            "border-radius: 10px;\n}"));
    QCOMPARE(ui.frmMessageContent->styleSheet(),
             QStringLiteral("#frmMessageContent\n{\nbackground-color: rgb(255, 255, 255);\n"
                            "border-radius: 10px;\n}\n"));
    QCOMPARE(ui.frmMessageContent->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    // The %1 grey fades from opaque on the left to transparent on the right. The header fills it
    // with 255 and the task bar with 192.
    const QString gradient = QStringLiteral(
            "background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 "
            "rgba(%1, %1, %1, 255), stop:1 rgba(%1, %1, %1, 0));\nborder-radius: 10px;");
    for (QLabel *label : {ui.lblHeader, ui.lblTask}) {
        QCOMPARE(label->font().family(), QStringLiteral("Myriad Pro"));
        QCOMPARE(label->margin(), 5);
        QCOMPARE(label->indent(), 5);
        // fontPointSizeIncrement is a dynamic property of 3. panelLook expects both labels three
        // points above a plain label's size.
        QCOMPARE(label->property("fontPointSizeIncrement"), QVariant(3));
    }
    QCOMPARE(ui.lblHeader->styleSheet(), gradient.arg(255));
    QCOMPARE(ui.lblTask->styleSheet(), gradient.arg(192));
    QCOMPARE(ui.lblHeader->text(), QStringLiteral("Progress Header"));
    QCOMPARE(ui.lblTask->text(), QStringLiteral("Current Task"));

    QCOMPARE(ui.lblIcon->minimumWidth(), 100);
    QCOMPARE(ui.lblIcon->maximumWidth(), 100);
    QCOMPARE(ui.lblIcon->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(ui.lblIcon->text().isEmpty());

    QCOMPARE(ui.lblDescription->text(), QStringLiteral("Description"));
    QCOMPARE(ui.lblDescription->textFormat(), Qt::AutoText);
    QCOMPARE(ui.lblDescription->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(ui.lblDescription->wordWrap());
    QCOMPARE(ui.lblDescription->margin(), 5);

    // The form's value of 24 is a placeholder; panelLook shows that a built panel starts its bar
    // at 0.
    QCOMPARE(ui.progressBar->value(), 24);
    QVERIFY(!ui.progressBar->isTextVisible());
    QCOMPARE(ui.progressBar->minimum(), 0);
    QCOMPARE(ui.progressBar->maximum(), 100);

    // Retranslation touches only the icon label; the placeholders stay.
    ui.lblHeader->setText(QStringLiteral("kept"));
    ui.retranslateUi(&form);
    QCOMPARE(ui.lblHeader->text(), QStringLiteral("kept"));
}

void tst_ZVMessageView::panelLook_data()
{
    // For each type: the header text, the box style sheet and whether the bar shows. The progress
    // row keeps the form's grey sheet unchanged, while error and success replace it with a red or
    // a green one.
    QTest::addColumn<ZVMessageView::Type>("type");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("boxStyle");
    QTest::addColumn<bool>("barShown");
    QTest::newRow("error") << ZVMessageView::Error << "Error"
                           << "QFrame#frmMessageBox { background-color: rgba(200, 9, 9, 192); "
                              "border-radius: 10px; }"
                           << false;
    QTest::newRow("success") << ZVMessageView::Success << "Success"
                             << "QFrame#frmMessageBox { background-color: rgba(9, 200, 9, 192); "
                                "border-radius: 10px; }"
                             << false;
    QTest::newRow("progress") << ZVMessageView::Progress << "Progress Indicator"
                              << "#frmMessageBox\n{\nbackground-color: rgb(192, 192, 192);\n"
                                 "border-radius: 10px;\n}"
                              << true;
}

void tst_ZVMessageView::panelLook()
{
    QFETCH(ZVMessageView::Type, type);
    QFETCH(QString, header);
    QFETCH(QString, boxStyle);
    QFETCH(bool, barShown);

    // A plain QLabel gives the default point size against which the enlarged labels are measured.
    QLabel reference;
    const int basePointSize = reference.font().pointSize();
    ZVMessageView panel(&m_device, type);
    // show is needed because isVisible is true only when all parents are shown as well. Without it
    // the bar would read hidden for every type.
    panel.show();
    QCOMPARE(panel.type(), type);
    QCOMPARE(panel.findChild<QLabel *>("lblHeader")->text(), header);
    QCOMPARE(panel.findChild<QFrame *>("frmMessageBox")->styleSheet(), boxStyle);
    QProgressBar *bar = panel.findChild<QProgressBar *>("progressBar");
    // The bar's visibility follows only the type given at construction.
    QCOMPARE(bar->isVisible(), barShown);
    // A new panel shows an empty bar.
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    // Header and task bar are three points larger.
    QCOMPARE(panel.findChild<QLabel *>("lblHeader")->font().pointSize(), basePointSize + 3);
    QCOMPARE(panel.findChild<QLabel *>("lblTask")->font().pointSize(), basePointSize + 3);
    QCOMPARE(panel.findChild<QLabel *>("lblDescription")->font().pointSize(), basePointSize);
}

void tst_ZVMessageView::setHeader_data()
{
    QTest::addColumn<ZVMessageView::Type>("type");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("task");
    // On error and success panels setHeader writes into the task bar and the header keeps the
    // type's title. On a progress panel it writes the header, and the task keeps its placeholder.
    QTest::newRow("error") << ZVMessageView::Error << "Error"
                           << "Given";
    QTest::newRow("success") << ZVMessageView::Success << "Success"
                             << "Given";
    QTest::newRow("progress") << ZVMessageView::Progress << "Given"
                              << "Current Task";
}

void tst_ZVMessageView::setHeader()
{
    QFETCH(ZVMessageView::Type, type);
    QFETCH(QString, header);
    QFETCH(QString, task);
    ZVMessageView panel(&m_device, type);
    panel.setHeader(QStringLiteral("Given"));
    QCOMPARE(panel.findChild<QLabel *>("lblHeader")->text(), header);
    QCOMPARE(panel.findChild<QLabel *>("lblTask")->text(), task);
}

void tst_ZVMessageView::setCurrentTask_data()
{
    QTest::addColumn<ZVMessageView::Type>("type");
    QTest::addColumn<QString>("task");
    // Only progress panels take a current task; the others keep the form's placeholder.
    QTest::newRow("error") << ZVMessageView::Error << "Current Task";
    QTest::newRow("success") << ZVMessageView::Success << "Current Task";
    QTest::newRow("progress") << ZVMessageView::Progress << "Reading...";
}

void tst_ZVMessageView::setCurrentTask()
{
    QFETCH(ZVMessageView::Type, type);
    QFETCH(QString, task);
    ZVMessageView panel(&m_device, type);
    panel.setCurrentTask(QStringLiteral("Reading..."));
    QCOMPARE(panel.findChild<QLabel *>("lblTask")->text(), task);
}

void tst_ZVMessageView::setDescription()
{
    // Every type shows the description verbatim, line break included.
    for (ZVMessageView::Type type :
         {ZVMessageView::Error, ZVMessageView::Success, ZVMessageView::Progress}) {
        ZVMessageView panel(&m_device, type);
        panel.setDescription(QStringLiteral("Line one\nLine two"));
        QCOMPARE(panel.findChild<QLabel *>("lblDescription")->text(),
                 QStringLiteral("Line one\nLine two"));
    }
}

void tst_ZVMessageView::progress_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("shown");
    // max sets the end of the bar's range, progress is the level asked for, and shown is the value
    // the bar must then hold.
    QTest::newRow("full") << 100 << 100 << 100;
    QTest::newRow("half range full") << 50 << 50 << 50;
    QTest::newRow("part") << 100 << 39 << 39;
    // A read's last block reports a level past the end: the bar shows it full.
    QTest::newRow("past the end") << 100 << 104 << 100;
    // QProgressBar ignores a value outside its range. Expecting 100 for 104 and 0 for -3 therefore
    // checks that the panel itself pins the level to the range ends.
    QTest::newRow("below the start") << 100 << -3 << 0;
}

void tst_ZVMessageView::progress()
{
    QFETCH(int, max);
    QFETCH(int, progress);
    QFETCH(int, shown);
    ZVMessageView panel(&m_device, ZVMessageView::Progress);
    QProgressBar *bar = panel.findChild<QProgressBar *>("progressBar");
    panel.setMax(max);
    panel.setProgress(progress);
    QCOMPARE(bar->value(), shown);
    QCOMPARE(bar->maximum(), max);

    // resetProgress undoes a changed minimum, setting it back to 0 along with the value, but keeps
    // the maximum from setMax.
    panel.setMin(10);
    panel.resetProgress();
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->maximum(), max);
}

void tst_ZVMessageView::progressBarHiddenWhateverItIsGiven_data()
{
    QTest::addColumn<ZVMessageView::Type>("type");
    // Only error and success are listed; a progress panel shows its bar, as panelLook checks.
    QTest::newRow("error") << ZVMessageView::Error;
    QTest::newRow("success") << ZVMessageView::Success;
}

void tst_ZVMessageView::progressBarHiddenWhateverItIsGiven()
{
    QFETCH(ZVMessageView::Type, type);
    ZVMessageView panel(&m_device, type);
    // Shown first so that isVisible reflects the panel's own choice rather than a hidden parent.
    panel.show();
    panel.setMax(50);
    panel.setProgress(50);
    panel.resetProgress();
    // Error and success panels keep the bar hidden through setMax, setProgress and resetProgress
    // alike.
    QVERIFY(!panel.findChild<QProgressBar *>("progressBar")->isVisible());
}

SERIAL_TEST_MAIN(tst_ZVMessageView)
#include "tst_zvmessageview.moc"
