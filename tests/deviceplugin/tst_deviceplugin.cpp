#include "testpaths.h"

#include <QLibrary>
#include <QPluginLoader>
#include <QTranslator>
#include <QtTest>

// Checks what rotavis_add_device_plugin makes of a plug-in: it loads with its
// libraries found through its own RPATH (this program does not link them),
// keeps its symbols hidden and carries its compiled translations.
class tst_DevicePlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reachesProjectLibraries();
    void hidesItsSymbols();
    void carriesTranslations();

private:
    QPluginLoader loader{buildPath(QStringLiteral(PROBE_DRIVER))};
    QObject *driver = nullptr;
};

void tst_DevicePlugin::initTestCase()
{
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    driver = loader.instance();
    QVERIFY(driver);
}

void tst_DevicePlugin::reachesProjectLibraries()
{
    // CRC-16 with polynomial 0x1021, start 0, of the usual check string.
    quint16 checksum = 0;
    QVERIFY(QMetaObject::invokeMethod(driver, "checksum", Q_RETURN_ARG(quint16, checksum),
                                      Q_ARG(QByteArray, QByteArrayLiteral("123456789"))));
    QCOMPARE(checksum, quint16(0x31C3));
}

void tst_DevicePlugin::hidesItsSymbols()
{
    QLibrary library(loader.fileName());
    QVERIFY(library.load());
    QVERIFY(library.resolve("qt_plugin_instance"));
    QVERIFY(!library.resolve("probeDriverInternal"));
}

void tst_DevicePlugin::carriesTranslations()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/probedriver/translations/probedriver_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QString name;
    QVERIFY(QMetaObject::invokeMethod(driver, "deviceName", Q_RETURN_ARG(QString, name)));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(name, QStringLiteral("Kreiseleinheit"));
}

QTEST_GUILESS_MAIN(tst_DevicePlugin)
#include "tst_deviceplugin.moc"
