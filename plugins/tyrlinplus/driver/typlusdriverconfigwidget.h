#ifndef TYPLUSDRIVERCONFIGWIDGET_H
#define TYPLUSDRIVERCONFIGWIDGET_H

#include <familydriverconfigwidget.h>

class RotavisDriver;
class TYPlusDriverConfigWidgetPrivate;

// The Tyrlin Plus driver's settings page: the family's form over the shared page logic.
class TYPlusDriverConfigWidget : public FamilyDriverConfigWidget
{
    Q_OBJECT

public:
    explicit TYPlusDriverConfigWidget(RotavisDriver *driver, QWidget *parent = nullptr);
    ~TYPlusDriverConfigWidget() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusDriverConfigWidget)
};

#endif // TYPLUSDRIVERCONFIGWIDGET_H
