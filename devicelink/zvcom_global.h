/*
 * Exports the library's symbols when building it and imports them otherwise.
 */
#ifndef ZVCOM_GLOBAL_H
#define ZVCOM_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(ZVCOM_LIBRARY)
#define ZVCOM_EXPORT Q_DECL_EXPORT
#else
#define ZVCOM_EXPORT Q_DECL_IMPORT
#endif

#endif // ZVCOM_GLOBAL_H
