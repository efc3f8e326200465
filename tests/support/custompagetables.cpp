/*
 * Supplies data tables and checks shared by the tests of a custom mixer page and of a custom
 * selection's status. The row builders declare QTest columns and rows. The check functions read
 * the current row's columns by name through QTEST, so they must run in a data-driven test whose
 * data function called the matching builder. mixerLayout, withValue, withValues and withoutMixer
 * return UnitChange callables that edit a SimApplicationImage's parameter list when applied.
 * MixerIds::all gives the id order that mixerLayout's values follow.
 */
#include "custompagetables.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QSpinBox>
#include <QTest>

namespace CustomPageTables {

// The stored value sets the status on its own: 0 gives Active in green with Activate hidden. A
// nonzero stored value gives Pending in orange when chosen is 0, and otherwise Inactive in red
// with Activate shown.
void addStatusRows()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("activateShown");
    // The styles are compared as exact strings with the label's style sheet, so every space must
    // match.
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

// Order is the mixing type, then three consecutive angle ids, then three consecutive ratio ids;
// for example {136, 137, 140} gives 136, 137, 138, 139, 140, 141, 142.
QList<quint16> MixerIds::all() const
{
    QList<quint16> ids{mixingType};
    for (int servo = 0; servo < 3; ++servo)
        ids << quint16(firstAngle + servo);
    for (int servo = 0; servo < 3; ++servo)
        ids << quint16(firstRatio + servo);
    return ids;
}

UnitChange mixerLayout(int mixingType, int a1, int a2, int a3, int r1, int r2, int r3,
                       const MixerIds &ids)
{
    // Everything is captured by value, so the change stays usable after the caller's MixerIds is
    // gone.
    return [=](SimApplicationImage &image) {
        const QList<quint16> at = ids.all();
        const QList<int> layout{mixingType, a1, a2, a3, r1, r2, r3};
        for (SimParameter &parameter : image.parameters) {
            // An id's position in at picks the value at the same position in layout. Ids missing
            // from the image are not added, and other parameters keep their values.
            const int index = at.indexOf(parameter.id);
            if (index >= 0)
                parameter.value = layout.at(index);
        }
    };
}

UnitChange withValue(quint16 id, int value)
{
    return withValues({{id, value}});
}

UnitChange withValues(const QList<QPair<quint16, int>> &values)
{
    // If an id appears twice in values, the later pair wins, because the inner loop runs over
    // every pair in order. Ids that are not in the image are ignored.
    return [values](SimApplicationImage &image) {
        for (SimParameter &parameter : image.parameters) {
            for (const auto &value : values) {
                if (parameter.id == value.first)
                    parameter.value = value.second;
            }
        }
    };
}

UnitChange withoutMixer(const MixerIds &ids)
{
    return [ids](SimApplicationImage &image) {
        const QList<quint16> at = ids.all();
        // removeAt(i--) steps back so that the parameter moved into slot i is tested too; without
        // this, adjacent mixer ids would survive.
        for (int i = 0; i < image.parameters.size(); ++i) {
            if (at.contains(image.parameters.at(i).id))
                image.parameters.removeAt(i--);
        }
    };
}

// A preset of -1 stands for no preset selected, and every such row also expects expert mode on.
void addIdentificationRows(const MixerIds &ids)
{
    QTest::addColumn<UnitChange>("unit");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("expert");
    QTest::newRow("120 at 30") << mixerLayout(7, 30, 150, 270, 1000, 1000, 1000, ids) << 2 << 30
                               << false;
    QTest::newRow("120 at 10") << mixerLayout(7, 10, 130, 250, 1000, 1000, 1000, ids) << 2 << 10
                               << false;
    // The list shows index 0 from the start.
    QTest::newRow("mCCPM at 10") << mixerLayout(4, 10, 100, 10, 1000, 1000, 0, ids) << 0 << 10
                                 << false;
    QTest::newRow("mCCPM at 350") << mixerLayout(4, 350, 80, 350, 1000, 1000, 0, ids) << 0
                                  << 350 << false;
    QTest::newRow("140 at 300") << mixerLayout(7, 300, 80, 160, 1000, 1000, 1000, ids) << 3
                                << 300 << false;
    QTest::newRow("135/140 (1:1)") << mixerLayout(7, 0, 135, 225, 1000, 1414, 1414, ids) << 4
                                   << 0 << false;
    QTest::newRow("90 at 45") << mixerLayout(7, 45, 135, 315, 1000, 1000, 1000, ids) << 1 << 45
                              << false;
    // Servo 3's ratio counts only for the mechanical preset.
    QTest::newRow("120, servo 3 at 90 %")
            << mixerLayout(7, 0, 120, 240, 1000, 1000, 900, ids) << 2 << 0 << false;
    QTest::newRow("135 with servo 2 at 100 %")
            << mixerLayout(7, 0, 135, 225, 1000, 1000, 1000, ids) << -1 << 0 << true;
    QTest::newRow("120 angles, mechanical")
            << mixerLayout(4, 0, 120, 240, 1000, 1000, 1000, ids) << -1 << 0 << true;
    QTest::newRow("no mixer values") << withoutMixer(ids) << -1 << 0 << true;
}

// layout lists the seven values in MixerIds::all order, so it can be compared with the unit's
// parameters position by position.
void addPresetRows()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QList<int>>("layout");
    // Servos 2 and 3 wrap past 359.
    QTest::newRow("140 at 300") << 3 << 300 << QList<int>({7, 300, 80, 160, 1000, 1000, 1000});
    QTest::newRow("mCCPM at 300") << 0 << 300 << QList<int>({4, 300, 30, 300, 1000, 1000, 0});
    QTest::newRow("90 at 45") << 1 << 45 << QList<int>({7, 45, 135, 315, 1000, 1000, 1000});
    QTest::newRow("135/140 (1:1) at 0")
            << 4 << 0 << QList<int>({7, 0, 135, 225, 1000, 1414, 1414});
}

// A failing QVERIFY or QTEST returns only from this function, so a caller that goes on must check
// QTest::currentTestFailed.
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
    // The phase spin box and the expert area are always enabled opposite to each other.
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
    // isHidden reflects only an explicit hide, so the result does not depend on whether the page
    // itself is shown.
    QTEST(!activate->isHidden(), "activateShown");
}

// The entries follow findChildren order, with the value and style sheet joined without a
// separator. Only lists taken from the same page line up.
QStringList spinBoxStates(const QWidget *page)
{
    QStringList states;
    for (const QSpinBox *box : page->findChildren<QSpinBox *>())
        states << QString::number(box->value()) + box->styleSheet();
    return states;
}

} // namespace CustomPageTables
