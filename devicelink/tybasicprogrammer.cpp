/*
 * Drives a programming station as a state machine, one state per call of progLoop. programm()
 * resets the state and starts progLoop, which creates the port on first use and runs the current
 * state. The step it gets back names the next state and a delay. A change of state emits the
 * result and task signals, and progLoop then schedules itself with a single-shot timer for as long
 * as keepRunning holds. The cycle opens the port, waits for a device and resets it into the
 * bootloader. It then checks the bootloader, sends the data one chunk per pass, and shows the
 * result until the device is removed. Once keepRunning is cleared, the port is closed and
 * destroyed and running falls back to false, which is what stopProgramming waits for.
 */
#include "tybasicprogrammer.h"

#include "progdata.h"
#include "serialcontrollines.h"
#include "sysport.h"
#include "tycommand.h"
#include "tycommandbl.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>

namespace {

enum State {
    Start = 0,
    OpeningPort = 1,
    RemoveDevice = 2,
    InsertDevice = 3,
    ResetDevice = 4,
    CheckBootloader = 5,
    Programming = 6,
    Succeeded = 7,
    Failed = 8,
};

// Handed to the port as its retry count for each transaction.
constexpr unsigned int StationRetries = 3;
constexpr int RetryOpenMs = 1000;
constexpr int SettleMs = 500;
// Passed with every chunk transfer as extra time.
constexpr unsigned int ChunkExtraWaitMs = 5000;
// While it waits for a device to come or go, the station looks at the adapter this often
// instead of keeping its thread busy.
constexpr int PollMs = 100;

struct Step
{
    // The state to run on the next pass; delayMs is the wait before that pass.
    int next;
    int delayMs;
};

} // namespace

class TYBasicProgrammerPrivate
{
public:
    explicit TYBasicProgrammerPrivate(const QString &portName)
        : portName(portName)
    { }

    Step runState(TYBasicProgrammer *q);
    Step showUntilRemoved(bool red, bool green);
    Step sendNextChunk(TYBasicProgrammer *q);
    void announce(TYBasicProgrammer *q, int state);
    static QString taskText(int state);

    QString portName;
    // keepRunning asks the loop to continue; running stays true until the loop has actually
    // stopped.
    bool keepRunning = false;
    bool running = false;
    int state = Start;
    // The index of the next chunk to send, which is also the count already sent.
    int chunkIndex = 0;
    ProgData data;
    // Created on the first progLoop pass and destroyed when the loop stops.
    std::unique_ptr<SYSPort> port;
    QSharedPointer<SerialControlLines> lines;
};

Step TYBasicProgrammerPrivate::runState(TYBasicProgrammer *q)
{
    switch (state) {
    case Start:
        // An already open port skips straight to waiting for removal.
        return {port->isOpen() ? RemoveDevice : OpeningPort, 0};
    case OpeningPort: {
        const bool opened = port->open();
        port->setRedLED(true);
        port->setGreenLED(false);
        // A port that will not open is tried again later, whether or not it reports a device.
        if (!opened)
            return {OpeningPort, RetryOpenMs};
        // A device already present must be removed first, so every device is inserted fresh.
        return {port->isDeviceInserted() ? RemoveDevice : InsertDevice, 0};
    }
    case RemoveDevice:
        return showUntilRemoved(true, false);
    case InsertDevice:
        port->setGreenLED(false);
        // A success switched the supply off with the red LED; the next device needs it.
        port->setPower(true);
        // The device gets SettleMs before the reset.
        if (port->isDeviceInserted())
            return {ResetDevice, SettleMs};
        return {InsertDevice, 0};
    case ResetDevice:
        // An unacknowledged reset is no failure: the bootloader check decides.
        TYCommand(*port).resetDevice(TYCommand::ResetToBootloader);
        return {CheckBootloader, SettleMs};
    case CheckBootloader: {
        unsigned short major = 0;
        unsigned char minor = 0;
        // Only whether the bootloader answers decides the step.
        if (!TYCommandBL(*port).getBootloaderInfo(major, minor))
            return {Failed, 0};
        // Programming always starts from the first chunk.
        chunkIndex = 0;
        return {Programming, 0};
    }
    case Programming:
        return sendNextChunk(q);
    case Succeeded:
        return showUntilRemoved(false, true);
    case Failed:
        return showUntilRemoved(true, false);
    default:
        // An unknown state is kept as it is.
        return {state, 0};
    }
}

// Keeps the state and its LEDs while the device stays in the adapter.
Step TYBasicProgrammerPrivate::showUntilRemoved(bool red, bool green)
{
    port->setRedLED(red);
    port->setGreenLED(green);
    // Removal leads back to waiting for the next device.
    return {port->isDeviceInserted() ? state : int(InsertDevice), 0};
}

Step TYBasicProgrammerPrivate::sendNextChunk(TYBasicProgrammer *q)
{
    // The chunk list is fetched on every pass, and each pass sends one chunk.
    const QList<QByteArray> chunks = data.chunkData();
    const int count = chunks.size();
    // The count shown is the chunks sent so far, so the first pass shows "prog. 0/10" for ten
    // chunks.
    emit q->currentTask(TYBasicProgrammer::tr("prog. %1/%2").arg(chunkIndex).arg(count));

    Step step{Programming, 0};
    // Reached after the last chunk is sent, so success is announced one pass later, with progress
    // at 100.
    if (chunkIndex >= count) {
        chunkIndex = 0;
        step.next = Succeeded;
    } else if (TYCommandBL(*port).transferUpdateData(chunks.at(chunkIndex), ChunkExtraWaitMs)) {
        ++chunkIndex;
    } else {
        step.next = Failed;
    }
    // Widened to 64 bits before multiplying; 3 of 10 chunks give 30, and an empty list gives 0.
    emit q->progress(count > 0 ? int(qint64(chunkIndex) * 100 / count) : 0);
    return step;
}

void TYBasicProgrammerPrivate::announce(TYBasicProgrammer *q, int state)
{
    // Only the two end states emit result signals; the task text follows for any state that has
    // one.
    if (state == Succeeded)
        emit q->success();
    else if (state == Failed)
        emit q->fail();
    const QString text = taskText(state);
    if (!text.isEmpty())
        emit q->currentTask(text);
}

QString TYBasicProgrammerPrivate::taskText(int state)
{
    switch (state) {
    case OpeningPort:
        return TYBasicProgrammer::tr("opening port...");
    case RemoveDevice:
        return TYBasicProgrammer::tr("remove device");
    case InsertDevice:
        return TYBasicProgrammer::tr("insert device");
    case CheckBootloader:
        return TYBasicProgrammer::tr("bootloader...");
    case Programming:
        return TYBasicProgrammer::tr("programming...");
    case Succeeded:
        return TYBasicProgrammer::tr("success");
    case Failed:
        return TYBasicProgrammer::tr("fail");
    default:
        return QString();
    }
}

TYBasicProgrammer::TYBasicProgrammer(const QString &portName)
    : d_ptr(new TYBasicProgrammerPrivate(portName))
{ }

TYBasicProgrammer::~TYBasicProgrammer() = default;

void TYBasicProgrammer::setControlLines(const QSharedPointer<SerialControlLines> &lines)
{
    d_ptr->lines = lines;
}

bool TYBasicProgrammer::isProgramming() const
{
    return d_ptr->running;
}

bool TYBasicProgrammer::doProgramming() const
{
    return d_ptr->keepRunning;
}

int TYBasicProgrammer::currentState() const
{
    return d_ptr->state;
}

void TYBasicProgrammer::setData(const ProgData &data)
{
    d_ptr->data = data;
}

bool TYBasicProgrammer::programm()
{
    Q_D(TYBasicProgrammer);
    // A second start while the loop runs is refused.
    if (d->running)
        return false;
    d->state = Start;
    d->keepRunning = true;
    d->running = true;
    // AutoConnection calls progLoop at once when this runs in the object's thread, or queues it
    // from another thread. The result reports whether the call could be made.
    return QMetaObject::invokeMethod(this, "progLoop", Qt::AutoConnection);
}

void TYBasicProgrammer::stopProgramming()
{
    Q_D(TYBasicProgrammer);
    d->keepRunning = false;
    // Returns only after progLoop has seen keepRunning cleared and reset running; events are
    // processed so that its pending timer can fire.
    while (d->running)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TYBasicProgrammer::setState(int state)
{
    d_ptr->state = state;
}

void TYBasicProgrammer::setProgramming(bool running)
{
    d_ptr->running = running;
}

void TYBasicProgrammer::progLoop()
{
    Q_D(TYBasicProgrammer);
    if (!d->port) {
        d->port = std::make_unique<SYSPort>(d->portName, StationRetries);
        d->port->setControlLines(d->lines);
    }

    Step step = d->runState(this);
    // Signals go out only on a change of state.
    if (step.next != d->state) {
        d->announce(this, step.next);
        d->state = step.next;
    } else if (step.delayMs == 0 && step.next != Programming) {
        step.delayMs = PollMs;
    }

    if (d->keepRunning) {
        QTimer::singleShot(step.delayMs, this, &TYBasicProgrammer::progLoop);
        return;
    }
    // Teardown happens only here, after the pass that finds keepRunning cleared, so the next start
    // builds a new port.
    d->port->close();
    d->port.reset();
    d->running = false;
}
