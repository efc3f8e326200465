/*
 * Captures Qt log messages while one collector exists: the constructor points the static handler
 * at it through s_current, and the destructor restores the handler it replaced.
 */
#include "messagecollector.h"

MessageCollector *MessageCollector::s_current = nullptr;

MessageCollector::MessageCollector()
{
    s_current = this;
    m_previous = qInstallMessageHandler(&MessageCollector::handle);
}

MessageCollector::~MessageCollector()
{
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
}

void MessageCollector::handle(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (!s_current)
        return;
    s_current->m_all << text;
    // Every message goes to all(); only QtWarningMsg messages also go to warnings().
    if (type == QtWarningMsg)
        s_current->m_warnings << text;
}
