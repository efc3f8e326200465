/*
 * Checks that ZVDataEntryDescriptor::entry returns the name and long description registered for an
 * id, that a second addDescriptor for the same id replaces the first, and that an id with no row
 * gives empty strings for both fields. The test subclass fills its table in init, and each data
 * row builds a fresh descriptor and compares both fields.
 */
#include <zvdataentrydescriptor.h>

#include <QtTest>

namespace {

// A family table whose rows name id 110 twice, as a corrected later row would.
class TestDescriptor : public ZVDataEntryDescriptor
{
public:
    // Calling init here is what fills the table; the test constructs nothing else before the
    // lookup.
    TestDescriptor() { init(); }

protected:
    void init() override
    {
        addDescriptor(110, {QStringLiteral("Gain"), QStringLiteral("first")});
        addDescriptor(132, {QStringLiteral("Poti1_Parameter"), QString()});
        addDescriptor(110, {QStringLiteral("GainLater"), QStringLiteral("second")});
    }
};

} // namespace

class tst_ZVDataEntryDescriptor : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
};

void tst_ZVDataEntryDescriptor::entries_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("longDescription");
    QTest::newRow("later row wins") << 110 << "GainLater"
                                    << "second";
    QTest::newRow("no description") << 132 << "Poti1_Parameter"
                                    << "";
    QTest::newRow("no row") << 200 << ""
                            << "";
}

void tst_ZVDataEntryDescriptor::entries()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, longDescription);
    const TestDescriptor descriptor;
    // The data column is an int, so it is narrowed to the 16-bit id type that entry takes; 200
    // fits and simply has no row.
    const ZVDataEntryDescriptorEntry entry = descriptor.entry(quint16(id));
    QCOMPARE(entry.name, name);
    QCOMPARE(entry.longDescription, longDescription);
}

QTEST_GUILESS_MAIN(tst_ZVDataEntryDescriptor)
#include "tst_zvdataentrydescriptor.moc"
