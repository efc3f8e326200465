// Reads the whole parameter table of a generation-5 unit the way a device does after it was
// found, against a simulated unit that sends at the wire rate of a real adapter, and holds the
// time taken against the time the frames need on the wire.

#include "wiretime.h"

#include <simulatedunit.h>
#include <tycommandv5.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr unsigned short FirstId = 1000;
constexpr unsigned short LastId = 12821;
constexpr unsigned char BlockSize = 16;

// Blocks of 16 ids from the first id; each block continues after the last record it returned.
bool readAllEntries(TYCommandV5 &command, int &entryCount)
{
    entryCount = 0;
    unsigned int next = FirstId;
    while (next <= LastId) {
        QList<ZVDataEntry> block;
        if (!command.discoverEEPEntries(block, quint16(next), LastId, BlockSize))
            return false;
        entryCount += block.size();
        next = block.isEmpty() ? next + BlockSize : block.last().id() + 1u;
    }
    return true;
}

int fail(const char *message)
{
    std::fprintf(stderr, "link_read: %s\n", message);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    QTemporaryDir folder;
    SimulatedUnit unit(QStringLiteral("gen5"));
    unit.setBaudRate(BaudRate);
    if (!folder.isValid() || !unit.start(folder.path()))
        return fail("cannot start the simulated unit");

    TYCommandV5 command(unit.portPath());
    if (!command.open())
        return fail("cannot open the simulated unit's port");

    QElapsedTimer timer;
    timer.start();
    QString hardware, firmware, data, uniqueIdentifier, initCode;
    int entryCount = 0;
    if (!command.getApplicationInfo(hardware, firmware, data, uniqueIdentifier, initCode)
        || !readAllEntries(command, entryCount))
        return fail("the read failed");
    const double measured = timer.nsecsElapsed() / 1e9;
    const double wire = wireSeconds(unit.requests());

    std::printf("unit %s, firmware %s: %d parameters in %d requests\n", qPrintable(hardware),
                qPrintable(firmware), entryCount, unit.requestCount());
    std::printf("measured=%.3f s wire=%.3f s\n", measured, wire);
    std::printf("ratio=%.2f\n", measured / wire);
    return 0;
}
