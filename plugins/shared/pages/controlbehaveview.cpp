/*
 * Binds a status parameter and a set of spin boxes to their ids, then shows each reported or
 * pending record. The status id goes to the status word; every other bound id goes to its spin
 * box, highlighted while modified. Spin-box edits are written back only when the user makes them,
 * not while unit values are being shown. The Activate button writes 0 to the status id, and the
 * back link returns to easy setup.
 */
#include "controlbehaveview.h"

#include "controlbehaveview_p.h"
#include "setupmainview.h"

#include <QSpinBox>

void ControlBehaveViewPrivate::showEntry(const ZVDataEntry &entry)
{
    Q_Q(ControlBehaveView);
    // The status id is checked first, so a spin box bound to that same id would never show.
    if (entry.id() == statusId) {
        status.show(entry);
        return;
    }
    QSpinBox *spinBox = values.value(entry.id());
    // Records of ids with no spin box bound here are dropped.
    if (!spinBox)
        return;
    // The guard makes the spin box's valueChanged handler skip the write, so showing a unit value
    // does not send it back as a change.
    ZVDeviceView::ShowingDeviceValues showing(q);
    spinBox->setValue(entry.value(ZVDataEntry::CurrentValue));
    ZVDeviceView::setHighlighted(spinBox, entry.isModified());
}

ControlBehaveView::ControlBehaveView(ControlBehaveViewPrivate &dd, ZVDevice *device,
                                     ZVDeviceView *parentView)
    : ZVDeviceView(dd, device, parentView)
{ }

ControlBehaveView::~ControlBehaveView() = default;

void ControlBehaveView::bindControls(quint16 statusId, QLabel *status, QAbstractButton *activate,
                                     const QList<ValueControl> &values)
{
    Q_D(ControlBehaveView);
    d->statusId = statusId;
    d->status.bind(status, activate);
    for (const ValueControl &value : values) {
        d->values.insert(value.id, value.spinBox);
        // The id is copied out so that the lambda captures the number itself, not a reference into
        // the list.
        const quint16 id = value.id;
        connect(value.spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, id](int chosen) {
                    if (!isShowingDeviceValues())
                        setValue(id, chosen);
                });
    }
}

void ControlBehaveView::retranslateStatus()
{
    d_func()->status.retranslate();
}

// The form fixes the ranges; the unit's limits are not applied.
void ControlBehaveView::entryDefinitionChanged(const ZVDataEntry &)
{ }

void ControlBehaveView::entryChanged(const ZVDataEntry &entry)
{
    d_func()->showEntry(entry);
}

// Pending values show as soon as they are set, not only once written.
void ControlBehaveView::entryPendingChanged(const ZVDataEntry &entry)
{
    d_func()->showEntry(entry);
}

void ControlBehaveView::on_lblBack_linkActivated(const QString &)
{
    if (ZVDeviceView *parent = parentView())
        parent->switchSubview(SetupMainView::EasySetup);
}

void ControlBehaveView::on_btnCustomControlBehaveActivate_clicked()
{
    // Writing 0 chooses the custom behaviour; the pending record then turns the status word to
    // pending until the unit stores it.
    setValue(d_func()->statusId, 0);
}
