#include "custompagetables.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QSpinBox>
#include <QTest>

namespace CustomPageTables {

void addStatusRows()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("activateShown");
    const QString active = QStringLiteral("color: rgb(0, 192, 0);");
    const QString pending = QStringLiteral("color: rgb(255, 128, 0);");
    const QString inactive = QStringLiteral("color: rgb(255, 0, 0);");
    QTest::newRow("preset stored") << 3 << 3 << "Inactive" << inactive << true;
    QTest::newRow("another preset stored") << 2 << 2 << "Inactive" << inactive << true;
    QTest::newRow("preset stored, another chosen") << 3 << 5 << "Inactive" << inactive << true;
    QTest::newRow("custom chosen") << 3 << 0 << "Pending" << pending << false;
    QTest::newRow("custom chosen over 2") << 2 << 0 << "Pending" << pending << false;
    QTest::newRow("custom stored") << 0 << 0 << "Active" << active << false;
    // The stored value decides first.
    QTest::newRow("custom stored, preset chosen") << 0 << 3 << "Active" << active << false;
    QTest::newRow("custom stored, 4 chosen") << 0 << 4 << "Active" << active << false;
}

UnitChange mixerLayout(int mixingType, int a1, int a2, int a3, int r1, int r2, int r3)
{
    return [=](SimApplicationImage &image) {
        const QMap<quint16, int> values{{136, mixingType}, {137, a1}, {138, a2}, {139, a3},
                                        {140, r1},         {141, r2}, {142, r3}};
        for (SimParameter &parameter : image.parameters) {
            if (values.contains(parameter.id))
                parameter.value = values.value(parameter.id);
        }
    };
}

UnitChange withoutMixer()
{
    return [](SimApplicationImage &image) {
        for (int i = 0; i < image.parameters.size(); ++i) {
            const quint16 id = image.parameters.at(i).id;
            if (id >= 136 && id <= 142)
                image.parameters.removeAt(i--);
        }
    };
}

void addIdentificationRows()
{
    QTest::addColumn<UnitChange>("unit");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("expert");
    QTest::newRow("120 at 30") << mixerLayout(7, 30, 150, 270, 1000, 1000, 1000) << 2 << 30
                               << false;
    // The list shows index 0 from the start.
    QTest::newRow("mCCPM at 10") << mixerLayout(4, 10, 100, 10, 1000, 1000, 0) << 0 << 10 << false;
    QTest::newRow("140 at 300") << mixerLayout(7, 300, 80, 160, 1000, 1000, 1000) << 3 << 300
                                << false;
    QTest::newRow("120, servo 3 at 90 %")
            << mixerLayout(7, 0, 120, 240, 1000, 1000, 900) << 2 << 0 << false;
    QTest::newRow("135 with servo 2 at 100 %")
            << mixerLayout(7, 0, 135, 225, 1000, 1000, 1000) << -1 << 0 << true;
    QTest::newRow("no mixer values") << withoutMixer() << -1 << 0 << true;
}

void checkIdentification(const QWidget *page)
{
    const auto *presets
            = page->findChild<QComboBox *>(QStringLiteral("cmbCustomSwashplateMixerPreset"));
    const auto *phase
            = page->findChild<QSpinBox *>(QStringLiteral("sbCustomSwashplateMixerPhaseAngle"));
    const auto *expert = page->findChild<QCheckBox *>(QStringLiteral("chkExpertSetting"));
    const auto *expertArea = page->findChild<QWidget *>(QStringLiteral("frmExpertSettings"));
    QVERIFY(presets && phase && expert && expertArea);
    QTEST(presets->currentIndex(), "preset");
    QTEST(phase->value(), "phase");
    QTEST(expert->isChecked(), "expert");
    QCOMPARE(phase->isEnabled(), !expert->isChecked());
    QCOMPARE(expertArea->isEnabled(), expert->isChecked());
}

void checkStatus(const QWidget *page, const QString &label, const QString &button)
{
    const auto *status = page->findChild<QLabel *>(label);
    const auto *activate = page->findChild<QAbstractButton *>(button);
    QVERIFY(status);
    QVERIFY(activate);
    QTEST(status->text(), "word");
    QTEST(status->styleSheet(), "style");
    QTEST(!activate->isHidden(), "activateShown");
}

QStringList spinBoxStates(const QWidget *page)
{
    QStringList states;
    for (const QSpinBox *box : page->findChildren<QSpinBox *>())
        states << QString::number(box->value()) + box->styleSheet();
    return states;
}

} // namespace CustomPageTables
