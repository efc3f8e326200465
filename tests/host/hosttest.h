#ifndef HOSTTEST_H
#define HOSTTEST_H

#include "hostresources.h"
#include "testhome.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

// The host's identity and resources in a process of its own: settings in a
// fresh test location, one point of text one pixel, the embedded fonts.
#define HOST_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        useOwnHomeFolder(); \
        QStandardPaths::setTestModeEnabled(true); \
        useLayoutFontDpi(); \
        QCoreApplication::setOrganizationName(QStringLiteral("quenlor")); \
        QCoreApplication::setApplicationName(QStringLiteral("Rotavis")); \
        QApplication app(argc, argv); \
        initHostResources(); \
        registerEmbeddedFonts(); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }

#endif // HOSTTEST_H
