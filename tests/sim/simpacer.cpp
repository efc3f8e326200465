#include "simpacer.h"

#include <chrono>
#include <thread>

namespace {

constexpr qint64 NsPerMs = 1000000;
constexpr qint64 BitsPerByte = 10; // start, 8 data, stop
constexpr int RetryMs = 1;

} // namespace

SimPacer::SimPacer(Writer writer, int baudRate, QObject *parent)
    : QObject(parent)
    , m_writer(std::move(writer))
    , m_byteNs(baudRate > 0 ? BitsPerByte * 1000 * NsPerMs / baudRate : 0)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SimPacer::flush);
}

void SimPacer::send(const QByteArray &bytes, int delayMs)
{
    if (bytes.isEmpty())
        return;
    const qint64 due = m_clock.nsecsElapsed() + qint64(delayMs) * NsPerMs;
    int position = m_queue.size();
    while (position > (m_sent > 0 ? 1 : 0) && m_queue.at(position - 1).dueNs > due)
        --position;
    m_queue.insert(position, {due, bytes});
    flush();
}

void SimPacer::clear()
{
    m_timer.stop();
    m_queue.clear();
    m_sent = 0;
}

void SimPacer::flush()
{
    for (;;) {
        const qint64 now = m_clock.nsecsElapsed();
        bool lineFull = false;
        while (!m_queue.isEmpty() && m_queue.first().dueNs <= now) {
            const Item &head = m_queue.first();
            qint64 count = head.bytes.size() - m_sent;
            qint64 start = head.dueNs;
            if (m_byteNs > 0) {
                start = std::max(m_lineFreeNs, head.dueNs);
                if (start > now)
                    break;
                count = std::min(count, (now - start) / m_byteNs + 1);
            }
            const qint64 written = m_writer(head.bytes.mid(m_sent, int(count)));
            if (written < 0) {
                clear();
                return;
            }
            if (m_byteNs > 0)
                m_lineFreeNs = start + written * m_byteNs;
            m_sent += int(written);
            if (m_sent < head.bytes.size()) {
                lineFull = written < count;
                break;
            }
            m_queue.removeFirst();
            m_sent = 0;
        }
        if (m_queue.isEmpty())
            return;

        if (lineFull) {
            m_timer.start(RetryMs);
            return;
        }
        // The rest of the first piece goes out as the wire would carry it: what is due at
        // each millisecond tick, and the last part under a millisecond waited out here and
        // sent at once. Rounding that part up to the next tick would slow every short
        // exchange by up to a millisecond.
        const Item &head = m_queue.first();
        const qint64 start = m_byteNs > 0 ? std::max(m_lineFreeNs, head.dueNs) : head.dueNs;
        const qint64 lastByte = start + (head.bytes.size() - m_sent - 1) * m_byteNs;
        if (lastByte - now >= NsPerMs) {
            m_timer.start(start - now >= NsPerMs ? int((start - now) / NsPerMs) : 1);
            return;
        }
        const qint64 waitNs = lastByte - now;
        if (waitNs > 0)
            std::this_thread::sleep_for(std::chrono::nanoseconds(waitNs));
    }
}
