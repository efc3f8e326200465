/*
 * Checks the firmware-data selector against the simulated service from ServiceWidgetTest. Without
 * a log-on it shows its connection warning over an empty seven-column table. Column-hiding flags
 * map to hidden table columns and read back unchanged through hiddenColumns. A log-on on its
 * connection hides the warning and replaces the table's source model.
 */
#include "dknetfpdataselector.h"
#include "servicefixture.h"

#include <QFrame>
#include <QTableView>
#include <QtTest>

class tst_FpDataSelector : public ServiceWidgetTest
{
    Q_OBJECT

private slots:
    void withoutConnection();
    void hiddenColumns_data();
    void hiddenColumns();
    void followsTheLogOn();

private:
};

namespace {
// Both helpers look children up by object name, and the tests dereference the result without a
// null check.
QTableView *table(const DKNetFpDataSelector &selector)
{
    return selector.findChild<QTableView *>(QStringLiteral("tblFPData"));
}

QFrame *warning(const DKNetFpDataSelector &selector)
{
    return selector.findChild<QFrame *>(QStringLiteral("frmConnectionWarning"));
}
} // namespace

void tst_FpDataSelector::withoutConnection()
{
    DKNetFpDataSelector selector;
    QVERIFY(!warning(selector)->isHidden());
    QCOMPARE(table(selector)->model()->rowCount(), 0);
    QCOMPARE(table(selector)->model()->columnCount(), 7);
    QCOMPARE(table(selector)->model()->headerData(4, Qt::Horizontal).toString(),
             QStringLiteral("Programming Mode"));
}

void tst_FpDataSelector::hiddenColumns_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QList<int>>("hidden");

    // Each row pairs a flag value with the columns it must hide: 4 hides only column 2, 1|2 hides
    // columns 0 and 1, and 0 hides none.
    QTest::newRow("description") << 4 << QList<int>{2};
    QTest::newRow("id and device type") << (1 | 2) << QList<int>{0, 1};
    QTest::newRow("none") << 0 << QList<int>();
}

void tst_FpDataSelector::hiddenColumns()
{
    QFETCH(int, flags);
    QFETCH(QList<int>, hidden);
    DKNetFpDataSelector selector;

    selector.setHiddenColumns(DKNetFpDataSelector::HideColumns(flags));
    QList<int> columns;
    // Seven is the column count that withoutConnection checks.
    for (int column = 0; column < 7; ++column) {
        if (table(selector)->isColumnHidden(column))
            columns << column;
    }
    QCOMPARE(columns, hidden);
    QCOMPARE(int(selector.hiddenColumns()), flags);
}

void tst_FpDataSelector::followsTheLogOn()
{
    DKNetFpDataSelector selector;
    selector.setConnectionName(QLatin1String(DKNetClient::defaultConnection));
    QVERIFY(!warning(selector)->isHidden());
    // The table shows a proxy. Its source model pointer is kept so that a fresh list after the
    // log-on shows up as a change of pointer.
    const auto *proxy = qobject_cast<QAbstractProxyModel *>(table(selector)->model());
    QVERIFY(proxy);
    const QAbstractItemModel *before = proxy->sourceModel();

    // The warning goes and the list is asked for again.
    QVERIFY(m_fixture.logOn());
    QVERIFY(warning(selector)->isHidden());
    QVERIFY(proxy->sourceModel() != before);
}

QTEST_MAIN(tst_FpDataSelector)
#include "tst_fpdataselector.moc"
