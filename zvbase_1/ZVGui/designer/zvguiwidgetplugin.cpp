/*
 * Implements a designer plugin driven by a ZVGuiWidgetDescription that is copied at construction.
 * The description supplies the name, group, tool tip, object name, default size and header name.
 * The icon is either the single library resource or none, and createWidget calls the description's
 * factory. initialize only records that it was called.
 */
#include "zvguiwidgetplugin.h"

#include <QIcon>

ZVGuiWidgetPlugin::ZVGuiWidgetPlugin(const ZVGuiWidgetDescription &description, QObject *parent)
    : QObject(parent)
    , m_description(description)
{ }

void ZVGuiWidgetPlugin::initialize(QDesignerFormEditorInterface *)
{
    m_initialized = true;
}

bool ZVGuiWidgetPlugin::isInitialized() const
{
    return m_initialized;
}

QString ZVGuiWidgetPlugin::name() const
{
    return QString::fromLatin1(m_description.name);
}

QString ZVGuiWidgetPlugin::group() const
{
    return QString::fromLatin1(m_description.group);
}

QIcon ZVGuiWidgetPlugin::icon() const
{
    // hasIcon only picks between the shared resource icon and an empty QIcon; there is no icon
    // path per widget.
    return m_description.hasIcon ? QIcon(QStringLiteral(":/ZVGui/Resources/zorvan.ico")) : QIcon();
}

QString ZVGuiWidgetPlugin::toolTip() const
{
    return QString::fromLatin1(m_description.toolTip);
}

QString ZVGuiWidgetPlugin::whatsThis() const
{
    return QString();
}

bool ZVGuiWidgetPlugin::isContainer() const
{
    return false;
}

QString ZVGuiWidgetPlugin::domXml() const
{
    // The first arg call fills %1 and %2 together; width and height then fill %3 and %4 in that
    // order.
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

// Forms live two folders below the source root.
QString ZVGuiWidgetPlugin::includeFile() const
{
    // The header field is a bare name: "dial" becomes <../../zvbase_1/ZVGui/dial.h>.
    return QStringLiteral("<../../zvbase_1/ZVGui/%1.h>")
            .arg(QString::fromLatin1(m_description.header));
}

QWidget *ZVGuiWidgetPlugin::createWidget(QWidget *parent)
{
    return m_description.create(parent);
}
