/*
 * Tests for ZVDataEntry and TYEEPEntry. fieldsOf reads every accessor into a Fields snapshot, so
 * one QCOMPARE checks them all, and the QTest::toString specialization prints the whole snapshot
 * when a comparison fails. The tests pin when null, id-only and modified entries count as valid,
 * and how the six- and seven-number constructors fill the current and original values. They also
 * check that copies and assignments change independently, and how value selections choose which
 * value setValue writes and value reads.
 */
#include "tyeepentry.h"
#include "zvdataentry.h"

#include <QtTest>

class tst_ZVDataEntry : public QObject
{
    Q_OBJECT

private slots:
    void nullEntry();
    void setterMakesNullEntryValid_data();
    void setterMakesNullEntryValid();
    void idOnlyEntry();
    void constructors();
    void copiesShareUntilChanged();
    void assignment();
    void setValueSelections_data();
    void setValueSelections();
    void valueOfEmptySelectionIsCurrent();
    void eepEntry();
};

// The fields follow fieldsOf's order, with current before original.
struct Fields
{
    unsigned short id;
    unsigned short address;
    int min, max, def, current, original;

    bool operator==(const Fields &o) const
    {
        return id == o.id && address == o.address && min == o.min && max == o.max && def == o.def
                && current == o.current && original == o.original;
    }
};
// Lets Fields be used as a QTest data column.
Q_DECLARE_METATYPE(Fields)

static Fields fieldsOf(const ZVDataEntry &entry)
{
    return {entry.id(),
            entry.address(),
            entry.min(),
            entry.max(),
            entry.def(),
            entry.value(ZVDataEntry::CurrentValue),
            entry.value(ZVDataEntry::OriginalValue)};
}

namespace QTest {
// Returns a qstrdup buffer, which QTest frees after printing it.
template<>
char *toString(const Fields &f)
{
    return qstrdup(QString::asprintf("{id %u, address %u, min %d, max %d, def %d, current %d, "
                                     "original %d}",
                                     f.id, f.address, f.min, f.max, f.def, f.current, f.original)
                           .toLatin1());
}
} // namespace QTest

void tst_ZVDataEntry::nullEntry()
{
    const ZVDataEntry entry;
    QVERIFY(!entry.isValid());
    QVERIFY(!entry.isModified());
    QCOMPARE(fieldsOf(entry), (Fields{0, 0, 0, 0, 0, 0, 0}));

    // A copy of a null entry stays null and has no parent.
    const ZVDataEntry copy(entry);
    QVERIFY(!copy.isValid());
    QCOMPARE(copy.parent(), nullptr);
}

void tst_ZVDataEntry::setterMakesNullEntryValid_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<Fields>("fields");

    QTest::newRow("address") << "address" << Fields{0, 9, 0, 0, 0, 0, 0};
    QTest::newRow("min") << "min" << Fields{0, 0, 9, 0, 0, 0, 0};
    QTest::newRow("max") << "max" << Fields{0, 0, 0, 9, 0, 0, 0};
    QTest::newRow("def") << "def" << Fields{0, 0, 0, 0, 9, 0, 0};
    // setValue with an empty selection writes neither value, yet it still makes the entry valid
    // while all fields stay 0.
    QTest::newRow("value, nothing selected") << "none" << Fields{0, 0, 0, 0, 0, 0, 0};
}

void tst_ZVDataEntry::setterMakesNullEntryValid()
{
    QFETCH(QString, setter);
    QFETCH(Fields, fields);

    ZVDataEntry entry;
    // A second null entry shows that the setter changed only its own entry.
    const ZVDataEntry untouched;
    if (setter == QLatin1String("address"))
        entry.setAddress(9);
    else if (setter == QLatin1String("min"))
        entry.setMin(9);
    else if (setter == QLatin1String("max"))
        entry.setMax(9);
    else if (setter == QLatin1String("def"))
        entry.setDef(9);
    else
        entry.setValue(9, ZVDataEntry::ValueSelections());

    QVERIFY(entry.isValid());
    QCOMPARE(fieldsOf(entry), fields);
    QVERIFY(!untouched.isValid());
    QCOMPARE(fieldsOf(untouched), (Fields{0, 0, 0, 0, 0, 0, 0}));
}

void tst_ZVDataEntry::idOnlyEntry()
{
    // An id alone makes the entry valid; it is not modified, because current and original are both
    // 0.
    const ZVDataEntry entry(110);
    QVERIFY(entry.isValid());
    QVERIFY(!entry.isModified());
    QCOMPARE(fieldsOf(entry), (Fields{110, 0, 0, 0, 0, 0, 0}));
}

void tst_ZVDataEntry::constructors()
{
    // With six numbers the last one goes to both current and original, so the entry is not
    // modified.
    const ZVDataEntry read(110, 0x1000, -10, 10, 3, 5);
    QCOMPARE(fieldsOf(read), (Fields{110, 0x1000, -10, 10, 3, 5, 5}));
    QVERIFY(!read.isModified());

    // With seven numbers, current is 7 and original is 8; they differ, so the entry is modified.
    const ZVDataEntry pending(111, 0x1002, 0, 100, 50, 7, 8);
    QCOMPARE(fieldsOf(pending), (Fields{111, 0x1002, 0, 100, 50, 7, 8}));
    QVERIFY(pending.isModified());
}

void tst_ZVDataEntry::copiesShareUntilChanged()
{
    ZVDataEntry entry(120, 0x2000, 0, 255, 10, 20);
    ZVDataEntry copy(entry);
    QCOMPARE(fieldsOf(copy), fieldsOf(entry));

    // With the default selection, setValue changes only the current value, so the copy becomes
    // modified and the entry keeps 20.
    copy.setValue(30);
    QCOMPARE(copy.value(), 30);
    QCOMPARE(entry.value(), 20);
    QVERIFY(copy.isModified());
    QVERIFY(!entry.isModified());

    // Independence also holds the other way: a later setMax on the entry leaves the copy at 255.
    entry.setMax(100);
    QCOMPARE(copy.max(), 255);
}

void tst_ZVDataEntry::assignment()
{
    const ZVDataEntry entry(120, 0x2000, 0, 255, 10, 20);
    ZVDataEntry other(5);
    other = entry;
    QCOMPARE(fieldsOf(other), fieldsOf(entry));

    ZVDataEntry invalid;
    // Assigning a null entry makes the target null again.
    other = invalid;
    QVERIFY(!other.isValid());
}

void tst_ZVDataEntry::setValueSelections_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("original");
    QTest::addColumn<bool>("modified");

    // Selection bit 1 is current and bit 2 is original; the entry is modified only when the two
    // end up different, so 3 (7 and 7) is not modified.
    QTest::newRow("none") << 0 << 20 << 20 << false;
    QTest::newRow("current") << 1 << 7 << 20 << true;
    QTest::newRow("original") << 2 << 20 << 7 << true;
    QTest::newRow("both") << 3 << 7 << 7 << false;
}

void tst_ZVDataEntry::setValueSelections()
{
    QFETCH(int, selection);
    QFETCH(int, current);
    QFETCH(int, original);
    QFETCH(bool, modified);

    ZVDataEntry entry(120, 0x2000, 0, 255, 10, 20);
    entry.setValue(7, ZVDataEntry::ValueSelections(selection));
    QCOMPARE(entry.value(ZVDataEntry::CurrentValue), current);
    QCOMPARE(entry.value(ZVDataEntry::OriginalValue), original);
    QCOMPARE(entry.isModified(), modified);
}

void tst_ZVDataEntry::valueOfEmptySelectionIsCurrent()
{
    // Current is 20 and original is 30; a selection with no bits or with both bits reads the
    // current value.
    const ZVDataEntry entry(120, 0x2000, 0, 255, 10, 20, 30);
    QCOMPARE(entry.value(ZVDataEntry::ValueSelection(0)), 20);
    QCOMPARE(entry.value(ZVDataEntry::ValueSelection(3)), 20);
}

void tst_ZVDataEntry::eepEntry()
{
    // A null TYEEPEntry uses 0xFFFF for both id and address and 0 for the value.
    const TYEEPEntry none;
    QVERIFY(!none.isValid());
    QCOMPARE(none.id(), quint16(0xFFFF));
    QCOMPARE(none.address(), quint16(0xFFFF));
    QCOMPARE(none.value(), 0);

    // The seven-number form takes the original value before the value.
    TYEEPEntry entry(110, 0x1000, -5, 5, 0, 1, 2);
    QVERIFY(entry.isValid());
    QCOMPARE(entry.originalValue(), 1);
    QCOMPARE(entry.value(), 2);
    QVERIFY(entry.modified());

    // The flag decides whether the original value follows: false leaves it at 1, while true sets
    // it to 4, which equals the value and clears modified.
    entry.setValue(4, false);
    QCOMPARE(entry.originalValue(), 1);
    entry.setValue(4, true);
    QCOMPARE(entry.originalValue(), 4);
    QVERIFY(!entry.modified());

    // In the six-number form, 6 serves as both the original value and the value.
    const TYEEPEntry read(111, 0x1002, 0, 9, 3, 6);
    QCOMPARE(read.originalValue(), 6);
    QCOMPARE(read.value(), 6);
}

QTEST_APPLESS_MAIN(tst_ZVDataEntry)

#include "tst_zvdataentry.moc"
