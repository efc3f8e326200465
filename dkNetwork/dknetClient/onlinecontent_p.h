#ifndef ONLINECONTENT_P_H
#define ONLINECONTENT_P_H

#include "dknetcontentsource_p.h"
#include "onlinecontent.h"
#include "ui_onlinecontent.h"

class DKNetDataListModel;
class QSortFilterProxyModel;

class DKNetOnlineContentPrivate
{
public:
    // What the context menu offers for an item; the first entry is the one a
    // double click performs, except the error box.
    enum class Entry {
        OpenLocalCopy,
        Open,
        UpdateAndOpen,
        OpenOutdatedCopy,
        DeleteLocalCopy,
        DownloadAndOpen,
        UpdateFirmware,
        OpenOnTheFly,
        ShowError,
    };

    explicit DKNetOnlineContentPrivate(DKNetOnlineContent *q);

    QList<Entry> entriesFor(const DKNetData &item) const;
    static QString text(Entry entry);
    void perform(Entry entry, DKNetData &item);

    // The item behind a row of the table; false outside the rows.
    bool itemAt(const QModelIndex &proxyIndex, DKNetData &item) const;
    DKNetDataListModel *listModel() const;
    void updateConnectionWarning();
    // Lock, refresh with column resizing, unlock.
    void lockedRefresh();

    DKNetOnlineContent *const q;
    Ui::OnlineContentWidget form;
    DKNetContentSource *const source;
    QString deviceSerial;
    bool hideConnectionWarning = false;
    QSortFilterProxyModel *const proxy;
};

#endif // ONLINECONTENT_P_H
