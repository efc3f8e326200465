#ifndef ONLINECONTENT_P_H
#define ONLINECONTENT_P_H

#include "dknetcontentwidget_p.h"
#include "onlinecontent.h"
#include "ui_onlinecontent.h"

class DKNetOnlineContentPrivate : public DKNetContentWidgetPrivate
{
    Q_DECLARE_PUBLIC(DKNetOnlineContent)

public:
    // What the context menu offers for an item; the first entry is the one a
    // double click performs, unless it is the error box.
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

    DKNetOnlineContentPrivate()
        : DKNetContentWidgetPrivate(dkn::Tyrlin, dkn::AllData, dkn::AllContent)
    { }

    QList<Entry> entriesFor(const DKNetData &item) const;
    static QString text(Entry entry);
    void perform(Entry entry, DKNetData &item);

    Ui::OnlineContentWidget form;
    QString deviceSerial;
};

#endif // ONLINECONTENT_P_H
