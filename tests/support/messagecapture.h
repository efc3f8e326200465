#ifndef MESSAGECAPTURE_H
#define MESSAGECAPTURE_H

#include <QStringList>
#include <QtGlobal>

// Collects the messages that the code under test logs while an object of this
// class exists, instead of printing them. One at a time per process.
class MessageCapture
{
public:
    MessageCapture()
        : m_previous(qInstallMessageHandler(&MessageCapture::handle))
    {
        messages().clear();
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }

    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList lines() const { return messages(); }

private:
    static QStringList &messages()
    {
        static QStringList captured;
        return captured;
    }

    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        messages().append(message);
    }

    QtMessageHandler m_previous;
};

#endif // MESSAGECAPTURE_H
