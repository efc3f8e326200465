#ifndef DKNETDATETIME_P_H
#define DKNETDATETIME_P_H

#include <QDateTime>
#include <QLatin1String>
#include <QString>

namespace DKNetDateTime {

// A record's date and time as the client's lists show it.
inline QString listText(const QDateTime &dateTime)
{
    return dateTime.toString(QLatin1String("dd.MM.yyyy hh:mm:ss"));
}

} // namespace DKNetDateTime

#endif // DKNETDATETIME_P_H
