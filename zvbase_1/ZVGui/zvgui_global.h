/*
 * ZVGUI_EXPORT exports symbols when building the library and imports them otherwise.
 */
#ifndef ZVGUI_GLOBAL_H
#define ZVGUI_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(ZVGUI_LIBRARY)
#define ZVGUI_EXPORT Q_DECL_EXPORT
#else
#define ZVGUI_EXPORT Q_DECL_IMPORT
#endif

#endif // ZVGUI_GLOBAL_H
