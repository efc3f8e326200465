/*
 * Gives each test run its own home folder and test-mode standard paths.
 */
#include "widgettestcase.h"

#include "testhome.h"

#include <QStandardPaths>

void WidgetTestCase::initMain()
{
    useOwnHomeFolder();
    QStandardPaths::setTestModeEnabled(true);
}
