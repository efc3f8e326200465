/*
 * parseDesignerDomXml reads the domXml a plug-in returns into a DesignerDomWidget.
 * checkDesignerWidget compares a plug-in's properties, that parsed XML, its meta-object casts and
 * the widget it creates against a DesignerWidgetExpectation. checkInitializeTwice checks that two
 * initialize calls leave each plug-in initialised. The QtTest macros return only from these
 * helpers on failure.
 */
#ifndef DESIGNERWIDGETCHECK_H
#define DESIGNERWIDGETCHECK_H

#include <QHash>
#include <QIcon>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What the form designer should get from one widget plug-in of a library's
// collection.
struct DesignerWidgetExpectation
{
    // Expected as the plug-in's name, the domXml class and the created widget's class name.
    QString name;
    QString pluginClass;
    QString group;
    // When true, the icon must also give a non-null 16 x 16 pixmap.
    bool hasIcon;
    QString toolTip;
    QString objectName;
    // Expected as the domXml geometry, placed at the origin.
    QSize size;
    QString includeFile;
};

// What a widget's domXml gives the designer: the top-level <widget> element's
// class and name and its "geometry" rectangle.
struct DesignerDomWidget
{
    QString className;
    QString objectName;
    QRect geometry;
    QString error; // empty when the text held one widget with a geometry
};

inline DesignerDomWidget parseDesignerDomXml(const QString &domXml)
{
    DesignerDomWidget widget;
    QXmlStreamReader xml(domXml);
    // Only the first start element is examined, so domXml wrapped in another element such as <ui>
    // fails here.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("widget")) {
        widget.error = QStringLiteral("no <widget> element");
        return widget;
    }
    widget.className = xml.attributes().value(QLatin1String("class")).toString();
    widget.objectName = xml.attributes().value(QLatin1String("name")).toString();
    bool hasGeometry = false;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("property")
            || xml.attributes().value(QLatin1String("name")) != QLatin1String("geometry")) {
            xml.skipCurrentElement();
            continue;
        }
        if (!xml.readNextStartElement() || xml.name() != QLatin1String("rect")) {
            widget.error = QStringLiteral("geometry without <rect>");
            return widget;
        }
        QHash<QString, int> sides;
        // A missing side reads as 0 through QHash::value, and non-numeric text becomes 0 through
        // toInt. For example, x 0, y 0, width 100 and height 30 give QRect(0, 0, 100, 30).
        while (xml.readNextStartElement()) {
            const QString side = xml.name().toString();
            sides.insert(side, xml.readElementText().toInt());
        }
        widget.geometry = QRect(sides.value(QStringLiteral("x")), sides.value(QStringLiteral("y")),
                                sides.value(QStringLiteral("width")),
                                sides.value(QStringLiteral("height")));
        // The rect loop ends at </rect>, and this consumes the rest of the property. If there are
        // several geometry properties, the last one wins.
        xml.skipCurrentElement(); // </property>
        hasGeometry = true;
    }
    // A reader error is reported in place of a missing geometry.
    if (xml.hasError())
        widget.error = xml.errorString();
    else if (!hasGeometry)
        widget.error = QStringLiteral("no geometry property");
    return widget;
}

// Checks a plug-in against its expectation, down to the widget it creates.
// Call it from a test function; a failure ends that function.
inline void checkDesignerWidget(QDesignerCustomWidgetInterface *plugin,
                                const DesignerWidgetExpectation &expected)
{
    QVERIFY(plugin);
    QCOMPARE(plugin->name(), expected.name);
    QCOMPARE(plugin->group(), expected.group);
    QCOMPARE(plugin->toolTip(), expected.toolTip);
    // Every plug-in must have an empty What's This text and must not be a container.
    QCOMPARE(plugin->whatsThis(), QString());
    QCOMPARE(plugin->isContainer(), false);
    QCOMPARE(plugin->includeFile(), expected.includeFile);
    QCOMPARE(plugin->icon().isNull(), !expected.hasIcon);
    if (expected.hasIcon)
        QVERIFY(!plugin->icon().pixmap(16, 16).isNull());

    const DesignerDomWidget dom = parseDesignerDomXml(plugin->domXml());
    QVERIFY2(dom.error.isEmpty(), qPrintable(dom.error));
    QCOMPARE(dom.className, expected.name);
    QCOMPARE(dom.objectName, expected.objectName);
    QCOMPARE(dom.geometry, QRect(QPoint(0, 0), expected.size));

    // The interface is not a QObject, so the cast has to be made across the plug-in's class
    // hierarchy.
    auto *object = dynamic_cast<QObject *>(plugin);
    QVERIFY(object);
    for (const QString &cast :
         {expected.pluginClass, QStringLiteral("QDesignerCustomWidgetInterface"),
          QStringLiteral("org.qt-project.QDesignerCustomWidgetInterface")})
        QVERIFY2(object->qt_metacast(cast.toLatin1().constData()), qPrintable(cast));
    // The plug-in object must have no QObject parent.
    QVERIFY(!object->parent());

    // The parent lives on the stack, so it deletes the created widget when the function returns.
    QWidget parent;
    QWidget *widget = plugin->createWidget(&parent);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), expected.name);
    QCOMPARE(widget->parentWidget(), &parent);
}

// Initialising a plug-in a second time changes nothing.
inline void checkInitializeTwice(const QList<QDesignerCustomWidgetInterface *> &plugins)
{
    // Precondition: none of the plug-ins has been initialised before. Both calls pass a null form
    // editor.
    for (QDesignerCustomWidgetInterface *plugin : plugins) {
        QVERIFY(!plugin->isInitialized());
        plugin->initialize(nullptr);
        plugin->initialize(nullptr);
        QVERIFY(plugin->isInitialized());
    }
}

#endif // DESIGNERWIDGETCHECK_H
