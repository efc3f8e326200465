/*
 * Loads the Designer plugin library from the build tree, casts its root instance to a
 * custom-widget collection, and checks the plugin metadata, the interface casts and every widget
 * the collection exposes. initTestCase must run first: it loads the plugin and caches the
 * collection pointer and its widget list, which all later slots read. widgets_data holds one row
 * per expected widget in collection order, and widgets hands each row, plus an include path built
 * from its header column, to checkDesignerWidget. initializeTwice passes the whole cached list to
 * checkInitializeTwice.
 */
#include "designerwidgetcheck.h"
#include "testpaths.h"

#include <QPluginLoader>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

class tst_ZVGuiCollection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void metaData();
    void collectionCasts();
    void widgets_data();
    void widgets();
    void initializeTwice();

private:
    // The path is resolved when the test object is built, but nothing is loaded until initTestCase
    // calls load().
    QPluginLoader loader{buildPath(QStringLiteral(ZVGUI_DESIGNER_PLUGIN))};
    QDesignerCustomWidgetCollectionInterface *collection = nullptr;
    QList<QDesignerCustomWidgetInterface *> plugins;
};

void tst_ZVGuiCollection::initTestCase()
{
    // The restore-point list reads its folder when the designer creates it.
    QStandardPaths::setTestModeEnabled(true);
    // On failure the loader's error text becomes the failure message, so a missing or unloadable
    // library shows why.
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    // qobject_cast yields null when the root instance does not implement the collection interface,
    // and the next check then stops the test case.
    collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
    QVERIFY(collection);
    // Cached once; collectionCasts checks that a second call returns the same list.
    plugins = collection->customWidgets();
}

void tst_ZVGuiCollection::metaData()
{
    const QJsonObject metaData = loader.metaData();
    // The IID comes from the plugin's embedded metadata, read without instantiating anything.
    QCOMPARE(metaData.value("IID").toString(),
             QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
    QCOMPARE(metaData.value("className").toString(), QStringLiteral("ZVGuiCollection"));
}

void tst_ZVGuiCollection::collectionCasts()
{
    QObject *instance = loader.instance();
    // qt_metacast accepts both class names and interface IIDs, so all three strings must resolve
    // to a non-null pointer; the failing name is the message.
    for (const char *name : {"ZVGuiCollection", "QDesignerCustomWidgetCollectionInterface",
                             "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"})
        QVERIFY2(instance->qt_metacast(name), name);
    // The count must match the number of rows in widgets_data; adding a widget means updating
    // both.
    QCOMPARE(plugins.size(), 10);
    // QList equality compares the pointers element by element, so repeated calls must return the
    // same objects in the same order.
    QCOMPARE(collection->customWidgets(), plugins);
}

void tst_ZVGuiCollection::widgets_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("pluginClass");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("header");

    const QString zorvan = QStringLiteral("ZORVAN");
    QTest::newRow("ZVSwashplate") << 0 << "ZVSwashplatePlugin" << zorvan << true
                                  << "Swashplate Visualizer"
                                  << "zVSwashplate" << QSize(100, 100) << "zvswashplate";
    QTest::newRow("ZVMonitor") << 1 << "ZVMonitorPlugin" << zorvan << true << "Curve Visualizer"
                               << "zVMonitor" << QSize(100, 100) << "zvmonitor";
    QTest::newRow("RestorePointListWidget")
            << 2 << "RestorePointListWidgetPlugin" << zorvan << true << ""
            << "restorePointList" << QSize(100, 100) << "restorepointlistwidget";
    QTest::newRow("TYPMainPort") << 3 << "TYPMainPortPlugin" << zorvan << true << ""
                                 << "tYPMainPort" << QSize(220, 180) << "typmainport";
    QTest::newRow("TYPSidePort") << 4 << "TYPSidePortPlugin" << zorvan << true << ""
                                 << "tYPSidePort" << QSize(300, 180) << "typsideport";
    // The only row outside the shared group and the only one without an icon.
    QTest::newRow("CheckMark") << 5 << "CheckMarkPlugin"
                               << "Other Plugins" << false << ""
                               << "checkMark" << QSize(21, 16) << "checkmark";
    QTest::newRow("Dial") << 6 << "DialPlugin" << zorvan << true << ""
                          << "dial" << QSize(100, 100) << "dial";
    QTest::newRow("Led") << 7 << "LEDPlugin" << zorvan << true << ""
                         << "led" << QSize(41, 41) << "led";
    QTest::newRow("ZVInterfaceSelector")
            << 8 << "ZVInterfaceSelectorPlugin" << zorvan << true << "Interface Selector"
            << "interfaceSelector" << QSize(100, 100) << "zvinterfaceselector";
    QTest::newRow("FftWidget") << 9 << "FftWidgetPlugin" << zorvan << true << "FFT Visualizer"
                               << "FftWidget" << QSize(300, 100) << "FftWidget";
}

void tst_ZVGuiCollection::widgets()
{
    QFETCH(int, position);
    QFETCH(QString, pluginClass);
    QFETCH(QString, group);
    QFETCH(bool, hasIcon);
    QFETCH(QString, toolTip);
    QFETCH(QString, objectName);
    QFETCH(QSize, size);
    QFETCH(QString, header);

    // QList::value returns null for a position past the end instead of asserting. The data tag
    // doubles as the expected widget class name, and the header column expands, e.g. "dial" to
    // "<../../zvbase_1/ZVGui/dial.h>".
    checkDesignerWidget(plugins.value(position),
                        {QString::fromLatin1(QTest::currentDataTag()), pluginClass, group, hasIcon,
                         toolTip, objectName, size,
                         QStringLiteral("<../../zvbase_1/ZVGui/%1.h>").arg(header)});
}

void tst_ZVGuiCollection::initializeTwice()
{
    checkInitializeTwice(plugins);
}

QTEST_MAIN(tst_ZVGuiCollection)
#include "tst_zvguicollection.moc"
