#include "rotavislogging.h"

// Debug output stays off unless a logging rule switches it on.
Q_LOGGING_CATEGORY(rotavisScan, "rotavis.scan", QtInfoMsg)
Q_LOGGING_CATEGORY(rotavisDevice, "rotavis.device", QtInfoMsg)
