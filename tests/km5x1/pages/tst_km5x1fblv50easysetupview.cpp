#include "fbl50simunit.h"
#include "serialtestmain.h"

#include <km5x1fblv50.h>
#include <km5x1fblv50easysetupview.h>

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

namespace {

using Entries = QList<QPair<int, int>>; // (id, current value), in the order they arrive

} // namespace

Q_DECLARE_METATYPE(Entries)

// The KM5x1 FBL 5.0 setup page on a simulated unit: it binds its form and shows the function
// assignment's rows from the unit's parameters without writing anything back.
class tst_KM5x1FBLv50EasySetupView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void assignmentRows_data();
    void assignmentRows();

private:
    std::unique_ptr<Fbl50SimUnit> m_unit;
};

void tst_KM5x1FBLv50EasySetupView::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_unit = std::make_unique<Fbl50SimUnit>(
            Fbl50UnitKind{QStringLiteral("km5x1-fbl50"), Fbl50UnitKind::maker<KM5x1FBLv50>()});
    QVERIFY(m_unit->start());
}

void tst_KM5x1FBLv50EasySetupView::cleanupTestCase()
{
    m_unit.reset();
}

void tst_KM5x1FBLv50EasySetupView::assignmentRows_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("shown"); // "name=text", "name:shown" or "name:hidden"

    QTest::newRow("bank switching on, attitude not used")
            << Entries{{2500, 0x5}}
            << QStringList{"pb_activateBankSwitch=Disable", "lblControlAttitudeChannel=not used",
                           "pb_skipAttChannel:hidden", "lbl_attitudeDeactivated_fm_1:hidden",
                           "frm_paramsBank2NotAccessible:hidden", "pb_skipGovChannel:shown"};
    QTest::newRow("governor not used")
            << Entries{{2500, 0x2}}
            << QStringList{"pb_activateBankSwitch=Activate", "lblControlGovernorChannel=not used",
                           "pb_skipGovChannel:hidden", "pb_skipAttChannel:shown",
                           "lbl_attitudeDeactivated_fm_3:shown"};
}

void tst_KM5x1FBLv50EasySetupView::assignmentRows()
{
    QFETCH(Entries, entries);
    QFETCH(QStringList, shown);
    FBLv50Device *device = m_unit->device();
    KM5x1FBLv50EasySetupView page(device, nullptr);
    const int requestsBefore = m_unit->sim().requestCount();
    for (const auto &entry : entries) {
        emit device->entryChanged(ZVDataEntry(quint16(entry.first), quint16(entry.first), 0,
                                              0xFFFF, 0, entry.second));
    }
    for (const QString &expectation : shown) {
        const int equals = expectation.indexOf(QLatin1Char('='));
        const int split = equals > 0 ? equals : expectation.indexOf(QLatin1Char(':'));
        auto *widget = page.findChild<QWidget *>(expectation.left(split));
        QVERIFY2(widget, qPrintable(expectation));
        if (equals > 0) {
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            QVERIFY2(text == expectation.mid(equals + 1),
                     qPrintable(expectation + QLatin1String(" but ") + text));
        } else {
            QVERIFY2(widget->isHidden() == expectation.endsWith(QLatin1String(":hidden")),
                     qPrintable(expectation));
        }
    }
    QCOMPARE(m_unit->sim().requestCount(), requestsBefore);
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50EasySetupView)
#include "tst_km5x1fblv50easysetupview.moc"
