#include "plexologging.h"

Q_LOGGING_CATEGORY(lcPlexoLink, "rotavis.devicelink", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlexoScan, "rotavis.scan", QtInfoMsg)
