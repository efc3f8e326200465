#include "bankpageunit.h"

#include "fbl50unit.h"
#include "formfixture.h"

#include <simapplication.h>
#include <simbytes.h>
#include <simulatedunit.h>
#include <zvdata.h>

#include <QLabel>
#include <QMap>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>

namespace {

struct Definition
{
    int min;
    int max;
    int def;
};

// By bank-1 id; the other banks' ids are 1000 and 2000 higher.
const QMap<quint16, Definition> &bankDefinitions()
{
    static const QMap<quint16, Definition> definitions = {
            {10802, {10, 125, 85}}, // aileron rate
            {10803, {10, 125, 85}}, // elevator rate
            {10804, {0, 125, 30}},  // aileron expo
            {10805, {0, 125, 30}},  // elevator expo
            {10806, {-50, 50, 5}},  // collective expo
            {10807, {10, 125, 80}}, // rudder rate
            {10808, {0, 125, 50}},  // rudder expo
            {10110, {0, 100, 30}},  // reaction to collective input
            {10111, {0, 100, 20}},  // reaction to cyclic input
            {10120, {-50, 50, 0}},  // gain asymmetry
    };
    return definitions;
}

constexpr quint8 PresetMenuCode = 3;

} // namespace

int bankPageValue(quint16 bank1Id, int bank)
{
    return bankDefinitions().value(bank1Id).def + 10 * (bank + 1);
}

void giveBankPageParameters(SimProfile &profile)
{
    for (SimParameter &parameter : profile.application->parameters) {
        if (parameter.id == 1002) {
            parameter.min = -1;
            parameter.max = 1;
            parameter.def = 1;
            parameter.value = 1;
            continue;
        }
        const int bank = parameter.id / 1000 - 10;
        const quint16 bank1Id = quint16(parameter.id - bank * 1000);
        if (bank < 0 || bank > 2 || !bankDefinitions().contains(bank1Id))
            continue;
        const Definition &definition = bankDefinitions().value(bank1Id);
        parameter.min = definition.min;
        parameter.max = definition.max;
        parameter.def = definition.def;
        parameter.value = bankPageValue(bank1Id, bank);
    }
}

BankPageUnit::BankPageUnit()
    : m_unit(std::make_unique<Fbl50Unit>(&giveBankPageParameters))
{ }

BankPageUnit::~BankPageUnit() = default;

bool BankPageUnit::start()
{
    if (!m_unit->start())
        return false;
    data()->setAutostore(true);
    return true;
}

TYPlusFBLv50 *BankPageUnit::device() const
{
    return m_unit->device();
}

ZVData *BankPageUnit::data() const
{
    return m_unit->device()->findChild<ZVData *>();
}

SimulatedUnit &BankPageUnit::sim() const
{
    return m_unit->sim();
}

QList<IdValue> valueReads(const QList<SimRequest> &requests)
{
    QList<IdValue> reads;
    for (const SimRequest &request : requests) {
        if (request.frame.command == SimAppCommand::Discovery && request.frame.data.size() == 3)
            reads.append({SimBytes::u16(request.frame.data, 0), quint8(request.frame.data.at(2))});
    }
    return reads;
}

QList<IdValue> presetReads(const QList<SimRequest> &requests)
{
    QList<IdValue> reads;
    for (const SimRequest &request : requests) {
        const QByteArray &data = request.frame.data;
        if (request.frame.command == SimAppCommand::Menu && data.size() == 3
            && quint8(data.at(0)) == PresetMenuCode)
            reads.append({quint8(data.at(1)), quint8(data.at(2))});
    }
    return reads;
}

QList<QList<IdValue>> writes(const QList<SimRequest> &requests)
{
    QList<QList<IdValue>> bursts;
    for (const SimRequest &request : requests) {
        if (request.frame.command != SimAppCommand::WriteWorking)
            continue;
        QList<IdValue> pairs;
        for (int offset = 1; offset + 4 <= request.frame.data.size(); offset += 4)
            pairs.append({SimBytes::u16(request.frame.data, offset),
                          qint16(SimBytes::u16(request.frame.data, offset + 2))});
        // The command set sends a burst's pairs in its hash's order, which differs per run.
        std::sort(pairs.begin(), pairs.end());
        bursts.append(pairs);
    }
    return bursts;
}

QList<QList<IdValue>> writesOfAStepUp(QSpinBox *box, SimulatedUnit &sim, const ZVData *data)
{
    sim.clearRequests();
    QTest::keyClick(box, Qt::Key_Up);
    const bool written = QTest::qWaitFor(
            [&] { return !writes(sim.requests()).isEmpty() && data->pendingEntryCount() == 0; });
    if (!written)
        qWarning("the unit received no write, or a change is still pending");
    return writes(sim.requests());
}

void activateLink(const QWidget *page, const char *label, const char *link)
{
    emit page->findChild<QLabel *>(QLatin1String(label))->linkActivated(QLatin1String(link));
}

GermanShow showInGerman(QWidget *page, const QLabel *header, const QStringList &contexts)
{
    QTranslator german;
    if (!german.load(QStringLiteral(TYPLUS_CATALOGUE)))
        qFatal("no German catalogue at %s", TYPLUS_CATALOGUE);
    RecordingTranslator recorder(&german);
    QCoreApplication::installTranslator(&recorder);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The tool tips come with the definitions that the first show reads.
    page->show();
    GermanShow shown;
    shown.header = header->text();
    QCoreApplication::removeTranslator(&recorder);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    for (const auto &lookup : qAsConst(recorder.lookups)) {
        if (contexts.contains(lookup.first) && !shown.looked.contains(lookup.first))
            shown.looked << lookup.first;
    }
    for (const auto &lookup : qAsConst(recorder.untranslated)) {
        if (contexts.contains(lookup.first))
            shown.untranslated << lookup.second;
    }
    shown.looked.sort();
    return shown;
}
