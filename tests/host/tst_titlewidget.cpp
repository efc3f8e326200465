/*
 * Checks the title page widget, which is built from a form, by looking up its children by object
 * name with findChild and comparing their properties against expected values. Each `_data` slot
 * fills a table that Qt Test feeds, row by row, to the slot of the same name without the suffix.
 * Every test builds a fresh TitleWidget, so no state carries over from one row to the next. The
 * checks cover object names and classes, spacer positions and sizes, picture pixmaps, title
 * styling and fonts, text label flags, the hidden connectivity panel and the driver link text.
 */
#include "formcheck.h"
#include "hosttest.h"
#include "titlewidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

class tst_TitleWidget : public QObject
{
    Q_OBJECT

private slots:
    void formObjects_data();
    void formObjects();
    void spacers_data();
    void spacers();
    void pictures_data();
    void pictures();
    void titles_data();
    void titles();
    void textLabels_data();
    void textLabels();
    void connectivityPanel();
    void driverLink();
    void languageChangeKeepsDriverLink();
    void germanTexts();
};

void tst_TitleWidget::formObjects_data()
{
    // Each pair is an object name and its class name; formObjects then checks a freshly built page
    // with verifyFormObject.
    addFormObjectRows({
            {"TitleWidgetClass", "TitleWidget"},
            {"gridLayout", "QGridLayout"},
            {"lblRotavisHeader", "QLabel"},
            {"frame_2", "QFrame"},
            {"gridLayout_3", "QGridLayout"},
            {"label_2", "QLabel"},
            {"verticalLayout", "QVBoxLayout"},
            {"label", "QLabel"},
            {"frmImportantInformationInfo", "QFrame"},
            {"gridLayout_4", "QGridLayout"},
            {"label_7", "QLabel"},
            {"label_19", "QLabel"},
            {"label_14", "QLabel"},
            {"label_8", "QLabel"},
            {"label_15", "QLabel"},
            {"label_16", "QLabel"},
            {"label_6", "QLabel"},
            {"label_5", "QLabel"},
            {"lblLinkDriver", "QLabel"},
            {"label_3", "QLabel"},
            {"frmDKNetConnectivityProblem", "QFrame"},
            {"gridLayout_5", "QGridLayout"},
            {"label_10", "QLabel"},
            {"verticalLayout_2", "QVBoxLayout"},
            {"label_11", "QLabel"},
            {"frmImportantInformationInfo_2", "QFrame"},
            {"gridLayout_6", "QGridLayout"},
            {"label_12", "QLabel"},
            {"label_13", "QLabel"},
    });
}

void tst_TitleWidget::formObjects()
{
    TitleWidget page;
    verifyFormObject(&page);
}

void tst_TitleWidget::spacers_data()
{
    QTest::addColumn<QString>("layout");
    // For a grid layout this value is the grid row, and the item is always read from column 0.
    QTest::addColumn<int>("row"); // the item index in a box layout
    QTest::addColumn<QSize>("size");
    // The policy is stored as an int so the table column has a plain type; spacers casts the
    // fetched vertical policy back to int before comparing.
    QTest::addColumn<int>("policy");

    // An expanding spacer with height 0 at grid row 4 takes up all spare height, which holds the
    // panels above it at the top.
    QTest::newRow("keeps the panels at the top")
            << QStringLiteral("gridLayout") << 4 << QSize(20, 0) << int(QSizePolicy::Expanding);
    QTest::newRow("above the program picture")
            << QStringLiteral("verticalLayout") << 0 << QSize(20, 10) << int(QSizePolicy::Fixed);
    QTest::newRow("after the adapter picture")
            << QStringLiteral("gridLayout_4") << 4 << QSize(20, 10) << int(QSizePolicy::Fixed);
    // A second fixed 10-pixel gap in the same grid, this one at row 12.
    QTest::newRow("after the driver note")
            << QStringLiteral("gridLayout_4") << 12 << QSize(20, 10) << int(QSizePolicy::Fixed);
    QTest::newRow("above the warning sign")
            << QStringLiteral("verticalLayout_2") << 0 << QSize(20, 10) << int(QSizePolicy::Fixed);
}

void tst_TitleWidget::spacers()
{
    QFETCH(QString, layout);
    QFETCH(int, row);
    QFETCH(QSize, size);
    QFETCH(int, policy);
    TitleWidget page;
    QLayoutItem *item = nullptr;
    // A name that is not found as a grid is looked up as a box layout instead, where the row value
    // becomes a plain item index.
    if (auto *grid = page.findChild<QGridLayout *>(layout))
        item = grid->itemAtPosition(row, 0);
    else
        item = page.findChild<QVBoxLayout *>(layout)->itemAt(row);
    QVERIFY(item);
    // spacerItem() returns null when a widget or nested layout sits at that position, so this
    // check catches a spacer that has moved.
    QSpacerItem *spacer = item->spacerItem();
    QVERIFY(spacer);
    QCOMPARE(spacer->sizeHint(), size);
    // Only the vertical policy is compared, because the spacers' heights are the subject under
    // test.
    QCOMPARE(int(spacer->sizePolicy().verticalPolicy()), policy);
}

void tst_TitleWidget::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("fixedWidth"); // 0: none
    QTest::newRow("logo") << QStringLiteral("lblRotavisHeader")
                          << QStringLiteral(":/Rotavis/Resources/png/mid/rotavis_logo.png") << 0;
    QTest::newRow("program") << QStringLiteral("label")
                             << QStringLiteral(":/Rotavis/Resources/png/small/rotavis.png") << 100;
    QTest::newRow("adapter") << QStringLiteral("label_14")
                             << QStringLiteral(":/Rotavis/Resources/png/large/Cablo_TYPlus.png")
                             << 0;
    QTest::newRow("Aerlo") << QStringLiteral("label_15")
                           << QStringLiteral(":/Rotavis/Resources/png/large/Aerlo_to_Cablo.png")
                           << 0;
    QTest::newRow("warning") << QStringLiteral("label_11")
                             << QStringLiteral(":/Rotavis/Resources/png/small/warning.png") << 100;
}

void tst_TitleWidget::pictures()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(int, fixedWidth);
    TitleWidget page;
    auto *label = page.findChild<QLabel *>(name);
    const QPixmap expected(path);
    // Two null images compare equal, so without this guard a missing resource combined with an
    // empty label would still pass.
    QVERIFY(!expected.isNull());
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), expected.toImage());
    QVERIFY(label->text().isEmpty());
    // Only rows with a non-zero width are checked here; equal minimum and maximum, for example 100
    // and 100, mean a fixed width.
    if (fixedWidth) {
        QCOMPARE(label->minimumWidth(), fixedWidth);
        QCOMPARE(label->maximumWidth(), fixedWidth);
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    }
}

void tst_TitleWidget::titles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gradientStart");
    QTest::newRow("Getting Started")
            << QStringLiteral("label_2") << QStringLiteral("Getting Started")
            << QStringLiteral("stop:0 rgba(255, 255, 255, 255)");
    QTest::newRow("connectivity") << QStringLiteral("label_10")
                                  << QStringLiteral("Internet connectivity problem")
                                  << QStringLiteral("stop:0 rgba(255, 255, 255, 255)");
    QTest::newRow("connecting") << QStringLiteral("label_7")
                                << QStringLiteral("Connecting a Device")
                                << QStringLiteral("stop:0.8 rgba(192, 192, 192, 255)");
    QTest::newRow("driver") << QStringLiteral("label_6") << QStringLiteral("Interface Driver")
                            << QStringLiteral("stop:0.8 rgba(192, 192, 192, 255)");
}

void tst_TitleWidget::titles()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, gradientStart);
    // The plain widget supplies the default point size; if it is 9, every title is expected at 12.
    QWidget plain;
    TitleWidget page;
    auto *label = page.findChild<QLabel *>(name);
    QCOMPARE(label->text(), text);
    QVERIFY(label->styleSheet().contains(gradientStart));
    QVERIFY(label->styleSheet().contains(QLatin1String("border-radius: 10px")));
    QCOMPARE(label->margin(), 5);
    QCOMPARE(label->indent(), 5);
    QCOMPARE(label->property("fontPointSizeIncrement").toInt(), 3);
    // The title family resolves to the embedded font, raised by the increment.
    QCOMPARE(label->font().family(), QStringLiteral("Myriad Pro"));
    // QFontInfo reports the family actually resolved for drawing, while font().family() only
    // returns the requested one.
    QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Open Sans"));
    QCOMPARE(label->font().pointSize(), plain.font().pointSize() + 3);
    // Kerning must be on for every title except label_6.
    QCOMPARE(label->font().kerning(), name != QLatin1String("label_6"));
}

void tst_TitleWidget::textLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<bool>("externalLinks");
    // This value is a substring to look for, so the rows check only a telling fragment of the rich
    // text rather than all of it.
    QTest::addColumn<QString>("contains");
    QTest::newRow("connection") << QStringLiteral("label_19") << true << true
                                << QStringLiteral("3. Wait until Rotavis recognizes your device.");
    QTest::newRow("Aerlo") << QStringLiteral("label_8") << true << false
                           << QStringLiteral("connected to a Y-harness. Watch out");
    QTest::newRow("plug-in wiki") << QStringLiteral("label_16") << false << true
                                  << QStringLiteral(
                                             "/index.php/Rotavis_Plugins/en\">Zorvan Wiki</a>"
                                             " for detailed instructions");
    QTest::newRow("driver intro") << QStringLiteral("label_5") << true << true
                                  << QStringLiteral("download the necessary driver files:");
    QTest::newRow("driver wiki") << QStringLiteral("label_3") << true << true
                                 << QStringLiteral("_driver_installation/en\">Zorvan Wiki</a>.");
    // The label text must contain a real line break between the two sentences.
    QTest::newRow("service") << QStringLiteral("label_13") << true << true
                             << QStringLiteral("will not work.\nPlease check");
}

void tst_TitleWidget::textLabels()
{
    QFETCH(QString, name);
    QFETCH(bool, wordWrap);
    QFETCH(bool, externalLinks);
    QFETCH(QString, contains);
    TitleWidget page;
    auto *label = page.findChild<QLabel *>(name);
    // On failure the whole label text is printed, which helps when the wording has shifted.
    QVERIFY2(label->text().contains(contains), qPrintable(label->text()));
    QCOMPARE(label->wordWrap(), wordWrap);
    QCOMPARE(label->openExternalLinks(), externalLinks);
    // Text labels are pinned at 9 points, whatever the default font size is.
    QCOMPARE(label->font().pointSize(), 9);
}

void tst_TitleWidget::connectivityPanel()
{
    TitleWidget page;
    // The page must be shown first, because isVisible() stays false for any widget whose window
    // was never shown.
    page.show();
    auto *panel = page.findChild<QFrame *>(QStringLiteral("frmDKNetConnectivityProblem"));
    // At start only the connectivity panel is hidden, while the header frame and the logo are
    // visible.
    QVERIFY(!panel->isVisible());
    QVERIFY(page.findChild<QFrame *>(QStringLiteral("frame_2"))->isVisible());
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("lblRotavisHeader"))->isVisible());

    // showConnectivityProblem reveals the panel; its headline is then checked for text, size,
    // weight and resolved family.
    page.showConnectivityProblem();
    QVERIFY(panel->isVisible());
    auto *headline = page.findChild<QLabel *>(QStringLiteral("label_12"));
    QCOMPARE(headline->text(), QStringLiteral("Unable to connect to quenlor Network server"));
    QCOMPARE(headline->font().pointSize(), 9);
    QVERIFY(headline->font().bold());
    QCOMPARE(QFontInfo(headline->font()).family(), QStringLiteral("Open Sans"));
}

void tst_TitleWidget::driverLink()
{
    TitleWidget page;
    auto *link = page.findChild<QLabel *>(QStringLiteral("lblLinkDriver"));
    QCOMPARE(link->text(),
             QStringLiteral("<a href=\"http://links.zorvan.example/rotavis.php?target=CabloDriver"
                            "&os=linux&redirect\">Cablo Driver Download</a>"));
    // With openExternalLinks set, a click on the anchor opens the URL through the desktop
    // services, instead of only emitting linkActivated.
    QVERIFY(link->openExternalLinks());
}

void tst_TitleWidget::languageChangeKeepsDriverLink()
{
    TitleWidget page;
    // The link text is captured before textsLeftInEnglish runs, so that it can be compared with
    // the text afterwards.
    const QString driverLink = page.findChild<QLabel *>(QStringLiteral("lblLinkDriver"))->text();
    textsLeftInEnglish(&page);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lblLinkDriver"))->text(), driverLink);
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_2"))->text(),
             QStringLiteral("Getting Started"));
}

void tst_TitleWidget::germanTexts()
{
    TitleWidget page;
    const QString driverLink = page.findChild<QLabel *>(QStringLiteral("lblLinkDriver"))->text();
    // Any strings returned are joined into the failure message; the driver link captured above is
    // one of the two strings passed in.
    const QStringList left
            = textsLeftInEnglish(&page, {QStringLiteral("Rotavis Title"), driverLink});
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String("; "))));
}

// The test class is declared in this source file, so its Q_OBJECT meta-code comes from the
// generated moc file included after this macro.
HOST_TEST_MAIN(tst_TitleWidget)
#include "tst_titlewidget.moc"
