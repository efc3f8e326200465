/*
 * Builds an error value and joins its message and detail into one text for display.
 */
#include "dkneterror.h"

DKNetError::DKNetError(const QString &message, const QString &detail, ErrorType type, int number)
    : m_message(message)
    , m_detail(detail)
    , m_type(type)
    , m_number(number)
{ }

QString DKNetError::text() const
{
    return m_message + QLatin1String(" - ") + m_detail;
}
