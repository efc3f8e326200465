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
        log() = Log();
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }

    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList lines() const { return log().lines; }
    QStringList warnings() const { return log().warnings; }
    // The warnings, one a line, for a failure message that names them.
    QByteArray warningText() const { return log().warnings.join(QLatin1Char('\n')).toLocal8Bit(); }

private:
    struct Log
    {
        QStringList lines;
        QStringList warnings;
    };

    static Log &log()
    {
        static Log captured;
        return captured;
    }

    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        log().lines.append(message);
        if (type == QtWarningMsg)
            log().warnings.append(message);
    }

    QtMessageHandler m_previous;
};

#endif // MESSAGECAPTURE_H
