/*
 * Tests ExValue, an entry holding a value, a state and a millisecond time stamp: construction,
 * setValue, setState, sync between two entries, and equality. Tests that need two different stamps
 * call waitPast until the clock has moved beyond a known stamp. This keeps comparisons of stamps
 * strict instead of resting on timing.
 */
#include "clockstep.h"

#include <exvalue.h>

#include <QtTest>

namespace {

// An entry stamped after the given one.
ExValue laterThan(const ExValue &earlier, const QVariant &value)
{
    // Waiting first makes the new entry's stamp strictly larger than the earlier one's, which the
    // sync and equality tests rely on.
    waitPast(earlier.timeStamp());
    return ExValue(value);
}

} // namespace

class tst_ExValue : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void setValueWithAnEqualValueChangesNothing();
    void setValueWithAnotherValue();
    void setStateKeepsTheTimeStamp();
    void sync_data();
    void sync();
    void equalityComparesAllThree();
};

void tst_ExValue::construction()
{
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const ExValue empty;
    const ExValue inserted(42, ExValue::Unchanged);
    QVERIFY(!empty.value().isValid());
    QCOMPARE(empty.state(), ExValue::Modified);
    QCOMPARE(inserted.value(), QVariant(42));
    QCOMPARE(inserted.state(), ExValue::Unchanged);
    // The stamp is taken during construction, so it lies between the two clock reads.
    QVERIFY(inserted.timeStamp() >= before);
    QVERIFY(inserted.timeStamp() <= QDateTime::currentMSecsSinceEpoch());
}

void tst_ExValue::setValueWithAnEqualValueChangesNothing()
{
    ExValue entry(QStringLiteral("Tyrlin Plus"), ExValue::Unchanged);
    const ExValue before = entry;
    // After the wait, any restamp would be visible, so equality also proves that setValue left the
    // stamp alone.
    waitPast(entry.timeStamp());
    entry.setValue(QStringLiteral("Tyrlin Plus"));
    QCOMPARE(entry, before);
}

void tst_ExValue::setValueWithAnotherValue()
{
    ExValue entry(true, ExValue::Unchanged);
    waitPast(entry.timeStamp());
    const qint64 stamp = entry.timeStamp();
    entry.setValue(false);
    QCOMPARE(entry.value(), QVariant(false));
    QCOMPARE(entry.state(), ExValue::Modified);
    QVERIFY(entry.timeStamp() > stamp);
}

void tst_ExValue::setStateKeepsTheTimeStamp()
{
    ExValue entry(500);
    const qint64 stamp = entry.timeStamp();
    // Without this wait, a restamp in setState could produce the same millisecond and go
    // unnoticed.
    waitPast(entry.timeStamp());
    entry.setState(ExValue::Unchanged);
    QCOMPARE(entry.state(), ExValue::Unchanged);
    QCOMPARE(entry.timeStamp(), stamp);
    QCOMPARE(entry.value(), QVariant(500));
}

void tst_ExValue::sync_data()
{
    QTest::addColumn<QVariant>("ownValue");
    QTest::addColumn<QVariant>("otherValue");
    QTest::addColumn<bool>("otherIsLater");
    QTest::addColumn<bool>("takenOver");

    QTest::newRow("other value, later") << QVariant(1) << QVariant(2) << true << true;
    QTest::newRow("other value, older") << QVariant(1) << QVariant(2) << false << true;
    QTest::newRow("equal value, later") << QVariant(1) << QVariant(1) << true << true;
    QTest::newRow("equal value, older") << QVariant(1) << QVariant(1) << false << false;
    QTest::newRow("both invalid, older") << QVariant() << QVariant() << false << false;
}

void tst_ExValue::sync()
{
    QFETCH(QVariant, ownValue);
    QFETCH(QVariant, otherValue);
    QFETCH(bool, otherIsLater);
    QFETCH(bool, takenOver);

    // The entry built first is the older one, and otherIsLater decides whether it is own or other.
    // For example, in "other value, older", first holds 2 and second holds 1, and own is the later
    // second.
    ExValue first(otherIsLater ? ownValue : otherValue, ExValue::Unchanged);
    ExValue second = laterThan(first, otherIsLater ? otherValue : ownValue);
    // laterThan leaves the constructor's default state; setting Unchanged lets a takeover show as
    // the state turning Modified.
    second.setState(ExValue::Unchanged);
    ExValue &own = otherIsLater ? first : second;
    const ExValue &other = otherIsLater ? second : first;
    const ExValue before = own;

    own.sync(other);
    // The rows give the rule: other wins when its value differs or when it is later; an equal
    // value with an older stamp keeps own untouched.
    if (takenOver) {
        QCOMPARE(own.value(), other.value());
        QCOMPARE(own.timeStamp(), other.timeStamp());
        QCOMPARE(own.state(), ExValue::Modified);
    } else {
        QCOMPARE(own, before);
    }
}

void tst_ExValue::equalityComparesAllThree()
{
    const ExValue entry(7, ExValue::Unchanged);
    ExValue otherState = entry;
    otherState.setState(ExValue::Modified);
    // Same value 7 but a later stamp; making it Unchanged below leaves the stamp as its only
    // difference from entry.
    const ExValue otherStamp = laterThan(entry, 7);
    ExValue sameStampedLater = otherStamp;
    sameStampedLater.setState(ExValue::Unchanged);

    QCOMPARE(entry, ExValue(entry));
    // Differs only in state.
    QVERIFY(entry != otherState);
    QVERIFY(entry != sameStampedLater);
}

QTEST_GUILESS_MAIN(tst_ExValue)
#include "tst_exvalue.moc"
