/*
 * Declares the host's logging category lcHost for use in other files.
 */
#ifndef HOSTLOGGING_H
#define HOSTLOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcHost)

#endif // HOSTLOGGING_H
