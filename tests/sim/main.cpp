/*
 * Runs one simulated unit or Plexo adapter from the command line until a signal ends it. main
 * parses the arguments and rejects anything other than exactly one kind or a non-positive baud
 * rate. It installs the signal bridge, then picks SimulatedPlexo when the kind matches its name
 * and SimulatedUnit for any other kind. run starts that object, prints its port path and enters
 * the Qt event loop. The event loop ends when a signal byte reaches the notifier.
 */
#include "simprofileloader.h"
#include "simulatedplexo.h"
#include "simulatedunit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMap>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Ends the event loop on SIGINT, SIGTERM and SIGHUP, so that the unit takes
// its link away on the way out.
class QuitOnSignal
{
public:
    QuitOnSignal()
    {
        // The handler below may only do async-signal-safe work, so it writes a byte to one end of
        // this pair. The notifier on the other end quits the event loop from ordinary code. If
        // socketpair fails, no handler is installed and the signals keep their default action.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_fds) != 0)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(s_fds[1], QSocketNotifier::Read);
        // qApp must already exist here, which is why main creates this object after the
        // QCoreApplication.
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, qApp,
                         &QCoreApplication::quit);
        struct sigaction action = {};
        action.sa_handler = &QuitOnSignal::handle;
        sigemptyset(&action.sa_mask);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaction(signal, &action, nullptr);
    }

private:
    // Its only job is a single write(), which is safe inside a signal handler; a failed write
    // cannot be reported from here, so the result is dropped.
    static void handle(int)
    {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(s_fds[0], &byte, 1);
    }

    // Static because a plain signal handler gets no object; written by the handler on index 0 and
    // watched by the notifier on index 1.
    static int s_fds[2];
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Stays -1 when socketpair fails, and the handler is never installed in that case.
int QuitOnSignal::s_fds[2] = {-1, -1};

int fail(const QString &message)
{
    std::fprintf(stderr, "rvsim: %s\n", qPrintable(message));
    return 1;
}

// Starts the unit and answers until the event loop ends.
template<class Unit>
int run(Unit &unit, int baudRate, const QString &linkFolder, const QString &name)
{
    unit.setBaudRate(baudRate);
    if (!unit.start(linkFolder, name))
        return fail(unit.errorString());
    // Flushed before the loop blocks, so a process reading stdout learns the port at once.
    std::printf("%s\n", qPrintable(unit.portPath()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// One kind a line, with what it simulates, the Plexo adapter among the units.
QString kindList()
{
    // A QMap keeps the kinds sorted, so the help text lists them alphabetically.
    QMap<QString, QString> descriptions;
    for (const QString &kind : SimProfileLoader::kinds())
        descriptions.insert(kind, SimProfileLoader::load(kind).description);
    descriptions.insert(SimulatedPlexo::kind(), SimPlexoProfile::load().description);
    // The widest kind sets the column; a negative field width pads on the right. With kinds "ab"
    // and "abcd", width is 4 and "ab" becomes "ab  ".
    int width = 0;
    for (const QString &kind : descriptions.keys())
        width = qMax(width, kind.size());
    QStringList lines;
    for (auto it = descriptions.cbegin(); it != descriptions.cend(); ++it)
        lines << QStringLiteral("  %1  %2").arg(it.key(), -width).arg(it.value());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rvsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
            QStringLiteral("Simulates a unit on a pseudo-terminal: prints the port to open, then "
                           "answers on it until stopped.\n\nKinds:\n")
            + kindList());
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("kind"), QStringLiteral("The device kind."));
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Link the port into <folder> as cu.<name>."),
                                  QStringLiteral("folder"));
    const QCommandLineOption name(QStringLiteral("name"),
                                  QStringLiteral("The port name after \"cu.\" (rvsim-<kind>)."),
                                  QStringLiteral("name"));
    const QCommandLineOption baud(QStringLiteral("baud"),
                                  QStringLiteral("Send echo and replies at <rate> baud, 10 bits "
                                                 "per byte (default: as fast as possible)."),
                                  QStringLiteral("rate"));
    parser.addOptions({link, name, baud});
    parser.process(app);

    if (parser.positionalArguments().size() != 1)
        return fail(QStringLiteral("give one device kind (see --help)"));
    // 0 stands for no pacing, which is the default when --baud is absent.
    int baudRate = 0;
    if (parser.isSet(baud)) {
        bool ok = false;
        baudRate = parser.value(baud).toInt(&ok);
        if (!ok || baudRate <= 0)
            return fail(QStringLiteral("--baud needs a positive number"));
    }

    QuitOnSignal quitOnSignal;
    const QString kind = parser.positionalArguments().constFirst();
    if (kind == SimulatedPlexo::kind()) {
        SimulatedPlexo adapter;
        return run(adapter, baudRate, parser.value(link), parser.value(name));
    }
    SimulatedUnit unit(kind);
    return run(unit, baudRate, parser.value(link), parser.value(name));
}
