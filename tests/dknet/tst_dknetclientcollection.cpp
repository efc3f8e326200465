/*
 * Loads the designer plugin collection built for the client widgets and checks it from outside.
 * initTestCase loads the plugin and keeps its three widget interfaces. metaData checks the
 * plugin's JSON metadata. widgets compares each interface, picked by its position in the list,
 * with the expected class, group, object name, size and include file through checkDesignerWidget.
 * The other slots rely on plugins being filled by initTestCase, so a failed load there stops the
 * run before any of them.
 */
#include "designerwidgetcheck.h"
#include "testpaths.h"

#include <QPluginLoader>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

class tst_DKNetClientCollection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void metaData();
    void widgets_data();
    void widgets();
    void initializeTwice();

private:
    // The file path comes from buildPath and the plugin name that the build defines as
    // DKNETCLIENT_DESIGNER_PLUGIN.
    QPluginLoader loader{buildPath(QStringLiteral(DKNETCLIENT_DESIGNER_PLUGIN))};
    // Filled once by initTestCase, and the widgets rows index into it by position. QList::value
    // gives a null pointer for a position past the end instead of reading out of range.
    QList<QDesignerCustomWidgetInterface *> plugins;
};

void tst_DKNetClientCollection::initTestCase()
{
    // The content widgets read their cache folder when the designer creates
    // them.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
    QVERIFY(collection);
    plugins = collection->customWidgets();
    // Three entries, one for each row in widgets_data, so a change in the count needs both places
    // changed together.
    QCOMPARE(plugins.size(), 3);
}

void tst_DKNetClientCollection::metaData()
{
    const QJsonObject metaData = loader.metaData();
    QCOMPARE(metaData.value("IID").toString(),
             QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
    QCOMPARE(metaData.value("className").toString(), QStringLiteral("DKNetClientCollection"));
    // The plugin declares no metadata of its own, so the nested MetaData object must stay empty.
    QVERIFY(metaData.value("MetaData").toObject().isEmpty());
}

void tst_DKNetClientCollection::widgets_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("pluginClass");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("includeFile");

    QTest::newRow("DKNetOnlineContent")
            << 0 << "DKNetOnlineContentPlugin"
            << "dknetOnlineContent" << QSize(100, 100) << "<dknetClient/onlinecontent.h>";
    QTest::newRow("DKNetOnlineContentMinimized")
            << 1 << "DKNetOnlineContentMinimizedPlugin"
            << "dknetOnlineContentminimized" << QSize(360, 140)
            << "<../dkNetwork/dknetClient/onlinecontent_minimized.h>";
    QTest::newRow("DKNetFpDataSelector")
            << 2 << "DKNetFpDataSelectorPlugin"
            << "dknetFpDataSelector" << QSize(100, 100) << "<dknetClient/dknetfpdataselector.h>";
}

void tst_DKNetClientCollection::widgets()
{
    QFETCH(int, position);
    QFETCH(QString, pluginClass);
    QFETCH(QString, objectName);
    QFETCH(QSize, size);
    QFETCH(QString, includeFile);

    // The row's data tag is also the expected widget name, so each newRow name must match that
    // widget's class name exactly.
    checkDesignerWidget(plugins.value(position),
                        {QString::fromLatin1(QTest::currentDataTag()), pluginClass,
                         QStringLiteral("Quenlor Network"), false, QString(), objectName, size,
                         includeFile});
}

void tst_DKNetClientCollection::initializeTwice()
{
    checkInitializeTwice(plugins);
}

QTEST_MAIN(tst_DKNetClientCollection)
#include "tst_dknetclientcollection.moc"
