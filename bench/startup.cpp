// Time from process start to the main window shown, for Rotavis (network
// refused, the build's plug-ins present) against a bare Qt program that shows
// one empty main window; then Rotavis's resident memory once it is idle.
//   build/bench/startup
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {
// Each program starts this often, the two in turn, so that a passing load on
// the machine slows both of a pair alike; the ratio is the median of the
// pairs' ratios.
constexpr int Runs = 15;
constexpr int IdleMilliseconds = 3000;

QProcessEnvironment environment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QLatin1String("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QLatin1String("/data"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("rotavis.host.debug=true"));
    return env;
}

// Points the link server and the online service at a loopback port nobody listens on.
void refuseNetwork(const QString &home)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const QString unreachable = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
    server.close();
    QSettings settings(home + QLatin1String("/config/quenlor/Rotavis.conf"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("linkServer/baseAddress"),
                      QLatin1String("http://") + unreachable + QLatin1String("/rotavis.php"));
    settings.setValue(QStringLiteral("onlineService/hostName"), unreachable);
}

// Milliseconds until the program reports its window shown; the process is left running.
qint64 timeToShown(QProcess &process, const QString &program, const QString &home)
{
    process.setProcessEnvironment(environment(home));
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    QByteArray output;
    while (!output.contains("Main window shown")) {
        if (!process.waitForReadyRead(30000))
            return -1;
        output += process.readAll();
    }
    return timer.elapsed();
}

void stop(QProcess &process)
{
    process.kill();
    process.waitForFinished();
}

template<typename T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

qint64 timeOnce(const QString &program, const QString &home)
{
    QProcess process;
    const qint64 elapsed = timeToShown(process, program, home);
    stop(process);
    return elapsed;
}

double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    const QString rotavis = bin + QLatin1String("/../bin/Rotavis");
    const QString reference = bin + QLatin1String("/emptywindow");

    QTemporaryDir home;
    refuseNetwork(home.path());

    // One start of each first, unmeasured: the libraries come into the page cache.
    timeOnce(reference, home.path());
    timeOnce(rotavis, home.path());
    QList<qint64> bareTimes, programTimes;
    QList<double> ratios;
    for (int run = 0; run < Runs; ++run) {
        const qint64 bareTime = timeOnce(reference, home.path());
        const qint64 programTime = timeOnce(rotavis, home.path());
        if (bareTime <= 0 || programTime < 0) {
            std::fprintf(stderr, "startup: a program did not show its window\n");
            return 1;
        }
        bareTimes << bareTime;
        programTimes << programTime;
        ratios << double(programTime) / double(bareTime);
    }
    const qint64 bare = median(bareTimes);
    const qint64 program = median(programTimes);

    QProcess idle;
    if (timeToShown(idle, rotavis, home.path()) < 0) {
        std::fprintf(stderr, "startup: Rotavis did not show its window\n");
        return 1;
    }
    QThread::msleep(IdleMilliseconds);
    const double memory = residentMegabytes(idle.processId());
    stop(idle);

    std::printf("Rotavis main window shown after %lld ms (median of %d)\n", program, Runs);
    std::printf("empty QMainWindow shown after %lld ms (median of %d)\n", bare, Runs);
    std::printf("Rotavis resident memory once idle: %.1f MB (target <= 100 MB)\n", memory);
    std::printf("target ratio <= 3.00\n");
    std::printf("ratio=%.2f\n", median(ratios));
    return 0;
}
