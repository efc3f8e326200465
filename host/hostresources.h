#ifndef HOSTRESOURCES_H
#define HOSTRESOURCES_H

#include <QStringList>

// The host's embedded resources live in a static library: the program and
// every test call this once after creating the application object.
void initHostResources();

// Before the application object exists: one point of text is one pixel
// (72 dpi) unless the user set QT_FONT_DPI, as the forms were laid out.
void useLayoutFontDpi();

// Registers the embedded font files and makes the families the forms name
// resolve to them. Files that do not register are skipped.
void registerEmbeddedFonts();

// The host's translation-file prefixes: the toolkit's texts, the host, the
// widget library and the online-service client, in this order.
QStringList hostTranslatorFilePrefixes();

#endif // HOSTRESOURCES_H
