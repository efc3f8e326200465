#ifndef PROBESESSION_H
#define PROBESESSION_H

#include <serialportlist.h>
#include <sysport.h>

#include <memory>

class ProbeSessionPrivate;

// How a scan reaches a unit: the attempts per transaction (a scan makes one) and the wait for an
// answer.
struct ProbeTiming
{
    unsigned int retries = 0;
    // The port's own time-out when negative.
    int timeoutMs = -1;
};

// One port opened for a scan's probes and closed again when the session ends, whatever the
// probes found. Command sets made by probe() share the session's open connection.
//
//   const ProbeSession session(port, ProbeTiming());
//   QString uniqueIdentifier;
//   const bool found = session.probe<TYCommandV2>("FBL 4.0", [&](TYCommandV2 &command) {
//       return command.getSerial(uniqueIdentifier);
//   });
class ProbeSession
{
public:
    ProbeSession(const SerialPortRecord &port, const ProbeTiming &timing);
    ~ProbeSession();
    ProbeSession(const ProbeSession &) = delete;
    ProbeSession &operator=(const ProbeSession &) = delete;

    bool isOpen() const;
    const SerialPortRecord &record() const;
    const SYSPort &port() const;

    // Hands the probe a command set on the open port and logs what it answered, with the
    // reason of a failed transaction. False without calling the probe when the port did not
    // open.
    template<class CommandSet, class Probe>
    bool probe(const char *name, Probe &&probe) const
    {
        if (!isOpen())
            return false;
        // Made from the open handle and left without setters: a setter would give the command
        // set a connection of its own, closed.
        CommandSet command(port());
        const bool accepted = probe(command);
        logOutcome(name, command, accepted);
        return accepted;
    }

private:
    void logOutcome(const char *name, const SYSPort &command, bool accepted) const;

    std::unique_ptr<ProbeSessionPrivate> d;
};

#endif // PROBESESSION_H
