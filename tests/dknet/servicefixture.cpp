/*
 * Supplies the widget tests with a running local service and an opened default connection.
 * ServiceFixture starts the service, wipes the client's settings and cache folder, and opens the
 * default connection on it. It also filters the requests the server recorded by command.
 * RecordingPrompts stands in for menus and message boxes by recording what it is asked and picking
 * a named entry. ServiceWidgetTest calls start() once per test class and reset() before each test
 * function.
 */
#include "servicefixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

bool ServiceFixture::start()
{
    // Each test program keeps its own settings and data, by its own name.
    QCoreApplication::setOrganizationName(QStringLiteral("quenlor"));
    // Test mode is on before reset() runs, so the dataLocation() that reset() deletes is the test
    // location.
    QStandardPaths::setTestModeEnabled(true);
    // reset() runs only if the service started; start() fails when either step fails.
    return m_service.start() && reset();
}

bool ServiceFixture::reset()
{
    // The connection's settings; the pinned digest stays.
    QSettings().remove(QLatin1String("dkNetClient/")
                       + QLatin1String(DKNetClient::defaultConnection));
    // Deletes the whole app data folder, the content caches included, so each test sees an empty
    // cache.
    QDir(dataLocation()).removeRecursively();

    m_service.reset();
    DKNetClient connection
            = DKNetClient::addClient(QStringLiteral("DKNMWDriver"), DKNetClient::defaultConnection);
    connection.setHostName(m_service.hostName());
    connection.setPort(m_service.port());
    const bool opened = connection.open();
    // Cleared after open(), so requests() never includes what opening the connection sent; it is
    // cleared even when open() fails, and the result of open() is what is returned.
    server().clearRequests();
    return opened;
}

DKNetClient ServiceFixture::client()
{
    return DKNetClient::client(DKNetClient::defaultConnection);
}

bool ServiceFixture::logOn()
{
    return client().authenticate(QLatin1String(NetSimSample::Login),
                                 QLatin1String(NetSimSample::Password));
}

QString ServiceFixture::hostWithPort()
{
    return m_service.hostName();
}

// Keeps the server's recording order; an unknown command gives an empty list.
QList<NetSimRequest> ServiceFixture::requests(const QString &command)
{
    QList<NetSimRequest> matching;
    const QList<NetSimRequest> all = server().requests();
    for (const NetSimRequest &request : all) {
        if (request.command == command)
            matching << request;
    }
    return matching;
}

QString ServiceFixture::dataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Rebuilds entries and bold for every menu, so they describe only the last one. Separators are
// never chosen. Returns null when no entry text equals choice; when several do, the last one wins.
QAction *RecordingPrompts::execMenu(QMenu *menu, const QPoint &)
{
    ++menus;
    entries.clear();
    bold.clear();
    QAction *chosen = nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        entries << action->text();
        if (action->font().bold())
            bold << action->text();
        if (action->text() == choice)
            chosen = action;
    }
    return chosen;
}

void RecordingPrompts::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                               const QString &text)
{
    // Nothing is shown; a box without a parent is recorded with an invalid QSize.
    messages << Message{icon, title, text, parent ? parent->size() : QSize()};
}

void ServiceWidgetTest::initTestCase()
{
    // On failure the service's own error text becomes the test message.
    QVERIFY2(m_fixture.start(), qPrintable(m_fixture.errorString()));
}

void ServiceWidgetTest::init()
{
    QVERIFY(m_fixture.reset());
}
