#ifndef DRIVERCONFIGURATIONWIDGET_H
#define DRIVERCONFIGURATIONWIDGET_H

#include <familydriverconfigwidget.h>

class RotavisDriver;
class DriverConfigurationWidgetPrivate;

// The Tyrlin driver's settings page: the family's form over the shared page logic. Another
// plug-in has a class of this name; each plug-in keeps its symbols to itself.
class DriverConfigurationWidget : public FamilyDriverConfigWidget
{
    Q_OBJECT

public:
    explicit DriverConfigurationWidget(RotavisDriver *driver, QWidget *parent = nullptr);
    ~DriverConfigurationWidget() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(DriverConfigurationWidget)
};

#endif // DRIVERCONFIGURATIONWIDGET_H
