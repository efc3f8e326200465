/*
 * Exports the core API while building the library and imports it elsewhere.
 */
#ifndef ZVCORE_GLOBAL_H
#define ZVCORE_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(ZVCORE_LIBRARY)
#define ZVCORE_EXPORT Q_DECL_EXPORT
#else
#define ZVCORE_EXPORT Q_DECL_IMPORT
#endif

#endif // ZVCORE_GLOBAL_H
