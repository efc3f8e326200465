/*
 * Checks the generated Ui_TYv3EasySetupWidget form without any device. The Python generator must
 * reproduce the committed .ui byte for byte. Chosen radio buttons must sit in named cell frames at
 * fixed columns of the two overview grids and carry the values they write. Texts are compared
 * before and after loading the Tyrlin catalogue, and a fresh form must show six tabs with toolkit
 * defaults. Every slot builds its own form on a bare QWidget; columnOf is the only helper and
 * reads a cell's column from its grid.
 */
#include "testpaths.h"

#include <forms/TYv3EasySetupWidget.h>

#include <QtTest>
#include <QButtonGroup>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// The column of a cell frame in its menu grid.
int columnOf(QWidget *cell, QGridLayout *grid)
{
    // indexOf returns -1 for a widget the grid does not manage, and that -1 is returned unchanged,
    // so it fails against any real column.
    const int index = grid->indexOf(cell);
    if (index < 0)
        return -1;
    int row, column, rowSpan, columnSpan;
    // The spans are read but not used; a cell that spans several columns reports its leftmost one.
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return column;
}

} // namespace

// The Tyrlin v3 setup form: regenerated as committed, its option cells in their LED columns
// with the values they write, and its texts in English and German.
class tst_TYv3SetupForm : public QObject
{
    Q_OBJECT

private slots:
    void regeneratedFormIsTheCommittedOne();
    void optionsStandInTheirColumns_data();
    void optionsStandInTheirColumns();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void freshFormHasSixTabsAndToolkitRanges();
};

// Same check as for the main window: the generator's output in a temporary folder must equal the
// committed TYv3EasySetupWidget.ui.
void tst_TYv3SetupForm::regeneratedFormIsTheCommittedOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess generator;
    generator.start(QStringLiteral(PYTHON3),
                    {sourcePath(QStringLiteral(TYRLIN_SOURCES "/setup/forms/formgen/generate.py")),
                     folder.path()});
    // A generator that is still running after 20 seconds, or that never started, fails here; on a
    // non-zero exit, its stderr becomes the message.
    QVERIFY(generator.waitForFinished(20000));
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
    QFile made(folder.filePath(QStringLiteral("TYv3EasySetupWidget.ui")));
    QFile committed(
            sourcePath(QStringLiteral(TYRLIN_SOURCES "/setup/forms/TYv3EasySetupWidget.ui")));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY2(made.readAll() == committed.readAll(),
             "setup/forms/formgen/generate.py writes another form: run it again");
}

// Each row names a radio button, the cell frame that must be its parent, its button group, the
// grid column of that cell, and the values it holds. The row tag is the button's name.
void tst_TYv3SetupForm::optionsStandInTheirColumns_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariantList>("values"); // "value", or "value0".. in order
    const auto row = [](const char *button, const char *cell, const char *group, int column,
                        QVariantList values) {
        QTest::newRow(button) << button << cell << group << column << values;
    };
    row("rbSetupMounting1", "frmSetupOverviewA1", "btnGrpSetupOverviewA", 5, {1});
    row("rbSetupMounting0", "frmSetupOverviewA0", "btnGrpSetupOverviewA", 7, {0});
    row("rbSetupSwashFrequ0", "frmSetupOverviewB0", "btnGrpSetupOverviewB", 2, {0});
    row("rbSetupSwashFrequ4", "frmSetupOverviewB4", "btnGrpSetupOverviewB", 6, {4});
    row("rbSetupTailPulse2", "frmSetupOverviewC2", "btnGrpSetupOverviewC", 5, {2});
    row("rbSetupTailFrequ5", "frmSetupOverviewD5", "btnGrpSetupOverviewD", 7, {5});
    row("rbSetupTailSensorRev", "frmSetupOverviewFRev", "btnGrpSetupOverviewF", 7, {-1});
    row("rbSetupSwashMixer1", "frmSetupOverviewH1", "btnGrpSetupOverviewH", 3, {1});
    // The swash servo-direction buttons carry three values each; for example,
    // rbSetupSwashServoDir2 holds value0 = 1, value1 = -1 and value2 = 1, and has no plain value.
    row("rbSetupSwashServoDir0", "frmSetupOverviewI0", "btnGrpSetupOverviewI", 2, {1, -1, -1});
    row("rbSetupSwashServoDir2", "frmSetupOverviewI2", "btnGrpSetupOverviewI", 5, {1, -1, 1});
    row("rbSetupSwashSensorDir1", "frmSetupOverviewM1", "btnGrpSetupOverviewM", 3, {-1, 1});
    row("rbSetupPiroOptNor", "frmSetupOverviewNNor", "btnGrpSetupOverviewN", 5, {1});
    row("rbParameterControlBehavior0", "frmParameterOverviewB0", "btnGrpParameterOverviewB", 2,
        {0});
    row("rbParameterStickDeadband3", "frmParameterOverviewE3", "btnGrpParameterOverviewE", 5,
        {3});
    row("rbParameterTailHeadlinglockGain5", "frmParameterOverviewD5", "btnGrpParameterOverviewD",
        7, {5});
    row("rbParameterPitchBoost1", "frmParameterOverviewH1", "btnGrpParameterOverviewH", 3, {1});
}

// Builds the form and follows one radio button to its parent frame and to that frame's cell in a
// grid, then checks its group membership and its stored value properties.
void tst_TYv3SetupForm::optionsStandInTheirColumns()
{
    QFETCH(QString, button);
    QFETCH(QString, cell);
    QFETCH(QString, group);
    QFETCH(int, column);
    QFETCH(QVariantList, values);
    QWidget page;
    Ui_TYv3EasySetupWidget ui;
    ui.setupUi(&page);
    auto *radio = page.findChild<QRadioButton *>(button);
    QVERIFY(radio);
    QCOMPARE(radio->parentWidget()->objectName(), cell);
    // Buttons whose names start with rbSetup are looked up in the setup overview grid
    // gridLayout_27; every other button is looked up in gridLayout_6.
    auto *grid = button.startsWith(QLatin1String("rbSetup")) ? ui.gridLayout_27 : ui.gridLayout_6;
    QCOMPARE(columnOf(radio->parentWidget(), grid), column);
    QVERIFY(radio->group());
    QCOMPARE(radio->group()->objectName(), group);
    // The group must be exclusive, so only one option per group can be checked at a time.
    QVERIFY(radio->group()->exclusive());
    if (values.size() == 1) {
        // With one value, the plain value property is compared as a QVariant with the row's entry.
        QCOMPARE(radio->property("value"), values.first());
    } else {
        // With several values, each valueN property must convert to the row's Nth integer, and a
        // plain value property must be absent.
        for (int index = 0; index < values.size(); ++index)
            QCOMPARE(radio->property(qPrintable(QStringLiteral("value%1").arg(index))).toInt(),
                     values.at(index).toInt());
        QVERIFY(!radio->property("value").isValid());
    }
}

// Rows give the object, the property to read, its English text and its German text. Rows built
// with {} pass a null German text, which marks a text that must stay unchanged.
void tst_TYv3SetupForm::textsInBothLanguages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german"); // null: fixed, the same in every language
    const auto row = [](const char *tag, const char *name, const char *property,
                        const QString &english, const QString &german) {
        QTest::newRow(tag) << name << QByteArray(property) << english << german;
    };
    row("placeholder", "lblDevInfoHDataVer", "text", QStringLiteral("data version"), {});
    row("init code", "lblRnDInfoInitCode", "text", QStringLiteral("Init-Code"), {});
    row("numeric tip C1", "rbParameterSwashPitchingUp1", "toolTip", QStringLiteral("35"), {});
    row("numeric tip D5", "rbParameterTailHeadlinglockGain5", "toolTip", QStringLiteral("106"),
        {});
    row("numeric tip G4", "rbParameterCyclicResponse4", "toolTip", QStringLiteral("26"), {});
    // Both suffixes appear in both columns with the same text, so the translation must keep them,
    // including the leading spaces: one before Hz and two before us.
    row("suffix Hz", "sbSetupSwashFrequCustomVal", "suffix", QStringLiteral(" Hz"),
        QStringLiteral(" Hz"));
    row("suffix us", "sbSetupTailPulseCustomVal", "suffix", QStringLiteral("  us"),
        QStringLiteral("  us"));
    // In the link texts, the href target stays the same and only the anchor words change; the
    // closing tag is compared as written.
    row("zizezod link", "lblParameterOverviewFCustom", "text",
        QStringLiteral("<a href=\"customZizeZod\">Custom</A>"),
        QStringLiteral("<a href=\"customZizeZod\">Benutzerdefiniert</A>"));
    row("behaviour link", "lblParameterOverviewBCustom", "text",
        QStringLiteral("<a href=\"customControlBehave\">Custom</A>"),
        QStringLiteral("<a href=\"customControlBehave\">Benutzerdefiniert</A>"));
    row("backup button", "btnBackupRestoreCreateRestorepoint", "text",
        QStringLiteral("Create new Restore Point"),
        QStringLiteral("Neuen Wiederherstellungspunkt erstellen"));
    row("reset note", "label_118", "text", QStringLiteral("working since 3.0.12"),
        QStringLiteral("funktioniert ab 3.0.12"));
    row("instruction J", "lblSetupOverviewJ", "text",
        QStringLiteral("aileron stick \u2013 adjust 6° cyclic pitch on the roll axis (blades "
                       "aligned with fuselage)"),
        QString());
}

// Reads the property in English after setupUi, then again after installing the catalogue and
// retranslating. The translator is removed before the comparisons, so a failing check cannot leave
// it installed.
void tst_TYv3SetupForm::textsInBothLanguages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QString, english);
    QFETCH(QString, german);
    QWidget page;
    Ui_TYv3EasySetupWidget ui;
    ui.setupUi(&page);
    QObject *widget = page.findChild<QObject *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->property(property).toString(), english);

    QTranslator translator;
    QVERIFY(translator.load(buildPath(QStringLiteral(TYRLIN_CATALOGUE))));
    QCoreApplication::installTranslator(&translator);
    ui.retranslateUi(&page);
    const QString shown = widget->property(property).toString();
    QCoreApplication::removeTranslator(&translator);
    // There are three outcomes: fixed texts must match the English, translated rows must match
    // their German, and lblSetupOverviewJ only has to differ from its English text.
    if (german.isNull() && name != QLatin1String("lblSetupOverviewJ"))
        QCOMPARE(shown, english);
    else if (!german.isNull())
        QCOMPARE(shown, german);
    else
        QVERIFY(shown != english); // translated, whatever the words
}

// A form that no device has filled yet must open on the first of its six tabs, with the tab titles
// in the listed order and tabRnD as the sixth page.
void tst_TYv3SetupForm::freshFormHasSixTabsAndToolkitRanges()
{
    QWidget page;
    Ui_TYv3EasySetupWidget ui;
    ui.setupUi(&page);
    QCOMPARE(ui.tabWidget->count(), 6);
    QCOMPARE(ui.tabWidget->currentIndex(), 0);
    const QStringList titles{"Device Overview",    "Setup Overview",  "Parameter Overview",
                             "Backup and Restore", "Update Firmware", "RnD"};
    for (int index = 0; index < titles.size(); ++index)
        QCOMPARE(ui.tabWidget->tabText(index), titles.at(index));
    QCOMPARE(ui.tabWidget->widget(5), ui.tabRnD);
    // Until the unit's definitions arrive a spin box keeps the toolkit's range and no unit.
    QCOMPARE(ui.sbParameterStickDeadbandCustomVal->minimum(), 0);
    // 0 and 99 are QSpinBox's own default range, so these checks show that the form sets no range
    // of its own.
    QCOMPARE(ui.sbParameterStickDeadbandCustomVal->maximum(), 99);
    QCOMPARE(ui.sbParameterStickDeadbandCustomVal->suffix(), QString());
    // No device type and no profile: the widgets' own defaults stand.
    QCOMPARE(ui.restorePointList->profile(), 1);
    // No radio button may start checked; the failure message names the first checked one.
    for (QRadioButton *radio : page.findChildren<QRadioButton *>())
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
}

QTEST_MAIN(tst_TYv3SetupForm)
#include "tst_tyv3setupform.moc"
