#include "bankpageunit.h"
#include "fbl50unit.h"
#include "formfixture.h"
#include "serialtestmain.h"

#include <typlusfblv50mainview.h>
#include <typlusfblv50zizezodview.h>
#include <zvdata.h>

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

const char MarkedOption[] = ".QFrame { background-color: rgb(225, 235, 255); }";

template<class T>
T *child(const QWidget *page, const QString &name)
{
    return page->findChild<T *>(name);
}

QRadioButton *option(const QWidget *page, const char *name)
{
    return child<QRadioButton>(page, QLatin1String(name));
}

} // namespace

// The torque-precompensation (revo-mix) page of each bank on a simulated unit: what it reads
// and when, what it shows, what it writes, the direction all banks share, and the presets it
// reads again when the user goes back to the setup page.
class tst_TYPlusFBLv50ZizezodView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void showReadsTheBankOnce_data();
    void showReadsTheBankOnce();
    void directionShowsTheUnitsChoice_data();
    void directionShowsTheUnitsChoice();
    void changeWritesTheBankId_data();
    void changeWritesTheBankId();
    void reverseOnOneBankShowsOnAll();
    void visitsFromTheSetupPage_data();
    void visitsFromTheSetupPage();
    void headerKeepsItsBankInGerman();

private:
    FBLv50Device *device() const { return m_unit->device(); }
    ZVData *data() const { return m_unit->data(); }

    std::unique_ptr<BankPageUnit> m_unit;
};

void tst_TYPlusFBLv50ZizezodView::initTestCase()
{
    m_unit = std::make_unique<BankPageUnit>();
    QVERIFY(m_unit->start());
}

void tst_TYPlusFBLv50ZizezodView::cleanupTestCase()
{
    m_unit.reset();
}

void tst_TYPlusFBLv50ZizezodView::showReadsTheBankOnce_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("header");
    QTest::newRow("bank 1") << 0 << "Torque Precompensation (ZizeZOD) - Bank 1";
    QTest::newRow("bank 2") << 1 << "Torque Precompensation (ZizeZOD) - Bank 2";
    QTest::newRow("bank 3") << 2 << "Torque Precompensation (ZizeZOD) - Bank 3";
}

// The first show reads the direction, then the bank's three ids, and shows the unit's ranges,
// defaults and values; the bars take the ranges only. A second show reads nothing, and
// nothing shown is written back.
void tst_TYPlusFBLv50ZizezodView::showReadsTheBankOnce()
{
    QFETCH(int, bank);
    QFETCH(QString, header);
    TYPlusFBLv50ZizezodView page(device(), nullptr, bank);
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_torquePrecompensation"))->text(), header);
    m_unit->sim().clearRequests();

    page.show();
    page.hide();
    page.show();

    QCOMPARE(valueReads(m_unit->sim().requests()),
             QList<IdValue>({{1002, 1}, {bank * 1000 + 10110, 3}}));
    QCOMPARE(data()->pendingEntryCount(), 0);
    QVERIFY(option(&page, "rbCustomZizeZodDirectionNor")->isChecked());
    const QList<QPair<QString, quint16>> boxes = {{"sbCustomZizeZodCollective", 10110},
                                                  {"sbCustomZizeZodCyclic", 10111},
                                                  {"sbCustomZizeZodAsymmetry", 10120}};
    for (const auto &box : boxes)
        QCOMPARE(child<QSpinBox>(&page, box.first)->value(), bankPageValue(box.second, bank));
    const auto *cyclic = child<QSpinBox>(&page, QStringLiteral("sbCustomZizeZodCyclic"));
    QCOMPARE(cyclic->toolTip(), QStringLiteral("Value: 0 - 100 (default: 20)"));
    QCOMPARE(qMakePair(cyclic->minimum(), cyclic->maximum()), qMakePair(0, 100));
    const auto *asymmetryBar
            = child<QProgressBar>(&page, QStringLiteral("pbCustomZizeZodAsymmetry"));
    QCOMPARE(qMakePair(asymmetryBar->minimum(), asymmetryBar->maximum()), qMakePair(-50, 50));
    for (const QProgressBar *bar : page.findChildren<QProgressBar *>())
        QCOMPARE(bar->value(), bar->minimum() - 1); // empty
}

void tst_TYPlusFBLv50ZizezodView::directionShowsTheUnitsChoice_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("normalFrame");
    QTest::addColumn<QString>("reverseFrame");
    QTest::newRow("normal") << 1 << 1 << "rbCustomZizeZodDirectionNor"
                            << ""
                            << "";
    QTest::newRow("reverse") << -1 << -1 << "rbCustomZizeZodDirectionRev"
                             << ""
                             << "";
    QTest::newRow("reverse waits")
            << -1 << 1 << "rbCustomZizeZodDirectionRev" << MarkedOption << "";
    QTest::newRow("normal waits") << 1 << -1 << "rbCustomZizeZodDirectionNor"
                                  << "" << MarkedOption;
    // No option carries 0: the choice stays as it was.
    QTest::newRow("no option") << 0 << 0 << "rbCustomZizeZodDirectionRev"
                               << ""
                               << "";
    QTest::newRow("no option waits")
            << 0 << 1 << "rbCustomZizeZodDirectionRev" << MarkedOption << "";
}

// The option of the unit's value is checked; while a change waits, the frame of the option
// still stored on the unit is marked. Nothing shown is written back.
void tst_TYPlusFBLv50ZizezodView::directionShowsTheUnitsChoice()
{
    QFETCH(int, current);
    QFETCH(int, stored);
    QFETCH(QString, checked);
    QFETCH(QString, normalFrame);
    QFETCH(QString, reverseFrame);
    TYPlusFBLv50ZizezodView page(device(), nullptr, 1);
    // What the page showed before.
    emit device()->entryChanged(ZVDataEntry(1002, 0, -1, 1, 1, -1, -1));
    const int requests = m_unit->sim().requestCount();

    emit device()->entryChanged(ZVDataEntry(1002, 0, -1, 1, 1, current, stored));

    QVERIFY(child<QRadioButton>(&page, checked)->isChecked());
    QCOMPARE(child<QWidget>(&page, QStringLiteral("frmCustomZizeZodDirectionNor"))->styleSheet(),
             normalFrame);
    QCOMPARE(child<QWidget>(&page, QStringLiteral("frmCustomZizeZodDirectionRev"))->styleSheet(),
             reverseFrame);
    QCOMPARE(data()->pendingEntryCount(), 0);
    QCOMPARE(m_unit->sim().requestCount(), requests);
}

void tst_TYPlusFBLv50ZizezodView::changeWritesTheBankId_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<int>("id");
    QTest::newRow("bank 2 cyclic") << 1 << "sbCustomZizeZodCyclic" << 11111;
    QTest::newRow("bank 2 collective") << 1 << "sbCustomZizeZodCollective" << 11110;
    QTest::newRow("bank 2 asymmetry") << 1 << "sbCustomZizeZodAsymmetry" << 11120;
    QTest::newRow("bank 1 cyclic") << 0 << "sbCustomZizeZodCyclic" << 10111;
    QTest::newRow("bank 3 asymmetry") << 2 << "sbCustomZizeZodAsymmetry" << 12120;
}

// A step of the user's is written to the bank's id by autostore, and comes back unmarked.
void tst_TYPlusFBLv50ZizezodView::changeWritesTheBankId()
{
    QFETCH(int, bank);
    QFETCH(QString, spinBox);
    QFETCH(int, id);
    TYPlusFBLv50ZizezodView page(device(), nullptr, bank);
    page.show();
    auto *box = child<QSpinBox>(&page, spinBox);
    const int shown = box->value();

    QCOMPARE(writesOfAStepUp(box, m_unit->sim(), data()),
             QList<QList<IdValue>>({{{id, shown + 1}}}));
    QCOMPARE(box->styleSheet(), QString());
}

// The direction is one parameter for all banks: "reverse" on the bank-3 page writes -1 to
// 1002, and once the unit took it every bank's page shows "reverse". "normal" puts it back.
void tst_TYPlusFBLv50ZizezodView::reverseOnOneBankShowsOnAll()
{
    TYPlusFBLv50MainView main(device(), nullptr);
    QList<ZVDeviceView *> pages;
    for (int subview : {TYPlusFBLv50MainView::ZizezodBank1, TYPlusFBLv50MainView::ZizezodBank2,
                        TYPlusFBLv50MainView::ZizezodBank3}) {
        pages << main.subview(subview);
        pages.last()->show();
        QVERIFY(option(pages.last(), "rbCustomZizeZodDirectionNor")->isChecked());
    }

    for (const int direction : {-1, 1}) {
        m_unit->sim().clearRequests();
        const char *name
                = direction == -1 ? "rbCustomZizeZodDirectionRev" : "rbCustomZizeZodDirectionNor";
        QTest::mouseClick(option(pages.at(2), name), Qt::LeftButton);
        QTRY_VERIFY(!writes(m_unit->sim().requests()).isEmpty());
        QCOMPARE(writes(m_unit->sim().requests()), QList<QList<IdValue>>({{{1002, direction}}}));
        QTRY_COMPARE(data()->pendingEntryCount(), 0);
        for (const ZVDeviceView *page : qAsConst(pages)) {
            QVERIFY(option(page, name)->isChecked());
            QCOMPARE(child<QWidget>(page, QStringLiteral("frmCustomZizeZodDirectionNor"))
                             ->styleSheet(),
                     QString());
        }
    }
}

void tst_TYPlusFBLv50ZizezodView::visitsFromTheSetupPage_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("subview");
    QTest::addColumn<int>("firstId");
    QTest::newRow("bank 1") << "lblParameterOverviewFCustom" << 5 << 10110;
    QTest::newRow("bank 2") << "lblParameterOverviewFCustom_2" << 6 << 11110;
    QTest::newRow("bank 3") << "lblParameterOverviewFCustom_3" << 7 << 12110;
}

// Row F's link of a bank opens that bank's page, which reads once per visit; its back link
// re-reads the torque-precompensation presets of all three banks, once per visit.
void tst_TYPlusFBLv50ZizezodView::visitsFromTheSetupPage()
{
    QFETCH(QString, link);
    QFETCH(int, subview);
    QFETCH(int, firstId);
    TYPlusFBLv50MainView main(device(), nullptr);
    main.show();
    ZVDeviceView *setupPage = main.subview(TYPlusFBLv50MainView::EasySetup);
    ZVDeviceView *page = main.subview(subview);
    QVERIFY(qobject_cast<TYPlusFBLv50ZizezodView *>(page));
    const QList<IdValue> presets = {{3, 5}, {3, 23}, {3, 26}};

    for (int visit = 0; visit < 2; ++visit) {
        m_unit->sim().clearRequests();
        activateLink(setupPage, qPrintable(link), "customZizeZod");
        QCOMPARE(main.shownSubview(), page);
        main.hide();
        main.show();
        QCOMPARE(valueReads(m_unit->sim().requests()), QList<IdValue>({{1002, 1}, {firstId, 3}}));
        QVERIFY(presetReads(m_unit->sim().requests()).isEmpty());

        m_unit->sim().clearRequests();
        activateLink(page, "lblBack", "mainView");
        QCOMPARE(main.shownSubview(), setupPage);
        QCOMPARE(presetReads(m_unit->sim().requests()), presets);
        // Again without a show in between: nothing to read.
        activateLink(page, "lblBack", "mainView");
        QCOMPARE(presetReads(m_unit->sim().requests()), presets);
        QVERIFY(valueReads(m_unit->sim().requests()).isEmpty());
    }
}

// After a change of language the bank-2 page still names bank 2, and every text the page and
// its form set has its German translation.
void tst_TYPlusFBLv50ZizezodView::headerKeepsItsBankInGerman()
{
    TYPlusFBLv50ZizezodView page(device(), nullptr, 1);
    const auto *header = page.findChild<QLabel *>(QStringLiteral("lbl_torquePrecompensation"));
    const GermanShow shown = showInGerman(&page, header,
                                          {QStringLiteral("TYPlusFBLv50ZizezodView"),
                                           QStringLiteral("TYPlusFBLv50ZizezodWidget")});

    QVERIFY(shown.header.endsWith(QLatin1String(" 2")));
    QVERIFY(shown.header != QLatin1String("Torque Precompensation (ZizeZOD) - Bank 2"));
    QCOMPARE(header->text(), QStringLiteral("Torque Precompensation (ZizeZOD) - Bank 2"));
    QCOMPARE(shown.looked.size(), 2);
    QVERIFY2(shown.untranslated.isEmpty(), qPrintable(shown.untranslated.join(" | ")));
}

SERIAL_TEST_MAIN(tst_TYPlusFBLv50ZizezodView)

#include "tst_typlusfblv50zizezodview.moc"
