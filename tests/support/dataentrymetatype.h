#ifndef DATAENTRYMETATYPE_H
#define DATAENTRYMETATYPE_H

#include <zvdataentry.h>

#include <QMetaType>

// Parameter records in signal spies and test rows, declared once for every test that uses them.
Q_DECLARE_METATYPE(ZVDataEntry)

#endif // DATAENTRYMETATYPE_H
