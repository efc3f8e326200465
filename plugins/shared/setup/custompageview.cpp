/*
 * Binds one custom page: its selection id, the status label with its activate button, and a table
 * of value rows. Data-set changes go to the status, the rows and the family's showEntry, all
 * inside ShowingDeviceValues. The rows read and write values through this view's private
 * Parameters overrides.
 */
#include "custompageview.h"

#include "custompageview_p.h"

#include <setupmainview.h>

#include <QAbstractButton>
#include <QEvent>

CustomPageViewPrivate::CustomPageViewPrivate(const CustomStatus::Texts &texts,
                                             const char *rangeToolTip)
    : status(texts)
    , rangeToolTip(rangeToolTip)
{ }

CustomPageViewPrivate::~CustomPageViewPrivate() = default;

CustomPageView::CustomPageView(CustomPageViewPrivate &dd, ZVDevice *device,
                               ZVDeviceView *parentView)
    : ZVDeviceView(dd, device, parentView)
{ }

CustomPageView::~CustomPageView() = default;

void CustomPageView::bindPage(quint16 selectionId, QLabel *status, QAbstractButton *activate,
                              const SetupRows::Table &rows)
{
    Q_D(CustomPageView);
    d->selectionId = selectionId;
    d->status.bind(status, activate);
    // One connection for the button, whatever its name on the family's form.
    connect(activate, &QAbstractButton::clicked, this,
            [this] { setValue(d_func()->selectionId, 0); });
    // The rows exist only after bindPage; reset replaces rows from an earlier bind, and handlers
    // called before binding skip them.
    d->rows.reset(new SetupRows(this, this, d->status.texts().context, d->rangeToolTip));
    d->rows->bind(rows);
}

void CustomPageView::retranslatePage()
{
    Q_D(CustomPageView);
    d->status.retranslate();
    if (d->rows)
        d->rows->retranslate();
}

void CustomPageView::showEntry(const ZVDataEntry &)
{ }

void CustomPageView::entryDefinitionChanged(const ZVDataEntry &entry)
{
    Q_D(CustomPageView);
    if (!d->rows)
        return;
    // While showing, handlers that check isShowingDeviceValues do not write the shown values back.
    ShowingDeviceValues showing(this);
    d->rows->showDefinition(entry);
}

void CustomPageView::entryChanged(const ZVDataEntry &entry)
{
    Q_D(CustomPageView);
    ShowingDeviceValues showing(this);
    // Only the selection entry updates the status; every entry goes on to the rows and the hook.
    if (entry.id() == d->selectionId)
        d->status.show(entry);
    if (d->rows)
        d->rows->showEntry(entry);
    showEntry(entry);
}

// A pending value and the undo of one show as soon as the data set has them.
void CustomPageView::entryPendingChanged(const ZVDataEntry &entry)
{
    entryChanged(entry);
}

void CustomPageView::on_lblBack_linkActivated(const QString &)
{
    if (ZVDeviceView *parent = parentView())
        parent->switchSubview(SetupMainView::EasySetup);
}

void CustomPageView::writeValues(const QList<QPair<quint16, qint32>> &values)
{
    setValues(values);
}

void CustomPageView::readValue(quint16 id, qint32 &current, qint32 &stored) const
{
    getValue(id, current, stored);
}
