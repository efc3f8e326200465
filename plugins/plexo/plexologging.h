#ifndef PLEXOLOGGING_H
#define PLEXOLOGGING_H

#include <QLoggingCategory>

// The plug-in's messages go to the areas' categories; debug level is off unless the rules
// switch it on.
Q_DECLARE_LOGGING_CATEGORY(lcPlexoLink)

#endif // PLEXOLOGGING_H
