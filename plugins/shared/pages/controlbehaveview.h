#ifndef CONTROLBEHAVEVIEW_H
#define CONTROLBEHAVEVIEW_H

#include "customstatus.h"

#include <zvdeviceview.h>

#include <QList>

class ControlBehaveViewPrivate;
class QAbstractButton;
class QLabel;
class QSpinBox;

// The custom control-behaviour page of a family: one parameter chooses between the unit's
// preset behaviours and the custom one, whose rates and expos the spin boxes edit. The
// family's page builds its form, binds its widgets and names the ids.
class ControlBehaveView : public ZVDeviceView
{
    Q_OBJECT

public:
    // The status words, translated in the family page's context.
    using StatusTexts = CustomStatus::Texts;
    struct ValueControl
    {
        quint16 id;
        QSpinBox *spinBox;
    };

    ~ControlBehaveView() override;

protected:
    ControlBehaveView(ControlBehaveViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    // Value 0 of the status id selects the custom behaviour.
    void bindControls(quint16 statusId, QLabel *status, QAbstractButton *activate,
                      const QList<ValueControl> &values);
    // The status word again, in the current language.
    void retranslateStatus();

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;
    void entryPendingChanged(const ZVDataEntry &entry) override;

private slots:
    void on_lblBack_linkActivated(const QString &link);
    void on_btnCustomControlBehaveActivate_clicked();

private:
    Q_DECLARE_PRIVATE(ControlBehaveView)
};

#endif // CONTROLBEHAVEVIEW_H
