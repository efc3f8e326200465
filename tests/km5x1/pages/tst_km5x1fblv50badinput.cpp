/*
 * Drives a KM5x1 FBL 5.0 main view on one simulated unit, shared by every row, with data-driven
 * lists of inputs. give() turns each Input into a device signal, a sub-view switch, a cleared
 * request log or typed gear text, and verifyShown() then reads widget states from short text
 * specs. Each row builds its view inside a scope, so the view is destroyed before the checks on
 * pending changes, writes and menu commands. Because the unit outlives the rows, its request log
 * is cleared per row, and unknownFunctionBitsAreKept puts 2500 back afterwards.
 */
#include "fbl50requestlog.h"
#include "fbl50simunit.h"
#include "serialtestmain.h"
#include "spectrumpeak.h"

#include <km5x1fblv50.h>
#include <km5x1fblv50easysetupview.h>
#include <km5x1fblv50mainview.h>
#include <simapplication.h>
#include <zvdata.h>

#include <QAbstractButton>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// One thing the pages are given: a status or spectrum packet from the device's poll, a
// parameter record or definition from its data set, a preset, a sub-view index, or a gear
// ratio text the user leaves.
struct Input
{
    // LogFromHere carries no data: give() only clears the simulator's request log, so later checks
    // see just what the inputs after it sent.
    enum Kind { Status, Spectrum, Record, Definition, Preset, Subview, GearText, LogFromHere };

    // The helpers below fill these fields by position, so one field means different things per
    // kind, as the field comments list.
    Input(Kind kind = Status, const QByteArray &bytes = {}, int id = 0, int value = 0,
          int min = 0, int max = 0, const QString &text = {})
        : kind(kind), bytes(bytes), id(id), value(value), min(min), max(max), text(text)
    { }

    Kind kind;
    QByteArray bytes;
    int id; // the parameter, the preset's menu, the sub-view
    int value; // the record's value, the preset's point
    int min; // a definition's range; a preset's value
    int max;
    // Used only by GearText.
    QString text;
};
using Inputs = QList<Input>;

// The digits are hex, two per byte, so "2101" is a two-byte packet.
Input status(const char *digits)
{
    return {Input::Status, QByteArray::fromHex(digits)};
}
Input spectrum(const QByteArray &packet)
{
    return {Input::Spectrum, packet};
}
Input record(int id, int value)
{
    return {Input::Record, {}, id, value};
}
Input definition(int id, int min, int max)
{
    // The minimum also fills value, which give() never reads for a Definition; it uses min as both
    // the default and the value.
    return {Input::Definition, {}, id, min, min, max};
}
Input preset(int menu, int point, int value)
{
    // Stored as id = menu, value = point, min = value; give() emits presetChanged with the pair
    // (menu, point) and min as the value.
    return {Input::Preset, {}, menu, point, value};
}
Input subview(int index)
{
    return {Input::Subview, {}, index};
}
// What the inputs before it sent the unit is theirs, not the bad input's.
Input logFromHere()
{
    return {Input::LogFromHere};
}
Input gearText(const QString &typed)
{
    // An empty string means the field is left empty after its old text is deleted.
    return {Input::GearText, {}, 0, 0, 0, 0, typed};
}

// A status packet many rows give first, so that the packet under test arrives at a page already in
// that state.
const char *const Ready = "20000C000D";

QByteArray header(quint16 count)
{
    // The count as two bytes, high byte first: 300 gives 01 2C, 128 gives 00 80. Being two bytes
    // long is what give() uses to tell a header from a block.
    return QByteArray(1, char(count >> 8)) + char(count & 0xff);
}

// The unit's blocks of a sine, as packets.
Inputs sineInputs(int count, int periods)
{
    // Each block from sineBlocks becomes one Spectrum input, given in the order returned.
    Inputs blocks;
    for (const QByteArray &block : sineBlocks(count, periods))
        blocks << spectrum(block);
    return blocks;
}

Input block(int number)
{
    // One byte for the block number, then 64 bytes of 0x11, for 65 bytes in all; char(number) lets
    // a row send a number such as 255 that lies past any count.
    return spectrum(QByteArray(1, char(number)) + QByteArray(64, '\x11'));
}

// The unit's menu commands, its status polls left out.
QList<QByteArray> menuCommands(const QList<QByteArray> &requests)
{
    // A request whose first byte is this value counts as a poll and is dropped, so only commands
    // that move the unit's menus remain.
    constexpr char StatusPoll = 1;
    QList<QByteArray> commands;
    for (const QByteArray &request : requests) {
        if (!request.startsWith(StatusPoll))
            commands << request;
    }
    return commands;
}

template<class T = QWidget>
T *unique(const QWidget *root, const QString &name)
{
    const QList<T *> found = root->findChildren<T *>(name);
    // Returns null on no match and on more than one, so an ambiguous name fails the caller's check
    // rather than silently testing the first widget found.
    return found.size() == 1 ? found.first() : nullptr;
}

// "name=text", "name:shown", "name:hidden", "name:enabled", "name:disabled" or
// "name:checked", as a user sees the widget.
void verifyShown(const QWidget *root, const QStringList &expectations)
{
    for (const QString &expectation : expectations) {
        const int equals = expectation.indexOf(QLatin1Char('='));
        // An '=' after the first character wins over ':', so "lbl_systemStatus=Receiver menu open"
        // splits at '=', and "lbl_systemStatus=" expects empty text.
        const int split = equals > 0 ? equals : expectation.indexOf(QLatin1Char(':'));
        QWidget *widget = unique(root, expectation.left(split));
        QVERIFY2(widget, qPrintable(expectation + QLatin1String(": no single widget")));
        const QString state = expectation.mid(split + 1);
        if (equals > 0) {
            QString text;
            // Only labels, buttons and LCD numbers give text; any other widget compares as empty.
            // An LCD number is compared as its integer value.
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else if (auto *number = qobject_cast<QLCDNumber *>(widget))
                text = QString::number(number->intValue());
            QVERIFY2(text == state, qPrintable(expectation + QLatin1String(" but ") + text));
            continue;
        }
        bool holds = false;
        // isHidden() and WA_ForceDisabled reflect only the widget's own setting, so
        // "frmSetupOverviewContent:enabled" holds even when an ancestor is disabled. An unknown
        // state leaves holds false and fails.
        if (state == QLatin1String("shown") || state == QLatin1String("hidden"))
            holds = widget->isHidden() == (state == QLatin1String("hidden"));
        else if (state == QLatin1String("enabled") || state == QLatin1String("disabled"))
            holds = widget->testAttribute(Qt::WA_ForceDisabled) == (state == QLatin1String("disabled"));
        else if (state == QLatin1String("checked"))
            holds = qobject_cast<QAbstractButton *>(widget)->isChecked();
        QVERIFY2(holds, qPrintable(expectation));
    }
}

} // namespace

// Lets Inputs be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Inputs)

// The KM5x1 FBL 5.0 pages of a simulated unit given what they must not trust: packets too
// short or for menus and points the page does not know, spectrum frames that do not add up,
// records outside the boxes' ranges, sub-views that do not exist, a gear ratio without digits.
// None of it writes to the unit or moves its menus, the setup page stays shown, and the page
// shows what it should of it. Run under the sanitizer, nothing is read past its end.
class tst_KM5x1FBLv50BadInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void unknownFunctionBitsAreKept();

private:
    void give(KM5x1FBLv50MainView &view, const Input &input, int *frames);

    std::unique_ptr<Fbl50SimUnit> m_unit;
};

void tst_KM5x1FBLv50BadInput::initTestCase()
{
    // Keeps anything the view stores through QStandardPaths in test locations.
    QStandardPaths::setTestModeEnabled(true);
    m_unit = std::make_unique<Fbl50SimUnit>(
            Fbl50UnitKind{QStringLiteral("km5x1-fbl50"), Fbl50UnitKind::maker<KM5x1FBLv50>()});
    // All rows need the running unit; initTestCase failing skips them all.
    QVERIFY(m_unit->start());
}

void tst_KM5x1FBLv50BadInput::cleanupTestCase()
{
    // Destroys the simulated unit while the application still exists.
    m_unit.reset();
}

void tst_KM5x1FBLv50BadInput::give(KM5x1FBLv50MainView &view, const Input &input, int *frames)
{
    FBLv50Device *device = m_unit->device();
    QByteArray packet = input.bytes;
    switch (input.kind) {
    case Input::Status:
        emit device->systemStatusUpdated(packet);
        break;
    // A frame counts only when the widget's points change on a packet that is not two bytes long,
    // so headers never count, and neither do blocks the view rejects.
    case Input::Spectrum: {
        const auto *fft = unique<FftWidget>(view.subview(0), QStringLiteral("FFTWidget"));
        const QVector<float> before = fft->points();
        emit device->fftUpdated(packet);
        if (packet.size() != 2 && fft->points() != before)
            ++*frames;
        break;
    }
    case Input::Record:
        // The record's range is the full qint16 range with default 0, so only the page's own boxes
        // can reject the value.
        emit device->entryChanged(ZVDataEntry(quint16(input.id), quint16(input.id), -32768, 32767,
                                              0, input.value));
        break;
    case Input::Definition:
        emit device->entryDefinitionChanged(ZVDataEntry(quint16(input.id), quint16(input.id),
                                                        input.min, input.max, input.min,
                                                        input.min));
        break;
    case Input::Preset:
        emit device->presetChanged(qMakePair(input.id, input.value), input.min);
        break;
    case Input::Subview:
        view.switchSubview(input.id);
        break;
    case Input::LogFromHere:
        m_unit->sim().clearRequests();
        break;
    case Input::GearText: {
        // A QVERIFY failing here returns only from give(), and the caller stops on
        // QTest::currentTestFailed().
        auto *field = unique<QLineEdit>(view.subview(0), QStringLiteral("lineEditCustomGearRatio"));
        QVERIFY2(field->isEnabled(), "the field is locked");
        // The spy checks that Return really ended an edit, so a row cannot pass because the text
        // never reached the field.
        QSignalSpy finished(field, &QLineEdit::editingFinished);
        field->setFocus();
        // Select all, then Backspace, empties the field before the text is typed; an empty text
        // thus leaves it empty.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, input.text);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY2(finished.count() == 1, "the field took no editing");
        break;
    }
    }
}

void tst_KM5x1FBLv50BadInput::badInputWritesNothing_data()
{
    QTest::addColumn<Inputs>("inputs");
    // Each entry is a verifyShown spec.
    QTest::addColumn<QStringList>("shown");
    // Spectrum frames that reached the view, and the bin the last one peaks in.
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("peak");

    QTest::newRow("empty packet") << Inputs{status("")} << QStringList{"lbl_systemStatus=Status"}
                                  << 0 << 0;
    QTest::newRow("state 33 of one byte")
            << Inputs{status(Ready), status("21")}
            << QStringList{"lbl_systemStatus=", "frmSetupOverviewContent:enabled",
                           "frmControlOverviewBox:enabled"}
            << 0 << 0;
    QTest::newRow("menu 1 of two bytes")
            << Inputs{status(Ready), status("2101")}
            << QStringList{"lbl_systemStatus=Receiver menu open", "frmSetupOverviewContent:enabled"}
            << 0 << 0;
    QTest::newRow("menu 1 of three bytes")
            << Inputs{status(Ready), record(2017, 3), status("210100")}
            << QStringList{"frmControlOverviewBox:enabled", "frmSetupOverviewContent:disabled",
                           "frmGovernorSetupBox:disabled", "lblControlGovernorChannel=4",
                           "pb_skipAttChannel:hidden"}
            << 0 << 0;
    QTest::newRow("menu 1, a point it does not have")
            << Inputs{status(Ready), record(2018, 1), status("21010903")}
            << QStringList{"frmSetupOverviewContent:disabled", "lblControlAttitudeChannel=2"}
            << 0 << 0;
    QTest::newRow("point 9 of three bytes")
            << Inputs{status(Ready), status("21020902"), status("210209")}
            << QStringList{"frame_35:shown", "frame_30:hidden", "frame_36:hidden"} << 0 << 0;
    QTest::newRow("menu 0") << Inputs{status(Ready), record(2017, 3), status("21000003")}
                            << QStringList{"lbl_systemStatus=Error! No menu open",
                                           "frmSetupOverviewContent:enabled",
                                           "lblControlGovernorChannel=4"}
                            << 0 << 0;
    QTest::newRow("menu 4") << Inputs{status(Ready), record(2017, 3), status("21040003")}
                            << QStringList{"lbl_systemStatus=Error! No menu open",
                                           "frmSetupOverviewContent:enabled",
                                           "lblControlGovernorChannel=4"}
                            << 0 << 0;
    QTest::newRow("point 20")
            << Inputs{status(Ready), status("21021401")}
            << QStringList{"frm_setupOverviewF_moveStick:hidden", "frame_113:hidden",
                           "frame_84:hidden", "frame_40:hidden"}
            << 0 << 0;
    QTest::newRow("point 14 without its speed")
            << Inputs{status("21020E02000005DC"), status("21020E02")}
            << QStringList{"lbl_eGovRpm=0", "lbl_eGovRpm:shown", "frame_53:shown",
                           "frame_84:hidden"}
            << 0 << 0;
    QTest::newRow("point 14 with half its speed")
            << Inputs{status("21020E02000005DC"), status("21020E020000")}
            << QStringList{"lbl_eGovRpm=0", "lbl_eGovRpm:shown"} << 0 << 0;
    QTest::newRow("point 14 of three bytes")
            << Inputs{status("21020E")}
            << QStringList{"frame_84:shown", "lbl_GovMenuA_noSignal:shown", "frame_53:hidden"}
            << 0 << 0;

    QTest::newRow("preset (2, 7)") << Inputs{preset(2, 6, 1), preset(2, 7, 4)}
                                   << QStringList{"rbSetupSwashMixer2:checked"} << 0 << 0;

    // The spectrum: a header announces the count, blocks of 65 bytes carry 32 samples each.
    QTest::newRow("header 00 10")
            << Inputs{spectrum(header(128)), spectrum(header(16))} + sineInputs(128, 6)
            << QStringList() << 0 << 0;
    // 100 is not a whole number of 32-sample blocks, and the row expects no frame.
    QTest::newRow("header 00 64") << Inputs{spectrum(header(100))} + sineInputs(128, 6)
                                  << QStringList() << 0 << 0;
    // 256 samples, then blocks 8 and 9, under a header of 300: the row expects no frame.
    QTest::newRow("header 01 2C")
            << Inputs{spectrum(header(300))} + sineInputs(256, 6)
                    + Inputs{block(8), block(9)}
            << QStringList() << 0 << 0;
    // 64 bytes is a block one byte short and 66 one byte over; only the five-period sine that
    // follows may count, as one frame peaking in bin 5.
    QTest::newRow("empty, 1, 3, 64 and 66 bytes")
            << Inputs{spectrum(header(128)), spectrum(QByteArray()), spectrum(QByteArray(1, 0)),
                      spectrum(QByteArray(3, 0)), spectrum(block(0).bytes.left(64)),
                      spectrum(block(0).bytes + '\0')}
                    + sineInputs(128, 5)
            << QStringList() << 1 << 5;
    // Blocks 2 and 3 arrive before any block 0; the one frame expected is the six-period sine's,
    // peaking in bin 6.
    QTest::newRow("block 2 first")
            << Inputs{spectrum(header(128)), block(2), block(3)} + sineInputs(128, 6)
            << QStringList() << 1 << 6;
    // Two blocks of a three-period sine, then a whole seven-period sine restarting at block 0; the
    // one frame expected peaks in bin 7.
    QTest::newRow("block 0 twice")
            << Inputs{spectrum(header(128))} + sineInputs(128, 3).mid(0, 2) + sineInputs(128, 7)
            << QStringList() << 1 << 7;
    // A header of 64 means blocks 0 and 1; blocks 2 and 255 come between them, and the one frame
    // expected is the four-period sine's, peaking in bin 4.
    QTest::newRow("a block past the count")
            << Inputs{spectrum(header(64)), sineInputs(64, 4).at(0), block(2), block(255),
                      sineInputs(64, 4).at(1)}
            << QStringList() << 1 << 4;

    // The valid switch comes before the log is cleared, so only requests from the index out of
    // range are checked.
    QTest::newRow("switchSubview(9)") << Inputs{subview(8), logFromHere(), subview(9)} << QStringList() << 0 << 0;
    QTest::newRow("switchSubview(-1)") << Inputs{subview(5), logFromHere(), subview(-1)} << QStringList() << 0
                                       << 0;

    // What these show is tested with the rows; here they only must not write.
    QTest::newRow("10411 = -35") << Inputs{record(10411, -35), record(11411, -35),
                                           record(12411, -35)}
                                 << QStringList() << 0 << 0;
    QTest::newRow("10412 = 125 in the form's 50-100 box")
            << Inputs{record(10412, 125), record(11412, 125), record(12412, 125)} << QStringList()
            << 0 << 0;
    // The unit's definition narrows 10412 to 500-1000 before a record of 125 arrives below it.
    QTest::newRow("10412 = 125 in a 50-100 box of the unit")
            << Inputs{definition(10412, 500, 1000), record(10412, 125)} << QStringList() << 0
            << 0;
    QTest::newRow("1313 = 0") << Inputs{record(1205, 20), record(1206, 30), record(1313, 0)}
                              << QStringList() << 0 << 0;
    QTest::newRow("unknown 2500 bits") << Inputs{record(2500, 0xF8), record(2500, 0xFC)}
                                       << QStringList() << 0 << 0;
    // The GearText step fails unless the field is enabled by then.
    QTest::newRow("gear ratio emptied") << Inputs{status(Ready), record(3000, 1), gearText(QString())} << QStringList() << 0 << 0;
    QTest::newRow("gear ratio \".\"")
            << Inputs{status(Ready), record(3000, 1), gearText(QStringLiteral("."))} << QStringList() << 0 << 0;
}

void tst_KM5x1FBLv50BadInput::badInputWritesNothing()
{
    QFETCH(Inputs, inputs);
    QFETCH(QStringList, shown);
    // The data set is found as a child of the device; the spy on it and the pending count show
    // changes queued but not written.
    ZVData *data = m_unit->device()->findChild<ZVData *>();
    QVERIFY(data);
    // Requests left by earlier rows or other tests would otherwise count against this row.
    m_unit->sim().clearRequests();
    QSignalSpy changes(data, &ZVData::entryPendingChanged);
    int frames = 0;
    {
        KM5x1FBLv50MainView view(m_unit->device(), nullptr);
        view.resize(1200, 800);
        view.show();
        for (const Input &input : qAsConst(inputs)) {
            give(view, input, &frames);
            // Stops the row at the first failed input; the checks below would only repeat the
            // failure.
            if (QTest::currentTestFailed())
                return;
        }

        verifyShown(&view, shown);
        // Whatever the inputs, the first sub-view must be the one shown.
        QCOMPARE(view.shownSubview(), view.subview(0));
        QTEST(frames, "frames");
        // The peak is read only when a frame reached the view; rows without one leave peak at 0.
        if (frames > 0)
            QTEST(peakBin(unique<FftWidget>(view.subview(0), QStringLiteral("FFTWidget"))),
                  "peak");
    }
    // Nothing became a change to write, nothing was written and the unit's menus were left
    // alone.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(data->pendingEntryCount(), 0);
    // An empty list means no write request reached the simulated unit.
    QCOMPARE(writes(m_unit->sim().requests()), QList<QList<IdValue>>());
    QCOMPARE(menuCommands(m_unit->sim().requestData(SimAppCommand::Menu)), QList<QByteArray>());
}

// Bits of FunctionSkipped the page does not know go back to the unit as they came when the
// user switches bank switching on.
void tst_KM5x1FBLv50BadInput::unknownFunctionBitsAreKept()
{
    ZVData *data = m_unit->device()->findChild<ZVData *>();
    QVERIFY(data);
    KM5x1FBLv50MainView view(m_unit->device(), nullptr);
    view.resize(1200, 800);
    view.show();
    // Keeps the unit's value so the test can put it back for the table's rows.
    const ZVDataEntry skipped = data->entryById(2500);
    QVERIFY(skipped.isValid());
    QVERIFY(data->setValue(2500, 0x8));
    data->writePendingEntries();
    // Writing 0x8 makes it the original value, so the bit the page does not know is one the unit
    // holds.
    QCOMPARE(data->entryById(2500).value(ZVDataEntry::OriginalValue), 0x8);
    // Only the click's requests should count.
    m_unit->sim().clearRequests();

    unique<QAbstractButton>(view.subview(0), QStringLiteral("pb_activateBankSwitch"))->click();
    // The write is asynchronous; up to 5 s is allowed for the pending change to drain.
    QTRY_COMPARE_WITH_TIMEOUT(data->pendingEntryCount(), 0, 5000);
    // One write of 0xC: the unknown 0x8 kept, with 0x4 added by the click.
    QCOMPARE(writes(m_unit->sim().requests()), (QList<QList<IdValue>>{{{2500, 0xC}}}));

    // Back as the unit had it, for the rows of the table.
    QVERIFY(data->setValue(2500, skipped.value(ZVDataEntry::OriginalValue)));
    data->writePendingEntries();
}

SERIAL_TEST_MAIN(tst_KM5x1FBLv50BadInput)

#include "tst_km5x1fblv50badinput.moc"
