#ifndef DKNETERROR_H
#define DKNETERROR_H

#include "dknetclient_global.h"

#include <QString>

// The outcome an online-service operation leaves behind.
class DKNETCLIENT_EXPORT DKNetError
{
public:
    enum ErrorType { NoError = 0, ConnectionError = 1, RequestError = -1 };

    DKNetError(const QString &message = QString(), const QString &detail = QString(),
               ErrorType type = NoError, int number = 0);

    QString message() const { return m_message; }
    QString detail() const { return m_detail; }
    ErrorType type() const { return m_type; }
    int number() const { return m_number; }

    // Message and detail joined by " - ", also when either is empty.
    QString text() const;
    bool isValid() const { return m_type != NoError; }

private:
    QString m_message;
    QString m_detail;
    ErrorType m_type;
    int m_number;
};

#endif // DKNETERROR_H
