/*
 * Defines the link category: info messages and above show by default.
 */
#include "plexologging.h"

Q_LOGGING_CATEGORY(lcPlexoLink, "rotavis.devicelink", QtInfoMsg)
