// KM5x1 FBL 4.1 and 4.2 units found by the driver's scan that hold values their pages have no
// control for, and a unit that lacks the soft-start id.
#include "scannedkm5x1.h"
#include "serialtestmain.h"
#include "simapplication.h"

#include <subviewmainview.h>
#include <zvdata.h>

#include <QAbstractButton>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

namespace {

// Returns a profile edit that gives every parameter with this id the value, lowering its minimum
// when the value is below it (holding(137, -5) on a minimum of 0 makes the minimum -5); the
// maximum is left alone, so 1500 stays above it, and an id no parameter has leaves the profile
// unchanged.
ProfileEdit holding(quint16 id, int value)
{
    return [id, value](SimProfile &profile) {
        for (SimParameter &parameter : profile.application->parameters) {
            if (parameter.id != id)
                continue;
            // A unit that reports the value signed, whatever range its firmware gives.
            parameter.min = std::min(parameter.min, value);
            parameter.value = value;
        }
    };
}

} // namespace

class tst_KM5x1FBL4xBadInputE2E : public QObject
{
    Q_OBJECT

private slots:
    void shownWithoutWriting_data();
    void shownWithoutWriting();
    void valueWithoutOptionChecksNone_data();
    void valueWithoutOptionChecksNone();
    void missingSoftStartShowsTheErrorPanel();
};

void tst_KM5x1FBL4xBadInputE2E::shownWithoutWriting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    // A spin box of a sub-view and the value it shows; none for ids without one.
    QTest::addColumn<int>("subview");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("shown");
    // Each row is added once for FBL 4.1 and once for FBL 4.2, and the kind is put into the row's
    // name.
    for (const char *kind : {"km5x1-fbl41", "km5x1-fbl42"}) {
        // Subview 0 with an empty box means no spin box is checked, only that nothing gets
        // written.
        QTest::addRow("%s: gear ratio 699", kind) << kind << 249 << 699 << 0 << "" << 0;
        QTest::addRow("%s: gear ratio 1500", kind) << kind << 249 << 1500 << 0 << "" << 0;
        QTest::addRow("%s: gear ratio 1203", kind) << kind << 249 << 1203 << 0 << "" << 0;
        QTest::addRow("%s: tilt 455", kind) << kind << 273 << 455 << 0 << "sbMaximumTilt" << 45;
        QTest::addRow("%s: rate 5", kind)
                << kind << 235 << 5 << 2 << "sbCustomRate_Aileron" << 10;
        QTest::addRow("%s: phase 400", kind)
                << kind << 137 << 400 << 1 << "sbCustomSwashplateMixerPhaseAngle" << 40;
        // The expected values of the phase rows: 400 is shown as 40 (400 - 360) and -5 as 355 (-5
        // + 360).
        QTest::addRow("%s: phase -5", kind)
                << kind << 137 << -5 << 1 << "sbCustomSwashplateMixerPhaseAngle" << 355;
    }
}

// Whatever the unit holds, showing it changes nothing on the unit, even with autostore on.
void tst_KM5x1FBL4xBadInputE2E::shownWithoutWriting()
{
    QFETCH(QString, kind);
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(int, subview);
    QFETCH(QString, box);
    ScannedKM5x1 unit;
    // The scan reads the unit with the edited profile, so the page is built from values it has no
    // control for.
    QVERIFY(unit.scan(kind, holding(quint16(id), value)));
    if (!box.isEmpty()) {
        // The sub-view is switched first, and the same index is passed to widget(), because the
        // spin box lives on that sub-view.
        unit.view->switchSubview(subview);
        auto *spin = unit.widget<QSpinBox>(box.toLatin1().constData(), subview);
        QVERIFY(spin);
        QTEST(spin->value(), "shown");
    }
    // Nothing may be pending after the page shows the value, and a forced write followed by a 200
    // ms wait must still send nothing.
    QCOMPARE(unit.data()->pendingEntryCount(), 0);
    unit.data()->writePendingEntries();
    QTest::qWait(200);
    QVERIFY(unit.written().isEmpty());
}

void tst_KM5x1FBL4xBadInputE2E::valueWithoutOptionChecksNone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("row");
    for (const char *kind : {"km5x1-fbl41", "km5x1-fbl42"}) {
        QTest::addRow("%s: swash frequency", kind) << kind << 110 << "rbSetupSwashFrequ";
        QTest::addRow("%s: pitch boost", kind) << kind << 245 << "rbParameterPitchBoost";
        QTest::addRow("%s: attitude mode", kind) << kind << 265 << "rbParameterAttitudeControl";
    }
}

// A value no option of its row stands for checks none of them and writes nothing.
void tst_KM5x1FBL4xBadInputE2E::valueWithoutOptionChecksNone()
{
    QFETCH(QString, kind);
    QFETCH(int, id);
    QFETCH(QString, row);
    ScannedKM5x1 unit;
    // 9 is above every option index checked below, 0 to 5, so no button of the row stands for it.
    QVERIFY(unit.scan(kind, holding(quint16(id), 9)));
    for (int option = 0; option <= 5; ++option) {
        // Button names are the row prefix followed by the option index, e.g. "rbSetupSwashFrequ" +
        // "3".
        const QByteArray name = row.toLatin1() + QByteArray::number(option);
        auto *button = unit.widget<QAbstractButton>(name.constData());
        QVERIFY2(button, name.constData());
        QVERIFY2(!button->isChecked(), name.constData());
    }
    QCOMPARE(unit.data()->pendingEntryCount(), 0);
    QVERIFY(unit.written().isEmpty());
}

void tst_KM5x1FBL4xBadInputE2E::missingSoftStartShowsTheErrorPanel()
{
    ScannedKM5x1 unit;
    // This kind is the unit that lacks the soft-start id, so clicking the soft-start box should
    // bring up the error panel instead of a write.
    QVERIFY(unit.scan(QStringLiteral("km5x1-fbl42-no193")));
    QVERIFY(unit.click("cb_noSoftstart"));
    QStringList texts;
    // QTRY_VERIFY runs the lambda again on each retry; texts is cleared first so a retry does not
    // add the same labels twice, and the check passes once any label of the device's current
    // widget contains "Id 193".
    QTRY_VERIFY([&] {
        texts.clear();
        if (QWidget *shown = unit.device->currentWidget()) {
            for (QLabel *label : shown->findChildren<QLabel *>())
                texts << label->text();
        }
        return texts.join(QLatin1Char('\n')).contains(QLatin1String("Id 193"));
    }());
    // Showing the error panel leaves nothing pending and writes nothing to the unit.
    QCOMPARE(unit.data()->pendingEntryCount(), 0);
    QVERIFY(unit.written().isEmpty());
}

SERIAL_TEST_MAIN(tst_KM5x1FBL4xBadInputE2E)
#include "tst_km5x1fbl4xbadinpute2e.moc"
