#ifndef KM5X0DRIVERCONFIGWIDGET_H
#define KM5X0DRIVERCONFIGWIDGET_H

#include <familydriverconfigwidget.h>

class RotavisDriver;
class KM5x0DriverConfigWidgetPrivate;

// The KM5x0 driver's settings page: the family's form over the shared page logic.
class KM5x0DriverConfigWidget : public FamilyDriverConfigWidget
{
    Q_OBJECT

public:
    explicit KM5x0DriverConfigWidget(RotavisDriver *driver, QWidget *parent = nullptr);
    ~KM5x0DriverConfigWidget() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x0DriverConfigWidget)
};

#endif // KM5X0DRIVERCONFIGWIDGET_H
