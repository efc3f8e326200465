#ifndef DESIGNERWIDGETPLUGIN_H
#define DESIGNERWIDGETPLUGIN_H

#include <QObject>
#include <QSize>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What the designer's widget box shows of one widget, and where forms find
// its header.
struct DesignerWidgetDescription
{
    const char *name;
    const char *group;
    const char *icon; // a resource path; nullptr for no icon
    const char *toolTip;
    const char *objectName;
    QSize size;
    const char *includeFile; // as the forms include it, without angle brackets
    QWidget *(*create)(QWidget *parent);
};

template<class Widget>
QWidget *createWidgetOf(QWidget *parent)
{
    return new Widget(parent);
}

// Describes one widget of a library to the designer. Each widget has a
// plug-in class of its own, so that the designer can tell them apart by name.
class DesignerWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    void initialize(QDesignerFormEditorInterface *core) override;
    bool isInitialized() const override;
    QString name() const override;
    QString group() const override;
    QIcon icon() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    bool isContainer() const override;
    QString domXml() const override;
    QString includeFile() const override;
    QWidget *createWidget(QWidget *parent) override;

protected:
    DesignerWidgetPlugin(const DesignerWidgetDescription &description, QObject *parent);

private:
    const DesignerWidgetDescription &m_description;
    bool m_initialized = false;
};

#endif // DESIGNERWIDGETPLUGIN_H
