#ifndef ROTAVISLOGGING_H
#define ROTAVISLOGGING_H

#include "rotaviscontract_global.h"

#include <QLoggingCategory>

// "rotavis.scan": what the drivers' scans try and find.
ROTAVISCONTRACT_EXPORT const QLoggingCategory &rotavisScan();
// "rotavis.device": devices, drivers and their settings stores.
ROTAVISCONTRACT_EXPORT const QLoggingCategory &rotavisDevice();

#endif // ROTAVISLOGGING_H
