#ifndef TST_DKNET_H
#define TST_DKNET_H

#include <QObject>

// The client's test classes; main() runs them in turn.
QObject *newRecordsTest();
QObject *newCacheTest();
QObject *newRegistryTest();
QObject *newServiceTest();

#endif // TST_DKNET_H
