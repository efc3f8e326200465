#ifndef DESIGNERWIDGETCHECK_H
#define DESIGNERWIDGETCHECK_H

#include <QIcon>
#include <QSize>
#include <QWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What the form designer should get from one widget plug-in of a library's
// collection.
struct DesignerWidgetExpectation
{
    QString name;
    QString pluginClass;
    QString group;
    bool hasIcon;
    QString toolTip;
    QString objectName;
    QSize size;
    QString includeFile;
};

// Checks a plug-in against its expectation, down to the widget it creates.
// Call it from a test function; a failure ends that function.
inline void checkDesignerWidget(QDesignerCustomWidgetInterface *plugin,
                                const DesignerWidgetExpectation &expected)
{
    QVERIFY(plugin);
    QCOMPARE(plugin->name(), expected.name);
    QCOMPARE(plugin->group(), expected.group);
    QCOMPARE(plugin->toolTip(), expected.toolTip);
    QCOMPARE(plugin->whatsThis(), QString());
    QCOMPARE(plugin->isContainer(), false);
    QCOMPARE(plugin->includeFile(), expected.includeFile);
    QCOMPARE(plugin->icon().isNull(), !expected.hasIcon);
    if (expected.hasIcon)
        QVERIFY(!plugin->icon().pixmap(16, 16).isNull());

    const QString domXml = QStringLiteral("<widget class=\"%1\" name=\"%2\">\n"
                                          " <property name=\"geometry\">\n"
                                          "  <rect>\n"
                                          "   <x>0</x>\n"
                                          "   <y>0</y>\n"
                                          "   <width>%3</width>\n"
                                          "   <height>%4</height>\n"
                                          "  </rect>\n"
                                          " </property>\n"
                                          "</widget>\n")
                                   .arg(expected.name, expected.objectName)
                                   .arg(expected.size.width())
                                   .arg(expected.size.height());
    QCOMPARE(plugin->domXml(), domXml);

    auto *object = dynamic_cast<QObject *>(plugin);
    QVERIFY(object);
    for (const QString &cast :
         {expected.pluginClass, QStringLiteral("QDesignerCustomWidgetInterface"),
          QStringLiteral("org.qt-project.QDesignerCustomWidgetInterface")})
        QVERIFY2(object->qt_metacast(cast.toLatin1().constData()), qPrintable(cast));
    QVERIFY(!object->parent());

    QWidget parent;
    QWidget *widget = plugin->createWidget(&parent);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), expected.name);
    QCOMPARE(widget->parentWidget(), &parent);
}

// Initialising a plug-in a second time changes nothing.
inline void checkInitializeTwice(const QList<QDesignerCustomWidgetInterface *> &plugins)
{
    for (QDesignerCustomWidgetInterface *plugin : plugins) {
        QVERIFY(!plugin->isInitialized());
        plugin->initialize(nullptr);
        plugin->initialize(nullptr);
        QVERIFY(plugin->isInitialized());
    }
}

#endif // DESIGNERWIDGETCHECK_H
