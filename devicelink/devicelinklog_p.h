#ifndef DEVICELINKLOG_P_H
#define DEVICELINKLOG_P_H

#include <QLoggingCategory>

// The device link's messages; debug level, off unless the rules switch it on.
Q_DECLARE_LOGGING_CATEGORY(lcDeviceLink)

#endif // DEVICELINKLOG_P_H
