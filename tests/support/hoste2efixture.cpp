#include "hoste2efixture.h"

#include "formcheck.h"
#include "hostsettings.h"
#include "pluginmanager.h"
#include "rotavis.h"

#include <dknetmwdriver.h>

#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include <functional>
#include <memory>

namespace {
constexpr int LogonDialogWaitMs = 10000;
// The first show of the process asks the link server and opens the log-on dialog once.
bool firstShowSeen = false;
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
    setSettingValue(QStringLiteral("linkServer/baseAddress"),
                    QStringLiteral("http://127.0.0.1:%1/rotavis.php").arg(m_server.httpPort()));
    setSettingValue(QStringLiteral("onlineService/hostName"),
                    QStringLiteral("localhost:%1").arg(m_server.httpsPort()));
    setSettingValue(QLatin1String(DKNetMWDriver::pinnedDigestsKey),
                    QString::fromLatin1(certificate.sha256().toHex()));
    return true;
}

bool HostE2eFixture::showWindow()
{
    closeWindow();
    m_window = new Rotavis;
    if (firstShowSeen) {
        m_window->show();
        return true;
    }
    firstShowSeen = true;
    // The log-on dialog may put a message of the service on top of itself: close each modal
    // widget until the dialog itself has gone.
    auto logOnClosed = std::make_shared<bool>(false);
    auto closeNext = std::make_shared<std::function<void(QWidget *)>>();
    *closeNext = [logOnClosed, closeNext](QWidget *modal) {
        if (modal->inherits("LogonDialog"))
            *logOnClosed = true;
        else
            whenModalShown(*closeNext);
        modal->close();
    };
    whenModalShown(*closeNext);
    m_window->show();
    const bool closed = QTest::qWaitFor([logOnClosed] { return *logOnClosed; }, LogonDialogWaitMs);
    *closeNext = nullptr; // ends the cycle of shared pointers
    return closed;
}

void HostE2eFixture::closeWindow()
{
    delete m_window;
}

PluginManager *HostE2eFixture::pluginManager() const
{
    return m_window ? m_window->findChild<PluginManager *>() : nullptr;
}

QAbstractItemModel *HostE2eFixture::devices() const
{
    PluginManager *manager = pluginManager();
    return manager ? manager->deviceView() : nullptr;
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
    return label && label->isVisible() ? label->text() : QString();
}
