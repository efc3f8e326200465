/*
 * Holds a fixed number of sub-view slots and shows one of them at a time in a scroll area. A bound
 * pending-changes bar shows the count and drives autostore, save and undo. The constructor sizes
 * the slots, setSubview fills them, and switchSubview shows them, which needs bindWidgets to have
 * set the display first. The destructor deletes the pages that are not on display; the scroll area
 * deletes the one it holds.
 */
#include "subviewmainview.h"

#include "plaincheckmarkstyle.h"
#include "subviewmainview_p.h"

#include <rotavisdeviceconfig.h>
#include <rotavislogging.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>

namespace {
const char AutostoreKey[] = "autostore";
} // namespace

QString SubviewMainViewPrivate::undefinedIndexText(const QString &className)
{
    // For the class name SetupMainView the text reads "Warning: SetupMainView::switchSubview
    // undefined index", and switchSubview appends the bad index.
    return QStringLiteral("Warning: %1::switchSubview undefined index").arg(className);
}

SubviewMainView::SubviewMainView(SubviewMainViewPrivate &dd, ZVDevice *device,
                                 ZVDeviceView *parentView, int subviewCount)
    : ZVDeviceView(dd, device, parentView)
{
    d_func()->subviews.resize(subviewCount);
}

SubviewMainView::~SubviewMainView()
{
    Q_D(SubviewMainView);
    // Only the shown sub-view is a child, deleted with the display. It is not taken out: the
    // device may be gone already, and a page reacts to leaving the view by asking the unit.
    ZVDeviceView *shown = shownSubview();
    for (ZVDeviceView *view : qAsConst(d->subviews)) {
        if (view != shown)
            delete view;
    }
}

ZVDeviceView *SubviewMainView::subview(int index) const
{
    // QVector::value gives null for an index out of range, the same as an empty slot.
    return d_func()->subviews.value(index);
}

ZVDeviceView *SubviewMainView::shownSubview() const
{
    Q_D(const SubviewMainView);
    auto *shown = d->display ? qobject_cast<ZVDeviceView *>(d->display->widget()) : nullptr;
    // Only a widget that is one of the slots counts; the form's placeholder, or no display yet,
    // gives null.
    return d->subviews.contains(shown) ? shown : nullptr;
}

void SubviewMainView::setSubview(int index, ZVDeviceView *view)
{
    Q_D(SubviewMainView);
    Q_ASSERT(index >= 0 && index < d->subviews.size());
    // Replacing a page deletes the old one; deleting an empty slot's null does nothing.
    delete d->subviews.at(index);
    d->subviews[index] = view;
}

void SubviewMainView::bindWidgets(QScrollArea *display, const PendingBar &bar)
{
    Q_D(SubviewMainView);
    d->display = display;
    d->bar = bar;
    // Each part of the bar is optional and gets a connection only when present; the one-argument
    // overload binds no bar at all.
    if (bar.autostore) {
        // Whether changes go to the unit at once must be plain at a glance, on any bar.
        PlainCheckMarkStyle::apply(bar.autostore);
        connect(bar.autostore, &QCheckBox::toggled, this, &SubviewMainView::setAutostore);
    }
    if (bar.save)
        connect(bar.save, &QAbstractButton::clicked, this, &SubviewMainView::writePendingValues);
    if (bar.undo)
        connect(bar.undo, &QAbstractButton::clicked, this, &SubviewMainView::undoPendingValues);
}

void SubviewMainView::bindWidgets(QScrollArea *display)
{
    bindWidgets(display, PendingBar());
}

void SubviewMainView::switchSubview(int subviewIndex)
{
    Q_D(SubviewMainView);
    // The form's placeholder page goes at the first switch; sub-views stay.
    const bool placeholder = d->display->widget() && !shownSubview();
    // A taken sub-view is removed without being deleted, so pages survive switching.
    QWidget *shown = d->display->takeWidget();
    if (placeholder)
        delete shown;
    if (subviewIndex < 0 || subviewIndex >= d->subviews.size()) {
        qCDebug(rotavisDevice()).noquote() << d->debugText << subviewIndex;
        // An out-of-range index logs the debug text and falls back to the setup page; an empty
        // slot leaves the display empty.
        subviewIndex = 0;
    }
    if (ZVDeviceView *view = subview(subviewIndex))
        d->display->setWidget(view);
}

void SubviewMainView::showEvent(QShowEvent *event)
{
    Q_D(SubviewMainView);
    ZVDeviceView::showEvent(event);
    // A missing value reads as off. When the box changes here, toggled runs setAutostore, which
    // stores the same value back and writes pending values if it is on.
    if (d->bar.autostore)
        d->bar.autostore->setChecked(
                deviceConfig().value(QLatin1String(AutostoreKey), false).toBool());
}

void SubviewMainView::pendingEntryCountChanged(int count)
{
    Q_D(SubviewMainView);
    if (d->bar.pendingCount)
        d->bar.pendingCount->setText(QString::number(count));
}

void SubviewMainView::setAutostore(bool autostore)
{
    RotavisDeviceConfig config = deviceConfig();
    config.setValue(QLatin1String(AutostoreKey), autostore);
    setConfig(config);
    // Switching autostore off leaves pending values pending.
    if (autostore)
        writePendingValues();
}
