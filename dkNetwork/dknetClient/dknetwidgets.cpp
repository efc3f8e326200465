/*
 * Helpers for list widgets: one swaps a proxy model's source, the other sets the busy cursor.
 */
#include "dknetwidgets_p.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QWidget>

void DKNetWidgets::replaceSourceModel(QSortFilterProxyModel *proxy, QAbstractItemModel *model)
{
    QAbstractItemModel *previous = proxy->sourceModel();
    // Reparenting first means the new model is deleted together with the proxy.
    model->setParent(proxy);
    proxy->setSourceModel(model);
    if (previous)
        previous->deleteLater();
}

void DKNetWidgets::showBusy(QWidget *widget, bool busy)
{
    widget->setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
    // Processes pending events so the cursor change is drawn before the caller blocks.
    QCoreApplication::processEvents();
}
