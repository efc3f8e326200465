/*
 * Defines the device link's logging category, with info and above enabled by default.
 */
#include "devicelinklog_p.h"

Q_LOGGING_CATEGORY(lcDeviceLink, "rotavis.devicelink", QtInfoMsg)
