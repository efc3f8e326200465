/*
 * Sets HOME to a temporary folder kept until exit; if none can be made, the program stops.
 */
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

void useOwnHomeFolder()
{
    static QTemporaryDir home(QDir::tempPath() + QLatin1String("/rotavis-test-home-XXXXXX"));
    if (!home.isValid())
        qFatal("no home folder for the test: %s", qPrintable(home.errorString()));
    qputenv("HOME", QFile::encodeName(home.path()));
}
