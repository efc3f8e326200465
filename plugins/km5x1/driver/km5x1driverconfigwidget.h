#ifndef KM5X1DRIVERCONFIGWIDGET_H
#define KM5X1DRIVERCONFIGWIDGET_H

#include <familydriverconfigwidget.h>

class RotavisDriver;
class KM5x1DriverConfigWidgetPrivate;

// The KM5x1 driver's settings page: the family's form over the shared page logic.
class KM5x1DriverConfigWidget : public FamilyDriverConfigWidget
{
    Q_OBJECT

public:
    explicit KM5x1DriverConfigWidget(RotavisDriver *driver, QWidget *parent = nullptr);
    ~KM5x1DriverConfigWidget() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1DriverConfigWidget)
};

#endif // KM5X1DRIVERCONFIGWIDGET_H
