#ifndef SERIALTESTMAIN_H
#define SERIALTESTMAIN_H

#include "testhome.h"

#include <QApplication>
#include <QStandardPaths>
#include <QtTest>

// main() of the serial device tests: an own home folder, test locations, and
// text at one pixel per point as the forms were laid out.
#define SERIAL_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        useOwnHomeFolder(); \
        if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) \
            qputenv("QT_FONT_DPI", "72"); \
        QApplication app(argc, argv); \
        QStandardPaths::setTestModeEnabled(true); \
        TestObject test; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&test, argc, argv); \
    }

#endif // SERIALTESTMAIN_H
