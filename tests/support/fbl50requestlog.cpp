/*
 * Sifts an FBL 5.0 simulated unit's request log into what the tests compare: value reads, preset
 * reads, write bursts, menu moves and the hex data of one command. Each function only filters and
 * decodes the list it is given, in request order. writesOfAStepUp alone drives the unit: it clears
 * the log, presses Up on a spin box and waits until a write has arrived and nothing is pending.
 */
#include "fbl50requestlog.h"

#include <simapplication.h>
#include <simbytes.h>
#include <simulatedunit.h>
#include <zvdata.h>

#include <QSpinBox>
#include <QtTest>

#include <algorithm>

namespace {

constexpr quint8 PresetMenuCode = 3;
// Menu request codes that move the unit.
constexpr char EnterMenuPoint = 0x00;
constexpr char StickInput = 0x02;

} // namespace

QList<IdValue> valueReads(const QList<SimRequest> &requests)
{
    QList<IdValue> reads;
    for (const SimRequest &request : requests) {
        // A value read is a Discovery request of exactly three bytes: a 16-bit first id, then the
        // record count. Discovery requests of any other length are skipped.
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
        // A preset read is a three-byte menu request whose first byte is code 3; the menu and the
        // point follow it.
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
        // Pairs start after the first data byte and take four bytes each: a 16-bit id, then the
        // value read as signed 16 bits. A trailing piece shorter than four bytes is dropped, so 9
        // data bytes give two pairs.
        for (int offset = 1; offset + 4 <= request.frame.data.size(); offset += 4)
            pairs.append({SimBytes::u16(request.frame.data, offset),
                          qint16(SimBytes::u16(request.frame.data, offset + 2))});
        // The command set sends a burst's pairs in its hash's order, which differs per run.
        std::sort(pairs.begin(), pairs.end());
        bursts.append(pairs);
    }
    return bursts;
}

QStringList menuMoves(const QList<SimRequest> &requests)
{
    QStringList found;
    for (const SimRequest &request : requests) {
        const QByteArray &data = request.frame.data;
        if (request.frame.command == SimAppCommand::Menu && !data.isEmpty()
            && (data.at(0) == EnterMenuPoint || data.at(0) == StickInput))
            found << QString::fromLatin1(data.toHex());
    }
    return found;
}

QStringList requestsOf(const QList<SimRequest> &requests, quint8 command)
{
    QStringList found;
    for (const SimRequest &request : requests) {
        if (request.frame.command == command)
            found << QString::fromLatin1(request.frame.data.toHex());
    }
    return found;
}

QList<QList<IdValue>> writesOfAStepUp(QSpinBox *box, SimulatedUnit &sim, const ZVData *data)
{
    // Clearing first keeps earlier traffic, such as the first read, out of the result.
    sim.clearRequests();
    QTest::keyClick(box, Qt::Key_Up);
    const bool written = QTest::qWaitFor(
            [&] { return !writes(sim.requests()).isEmpty() && data->pendingEntryCount() == 0; });
    // A timeout only warns; the caller still gets whatever writes arrived, possibly none.
    if (!written)
        qWarning("the unit received no write, or a change is still pending");
    return writes(sim.requests());
}
