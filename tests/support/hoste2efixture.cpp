/*
 * Builds the end-to-end host around a temporary folder and a local server pair. start() makes a
 * certificate in the folder, has the process trust it, starts the servers and writes the host
 * settings that point at them and pin the certificate's digest; startOffline() points the same
 * settings at refused ports instead. showWindow() replaces any window with a new Rotavis and, on
 * the process's first show only, closes modal widgets until the log-on dialog has closed. The
 * accessors find the plug-in manager, device list, page area and device label among the window's
 * children, giving null or empty while no window exists.
 */
#include "hoste2efixture.h"

#include "formcheck.h"
#include "hostsettings.h"
#include "pluginmanager.h"
#include "rotavis.h"

#include <dknetmwdriver.h>

#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QTcpServer>
#include <QTest>

#include <functional>
#include <memory>

namespace {
// How long the first show may take to bring and close the log-on dialog.
constexpr int LogonDialogWaitMs = 10000;
const QString LogonDialogClass = QStringLiteral("LogonDialog");
// The first show of the process asks the link server and opens the log-on dialog once.
bool firstShowSeen = false;

// The link server is reached by plain HTTP on the loopback address; the online service gets only a
// host name with its port.
void pointAtServices(quint16 linkServerPort, const QString &onlineServiceHostName)
{
    setSettingValue(QStringLiteral("linkServer/baseAddress"),
                    QStringLiteral("http://127.0.0.1:%1/rotavis.php").arg(linkServerPort));
    setSettingValue(QStringLiteral("onlineService/hostName"), onlineServiceHostName);
}

// A port of this computer where nothing listens.
quint16 refusedPort()
{
    // The server closes when it goes out of scope, so the port the system chose has nothing
    // listening by the time it is used.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}
} // namespace

HostE2eFixture::HostE2eFixture() = default;

HostE2eFixture::~HostE2eFixture()
{
    closeWindow();
}

bool HostE2eFixture::start()
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const NetSimCertificate certificate = NetSimCertificate::generate(m_folder.path());
    if (certificate.isNull()) {
        m_error = certificate.errorString();
        return false;
    }
    certificate.trustInThisProcess();
    if (!m_server.start(certificate)) {
        m_error = m_server.errorString();
        return false;
    }
    pointAtServices(m_server.httpPort(), QStringLiteral("localhost:%1").arg(m_server.httpsPort()));
    // The client pins the certificate by the hex digits of its SHA-256 digest.
    setSettingValue(QLatin1String(DKNetMWDriver::pinnedDigestsKey),
                    QString::fromLatin1(certificate.sha256().toHex()));
    return true;
}

void HostE2eFixture::startOffline()
{
    // Each call asks for its own port, so the two services may be sent to different refused ports.
    pointAtServices(refusedPort(), QStringLiteral("127.0.0.1:%1").arg(refusedPort()));
}

bool HostE2eFixture::showWindow()
{
    closeWindow();
    m_window = new Rotavis;
    // Later shows in the same process bring no log-on dialog, so nothing is waited for.
    if (firstShowSeen) {
        m_window->show();
        return true;
    }
    firstShowSeen = true;
    // The log-on dialog may put a message of the service on top of itself: close each modal
    // widget until the dialog itself has gone.
    auto closed = std::make_shared<QStringList>();
    auto closeNext = std::make_shared<std::function<void(QWidget *)>>();
    *closeNext = [closed, closeNext](QWidget *modal) {
        closed->append(QString::fromLatin1(modal->metaObject()->className()));
        if (closed->constLast() != LogonDialogClass)
            whenModalShown(*closeNext);
        modal->close();
    };
    whenModalShown(*closeNext);
    m_window->show();
    // False when the log-on dialog's class is not among the closed ones within LogonDialogWaitMs.
    const bool logOnClosed = QTest::qWaitFor(
            [closed] { return closed->contains(LogonDialogClass); }, LogonDialogWaitMs);
    *closeNext = nullptr; // ends the cycle of shared pointers
    m_firstShowDialogs = *closed;
    return logOnClosed;
}

void HostE2eFixture::closeWindow()
{
    // m_window is a QPointer, so a window already deleted elsewhere leaves it null and this
    // deletes nothing.
    delete m_window;
}

PluginManager *HostE2eFixture::pluginManager() const
{
    return m_window ? m_window->findChild<PluginManager *>() : nullptr;
}

RotavisDriver *HostE2eFixture::driver(int index) const
{
    PluginManager *manager = pluginManager();
    // value() gives null for an index with no driver.
    return manager ? manager->drivers().value(index) : nullptr;
}

QAbstractItemModel *HostE2eFixture::devices() const
{
    auto *list
            = m_window ? m_window->findChild<QListView *>(QStringLiteral("lstDevices")) : nullptr;
    return list ? list->model() : nullptr;
}

RotavisDevice *HostE2eFixture::device(int row) const
{
    PluginManager *manager = pluginManager();
    return manager ? manager->devices().value(row) : nullptr;
}

QWidget *HostE2eFixture::shownPage() const
{
    auto *area = m_window ? m_window->findChild<QScrollArea *>(QStringLiteral("m_scrollArea"))
                          : nullptr;
    return area ? area->widget() : nullptr;
}

QString HostE2eFixture::deviceLabel() const
{
    auto *label
            = m_window ? m_window->findChild<QLabel *>(QStringLiteral("lblDeviceName")) : nullptr;
    // A hidden label counts as no label and gives an empty text.
    return label && label->isVisible() ? label->text() : QString();
}
