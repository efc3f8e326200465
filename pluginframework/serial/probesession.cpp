/*
 * Opens one serial port for a scan's probes. ProbeSessionPrivate builds the SYSPort with its
 * retries and time-out before the port opens. The constructor opens it once and keeps the result
 * in open, which gates every probe(); the destructor closes the port whatever the probes found.
 * logOutcome writes each probe's result to the scan category, telling a refusal after a clean
 * transaction from one caused by a transaction error.
 */
#include "probesession.h"
#include "probesession_p.h"

#include <rotavislogging.h>

namespace {

// The timing goes on before the port opens: on an open, shared handle a setter would detach.
SYSPort portWithTiming(const QString &systemLocation, const ProbeTiming &timing)
{
    SYSPort port(systemLocation, timing.retries);
    // A negative time-out keeps the port's own value.
    if (timing.timeoutMs >= 0)
        port.setTimeout(unsigned(timing.timeoutMs));
    return port;
}

} // namespace

ProbeSessionPrivate::ProbeSessionPrivate(const SerialPortRecord &record, const ProbeTiming &timing)
    : record(record)
    , port(portWithTiming(record.systemLocation, timing))
{ }

ProbeSession::ProbeSession(const SerialPortRecord &port, const ProbeTiming &timing)
    : d(std::make_unique<ProbeSessionPrivate>(port, timing))
{
    // A failed open is only logged at debug level; the session still exists, and each probe on it
    // returns false.
    d->open = d->port.open();
    if (!d->open)
        qCDebug(rotavisScan).noquote() << "Cannot open" << port.systemLocation + QLatin1Char(':')
                                       << SYSPort::errorText(d->port.lastError());
}

ProbeSession::~ProbeSession()
{
    d->port.close();
}

bool ProbeSession::isOpen() const
{
    return d->open;
}

const SerialPortRecord &ProbeSession::record() const
{
    return d->record;
}

const SYSPort &ProbeSession::port() const
{
    return d->port;
}

void ProbeSession::logOutcome(const char *name, const SYSPort &command, bool accepted) const
{
    QString outcome = QStringLiteral("accepted");
    if (!accepted) {
        // A probe also refuses a unit that answered, but with versions it does not take.
        const SYSPort::TransactionError error = command.lastError();
        // For example, a unit that answered with versions the probe does not take leaves the error
        // at None and is logged as "refused"; a time-out adds its error text.
        outcome = error == SYSPort::TransactionError::None
                ? QStringLiteral("refused")
                : QStringLiteral("refused: ") + SYSPort::errorText(error);
    }
    qCDebug(rotavisScan).noquote()
            << "Probe" << name << "on" << d->record.systemLocation << outcome;
}
