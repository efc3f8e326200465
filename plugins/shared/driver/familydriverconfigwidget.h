#ifndef FAMILYDRIVERCONFIGWIDGET_H
#define FAMILYDRIVERCONFIGWIDGET_H

#include <rotavisdriverconfig.h>

#include <QScopedPointer>
#include <QWidget>

class FamilyDriverConfigWidgetPrivate;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

// A family driver's settings page: which serial ports the scan searches, and the name,
// autostore and keep-alive every newly found unit starts with. Works on a copy of the driver's
// settings, handed back through currentConfig() when the driver saves. The family supplies the
// form and its texts.
class FamilyDriverConfigWidget : public QWidget
{
    Q_OBJECT

public:
    ~FamilyDriverConfigWidget() override;

    // The page's copy with the controls written into it.
    RotavisDriverConfig currentConfig();

protected:
    // The controls of the family's form. Each button of portUsage carries the dynamic property
    // "useAll" (true on "use all ports, except those selected") or none.
    struct Controls
    {
        QButtonGroup *portUsage;
        QListWidget *ports;
        QAbstractButton *refreshPorts;
        QLineEdit *defaultDeviceName;
        QCheckBox *defaultAutostore;
        QSpinBox *defaultKeepAlive;
    };

    FamilyDriverConfigWidget(FamilyDriverConfigWidgetPrivate &dd, QWidget *parent);

    // Once the family's form is set up: takes its controls and fills them from the driver's
    // settings.
    void setControls(const Controls &controls);

    void showEvent(QShowEvent *event) override;

    QScopedPointer<FamilyDriverConfigWidgetPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(FamilyDriverConfigWidget)
};

#endif // FAMILYDRIVERCONFIGWIDGET_H
