// Runs the client's test classes in turn inside one application object.
#include "testhome.h"
#include "tst_dknet.h"

#include <QApplication>
#include <QStandardPaths>
#include <QtTest>

int main(int argc, char *argv[])
{
    useOwnHomeFolder();
    // Test mode makes QStandardPaths return test locations instead of the user's own, and it is
    // set before any test class asks for a path.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("quenlor"));
    QApplication::setApplicationName(QStringLiteral("RotavisClientTest"));

    int failures = 0;
    const QList<QObject *> tests
            = {newRecordsTest(), newCacheTest(), newRegistryTest(), newServiceTest()};
    for (QObject *test : tests) {
        // QTest::qExec returns the number of failed test functions, so the exit code is the
        // failure total over all four classes and is 0 only when each class passes.
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures;
}
