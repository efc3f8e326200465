#ifndef MESSAGECOLLECTOR_H
#define MESSAGECOLLECTOR_H

#include <QStringList>
#include <QtGlobal>

// Collects what the code writes to the message log while it exists.
class MessageCollector
{
public:
    MessageCollector();
    ~MessageCollector();

    QStringList warnings() const { return m_warnings; }
    QStringList all() const { return m_all; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text);

    QStringList m_warnings;
    QStringList m_all;
    QtMessageHandler m_previous;
    static MessageCollector *s_current;
};

#endif // MESSAGECOLLECTOR_H
