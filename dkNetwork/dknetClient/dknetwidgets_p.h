#ifndef DKNETWIDGETS_P_H
#define DKNETWIDGETS_P_H

class QAbstractItemModel;
class QSortFilterProxyModel;
class QWidget;

// Helpers of the client's list widgets.
namespace DKNetWidgets {

// Makes the model the proxy's source; the proxy owns it from now on. The
// previous source goes once control is back in the event loop, as a view may
// still be painting from it.
void replaceSourceModel(QSortFilterProxyModel *proxy, QAbstractItemModel *model);

// The wait cursor while a blocking request follows, shown before it starts.
void showBusy(QWidget *widget, bool busy);

} // namespace DKNetWidgets

#endif // DKNETWIDGETS_P_H
