#ifndef SERVICEFIXTURE_H
#define SERVICEFIXTURE_H

#include "dknetclient.h"
#include "dknetprompts.h"
#include "localservice.h"
#include "widgettestcase.h"

#include <QList>
#include <QSize>
#include <QStringList>

// The local service with the default connection opened on it, for the tests
// of the client's widgets and dialogs. Settings and data go to the test
// locations, which start empty.
class ServiceFixture
{
public:
    bool start();
    QString errorString() const { return m_service.errorString(); }

    LocalService &service() { return m_service; }
    NetSimServer &server() { return m_service.server(); }

    // A fresh service and a fresh default connection opened on it, no user
    // logged on; the client's settings and the content caches are emptied.
    bool reset();
    static DKNetClient client();
    bool logOn();
    // The host name under which the connection dialog reaches the service.
    QString hostWithPort();
    // Requests of one command since the last reset or clearRequests().
    QList<NetSimRequest> requests(const QString &command);

    static QString dataLocation();

private:
    LocalService m_service;
};

// Prompts that answer without a modal loop: they record what the widget
// asks and pick the menu entry the test names.
class RecordingPrompts : public DKNetPrompts
{
public:
    struct Message
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        // The size of the box's parent while the box is open.
        QSize parentSize;
    };

    QAction *execMenu(QMenu *menu, const QPoint &globalPos) override;
    void message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                 const QString &text) override;

    // The entry to pick from the next menu; none closes it without a choice.
    QString choice;
    int menus = 0;
    // The last menu: its entries ("-" for a separator) and the bold ones.
    QStringList entries;
    QStringList bold;
    QList<Message> messages;
};

// Base of the tests of the client's widgets and dialogs: the fixture is
// started once and reset before every test function.
class ServiceWidgetTest : public WidgetTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

protected:
    ServiceFixture m_fixture;
};

#endif // SERVICEFIXTURE_H
