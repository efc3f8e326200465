// A reply of the online service to each command whose reply the client reads. The local
// service on loopback answers that command with the input, and the client takes it as it
// takes the real service's replies.

#include "fuzzformats.h"
#include "fuzzsupport.h"

#include <dknetmwdriver.h>
#include <localservice.h>

#include <QCoreApplication>
#include <QStandardPaths>

using namespace FuzzFormat;
using namespace NetSimSample;

namespace {

const char *const CommandNames[ServiceCommandCount]
        = {"open", "authenticate", "getDataList", "changePassword", "signOff"};

// One application, one local service and one driver opened on it for the whole run.
class Session
{
public:
    Session()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("quenlor"));
        QCoreApplication::setApplicationName(QStringLiteral("RotavisFuzz"));
        if (!m_service.start())
            fuzzFailure("the local service does not start");
        // Made after the service pinned its certificate: the driver reads the pin once.
        m_driver.reset(new DKNetMWDriver);
        reopen();
    }

    void answer(ServiceCommand command, const QByteArray &body)
    {
        NetSimServer &server = m_service.server();
        server.setReply(QLatin1String(CommandNames[command]),
                        NetSimResponse::raw(body, "application/json"));
        run(command);
        server.clearReplies();
        server.clearRequests();
        // A reply that closed the connection must not leave the next runs with nothing to do.
        if (!m_driver->isOpen())
            reopen();
    }

private:
    void reopen()
    {
        m_service.server().clearReplies();
        if (!m_service.openDriver(*m_driver))
            fuzzFailure("the driver does not open on the local service");
    }

    void run(ServiceCommand command)
    {
        DKNetMWDriver &driver = *m_driver;
        switch (command) {
        case OpenCommand:
            driver.open(QLatin1String(LocalService::HostName), m_service.port(), QString());
            break;
        case AuthenticateCommand:
            driver.authenticate(QLatin1String(Login), QLatin1String(Password));
            break;
        case DataListCommand:
            driver.getDataList(dkn::AllData, dkn::TyrlinPlus, QLatin1String(DeviceUid),
                               dkn::AllContent);
            break;
        case ChangePasswordCommand:
            driver.changePassword(QLatin1String(Password), QLatin1String(Password));
            break;
        case SignOffCommand:
            driver.signOff();
            break;
        case ServiceCommandCount:
            break;
        }
    }

    int m_argc = 1;
    char m_name[5] = "fuzz";
    char *m_argv[2] = {m_name, nullptr};
    QCoreApplication m_application{m_argc, m_argv};
    LocalService m_service;
    QScopedPointer<DKNetMWDriver> m_driver;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // Kept for the whole process, which ends without tearing the network down.
    static Session *const session = new Session;
    session->answer(ServiceCommand(data[0] % ServiceCommandCount),
                    QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    return 0;
}
