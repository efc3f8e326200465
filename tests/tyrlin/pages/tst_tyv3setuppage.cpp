// The Tyrlin v3 setup page on a simulated unit: the FBL 3.x rows it shares with the KM5x0
// FBL 3.1 page show and tint as there, reports of addresses it does not show change nothing,
// bad input writes nothing, and the personalisation comes back to the page.
#include <fbl3xpagechecks.h>
#include <serialtestmain.h>
#include <tyv3device.h>
#include <tyv3mainview.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

const SetupUnitKind Kind{QStringLiteral("tyrlin-fbl30-setup"),
                         SetupUnitKind::maker<TYv3Device, TYv3MainView>()};

struct TyrlinUnit : Fbl3xPageUnit
{
    explicit TyrlinUnit(const ProfileChange &change = nullptr)
        : Fbl3xPageUnit(Kind, change)
    { }

    // The checked option and sheet of every named widget of the page.
    QStringList marks() const
    {
        QStringList marks;
        for (QWidget *widget : page()->findChildren<QWidget *>()) {
            const auto *button = qobject_cast<QAbstractButton *>(widget);
            marks << widget->objectName() + QLatin1Char(' ')
                            + QString::number(button && button->isChecked()) + QLatin1Char(' ')
                            + widget->styleSheet();
        }
        return marks;
    }
};

} // namespace

Q_DECLARE_METATYPE(ReportedValue)

class tst_TYv3SetupPage : public QObject
{
    Q_OBJECT

private slots:
    void reportedValuesShowAndTint_data();
    void reportedValuesShowAndTint();
    void definitionGivesRangeAndToolTip();
    void missingParameterShowsTheErrorPanel();
    void addressesNotShownChangeNothing_data();
    void addressesNotShownChangeNothing();
    void personalisationComesBackToThePage();
};

void tst_TYv3SetupPage::reportedValuesShowAndTint_data()
{
    QTest::addColumn<ReportedValue>("value");
    for (const ReportedValue &value : fbl3xReportedValues())
        QTest::newRow(value.row) << value;
}

void tst_TYv3SetupPage::reportedValuesShowAndTint()
{
    QFETCH(ReportedValue, value);
    TyrlinUnit unit;
    QVERIFY(unit.start());
    checkReportedValue(unit, value);
}

void tst_TYv3SetupPage::definitionGivesRangeAndToolTip()
{
    TyrlinUnit unit;
    QVERIFY(unit.start());
    checkDefinition(unit, 0x1110, QStringLiteral("sbParameterSwashPitchingUpCustomVal"));
}

void tst_TYv3SetupPage::missingParameterShowsTheErrorPanel()
{
    TyrlinUnit unit(without(0x1004));
    checkMissingCustomValue(unit);
}

void tst_TYv3SetupPage::addressesNotShownChangeNothing_data()
{
    QTest::addColumn<quint16>("id");
    QTest::newRow("tail deadband 0x10a0") << quint16(0x10a0);
    QTest::newRow("tail deadband value 0x10a4") << quint16(0x10a4);
    QTest::newRow("mixer type 0x1044") << quint16(0x1044);
    QTest::newRow("last address 0x1180") << quint16(0x1180);
}

// Written with their neighbours but shown nowhere: a report of one changes no mark.
void tst_TYv3SetupPage::addressesNotShownChangeNothing()
{
    QFETCH(quint16, id);
    TyrlinUnit unit;
    QVERIFY(unit.start());
    const QStringList before = unit.marks();
    QVERIFY(unit.report(id, 7, 3));
    QCOMPARE(unit.marks(), before);
    QCOMPARE(unit.writes(), 0);
}

// A name and picture saved on the personalisation page are shown on the setup page it returns
// to; a custom picture that does not decode leaves the picture empty.
void tst_TYv3SetupPage::personalisationComesBackToThePage()
{
    TyrlinUnit unit;
    QVERIFY(unit.start());
    unit.view->show();
    auto *link = unit.child<QLabel>("lblCustomizeDevice");
    emit link->linkActivated(QStringLiteral("personalizeDevice"));
    QWidget *personalize = unit.device->currentWidget();
    QVERIFY(personalize != unit.view);
    unit.view->hide();
    personalize->show();
    personalize->findChild<QLineEdit *>(QStringLiteral("edtDeviceName"))
            ->setText(QStringLiteral("Goblin <b>700</b>"));
    // The custom picture chosen without a picture file: nothing to decode.
    personalize->findChild<QAbstractButton *>(QStringLiteral("rbCustomImage"))->click();
    personalize->findChild<QAbstractButton *>(QStringLiteral("btnSaveChanges"))->click();
    QTRY_COMPARE(unit.device->currentWidget(), unit.view);
    // As the program shows the device's widget again.
    unit.view->show();
    auto *name = unit.child<QLabel>("lblDevInfoDeviceName");
    QTRY_COMPARE(name->text(), QStringLiteral("Goblin <b>700</b>"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QVERIFY(unit.child<QLabel>("lblDeviceImage")->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(unit.writes(), 0);
}

SERIAL_TEST_MAIN(tst_TYv3SetupPage)
#include "tst_tyv3setuppage.moc"
