/*
 * Shows and edits a custom control-behaviour page. bindControls records the status id, its label
 * and its activate button, and maps each value id to a spin box whose edits are written back with
 * setValue. entryChanged and entryPendingChanged pass every entry to showEntry. showEntry either
 * recomputes the status from the selection id or refreshes the matching spin box. Before
 * bindControls no label is set and no spin box is mapped, so entries are ignored.
 */
#include "controlbehaveview.h"

#include "controlbehaveview_p.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>

void ControlBehaveViewPrivate::showEntry(const ZVDataEntry &entry)
{
    Q_Q(ControlBehaveView);
    if (entry.id() == statusId && status) {
        const int stored = entry.value(ZVDataEntry::OriginalValue);
        const int current = entry.value(ZVDataEntry::CurrentValue);
        // A stored value of 0 means the custom values are in force; otherwise a current value of 0
        // is a change not yet written. Stored 2 with current 0 gives Pending; stored 2 with
        // current 2 gives Inactive.
        if (stored == 0)
            shownStatus = Status::Active;
        else
            shownStatus = current == 0 ? Status::Pending : Status::Inactive;
        showStatus();
        return;
    }
    QSpinBox *spinBox = values.value(entry.id());
    if (!spinBox)
        return;
    // Marks the view while the box is set, so the valueChanged handler does not write the shown
    // value back as an edit.
    ZVDeviceView::ShowingDeviceValues showing(q);
    spinBox->setValue(entry.value(ZVDataEntry::CurrentValue));
    spinBox->setStyleSheet(ZVDeviceView::createHighlightStylesheet(entry.isModified()));
}

void ControlBehaveViewPrivate::showStatus()
{
    const char *word = nullptr;
    const char *style = nullptr;
    switch (shownStatus) {
    // Nothing has been shown yet, so the label keeps the form's text.
    case Status::Unknown:
        return;
    case Status::Inactive:
        word = texts.inactive;
        style = "color: rgb(255, 0, 0);";
        break;
    case Status::Pending:
        word = texts.pending;
        style = "color: rgb(255, 128, 0);";
        break;
    case Status::Active:
        word = texts.active;
        style = "color: rgb(0, 192, 0);";
        break;
    }
    status->setText(QCoreApplication::translate(texts.context, word));
    status->setStyleSheet(QLatin1String(style));
    // The activate button is offered only while the custom values are neither in force nor
    // pending.
    activate->setVisible(shownStatus == Status::Inactive);
}

ControlBehaveView::ControlBehaveView(ZVDevice *device, ZVDeviceView *parentView,
                                     const StatusTexts &texts)
    : ZVDeviceView(*new ControlBehaveViewPrivate(texts), device, parentView)
{ }

ControlBehaveView::~ControlBehaveView() = default;

void ControlBehaveView::bindControls(quint16 statusId, QLabel *status, QAbstractButton *activate,
                                     const QList<ValueControl> &values)
{
    Q_D(ControlBehaveView);
    d->statusId = statusId;
    d->status = status;
    d->activate = activate;
    for (const ValueControl &value : values) {
        d->values.insert(value.id, value.spinBox);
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
    // Re-shows the last status, so its word follows the new language.
    d_func()->showStatus();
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
    // Sub-view 0 is the setup page in TYPlusMRv01MainView.
    if (ZVDeviceView *parent = parentView())
        parent->switchSubview(0);
}

void ControlBehaveView::on_btnCustomControlBehaveActivate_clicked()
{
    // Writing 0 to the selection id makes the status Pending until the value is stored; after that
    // it shows Active.
    setValue(d_func()->statusId, 0);
}
