/*
 * Answers the designer's questions about one widget from a DesignerWidgetDescription. The name,
 * group, tooltip and header come from the description's Latin-1 strings, the icon from its
 * optional resource path, and new widgets from its create function. The description is held by
 * reference, so it must outlive the plug-in. initialize only records that it was called; the form
 * editor it is given is not used.
 */
#include "designerwidgetplugin.h"

#include <QIcon>

DesignerWidgetPlugin::DesignerWidgetPlugin(const DesignerWidgetDescription &description,
                                           QObject *parent)
    : QObject(parent)
    , m_description(description)
{ }

void DesignerWidgetPlugin::initialize(QDesignerFormEditorInterface *)
{
    m_initialized = true;
}

bool DesignerWidgetPlugin::isInitialized() const
{
    return m_initialized;
}

QString DesignerWidgetPlugin::name() const
{
    return QString::fromLatin1(m_description.name);
}

QString DesignerWidgetPlugin::group() const
{
    return QString::fromLatin1(m_description.group);
}

QIcon DesignerWidgetPlugin::icon() const
{
    // A null icon path gives an empty QIcon rather than a QIcon of an empty file name.
    return m_description.icon ? QIcon(QString::fromLatin1(m_description.icon)) : QIcon();
}

QString DesignerWidgetPlugin::toolTip() const
{
    return QString::fromLatin1(m_description.toolTip);
}

QString DesignerWidgetPlugin::whatsThis() const
{
    return QString();
}

bool DesignerWidgetPlugin::isContainer() const
{
    return false;
}

QString DesignerWidgetPlugin::domXml() const
{
    // The class attribute is name() and the object name comes from the description; the default
    // geometry sits at 0,0 with the described size, so a size of 200x100 gives <width>200</width>
    // and <height>100</height>.
    return QStringLiteral("<widget class=\"%1\" name=\"%2\">\n"
                          " <property name=\"geometry\">\n"
                          "  <rect>\n"
                          "   <x>0</x>\n"
                          "   <y>0</y>\n"
                          "   <width>%3</width>\n"
                          "   <height>%4</height>\n"
                          "  </rect>\n"
                          " </property>\n"
                          "</widget>\n")
            .arg(name(), QString::fromLatin1(m_description.objectName))
            .arg(m_description.size.width())
            .arg(m_description.size.height());
}

QString DesignerWidgetPlugin::includeFile() const
{
    // The description holds the bare header name, so "foo.h" becomes "<foo.h>", which forms
    // include as a system header.
    return QLatin1Char('<') + QString::fromLatin1(m_description.includeFile) + QLatin1Char('>');
}

QWidget *DesignerWidgetPlugin::createWidget(QWidget *parent)
{
    return m_description.create(parent);
}
