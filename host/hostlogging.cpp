#include "hostlogging.h"

// Messages of info level and above are enabled by default; debug is off.
Q_LOGGING_CATEGORY(lcHost, "rotavis.host", QtInfoMsg)
