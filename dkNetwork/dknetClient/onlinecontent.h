#ifndef ONLINECONTENT_H
#define ONLINECONTENT_H

#include "dknetcontentwidget.h"

class DKNetOnlineContentPrivate;
class QModelIndex;

// The online content of a device page: the items in a table, used through a
// context menu or a double click, with a warning above it while no user is
// logged on.
class DKNETCLIENT_EXPORT DKNetOnlineContent : public DKNetContentWidget
{
    Q_OBJECT
    Q_PROPERTY(Columns hiddenColumns READ hiddenColumns WRITE setHiddenColumns)

public:
    enum Column {
        DataTypeColumn = 1,
        IDColumn = 2,
        ContentTypeColumn = 4,
        CacheStateColumn = 8,
        DescriptionColumn = 16,
        FilenameColumn = 32,
        StatusColumn = 64,
        ChecksumColumn = 128,
        ErrorColumn = 256,
        CreatedColumn = 2048,
        ModifiedColumn = 4096,
    };
    Q_DECLARE_FLAGS(Columns, Column)
    Q_FLAG(Columns)

    explicit DKNetOnlineContent(QWidget *parent = nullptr);
    ~DKNetOnlineContent() override;

    // Kept for the page; the widget does not use it.
    QString deviceSerial() const;
    Columns hiddenColumns() const;

public slots:
    void setDeviceSerial(const QString &deviceSerial);
    void setHiddenColumns(DKNetOnlineContent::Columns columns);

protected:
    void changeEvent(QEvent *event) override;
    QString cacheFolder(const QString &dataLocation) const override;
    void lockContentSection(bool lock) override;
    void refreshContent(bool resizeColumnsToContents) override;
    using DKNetContentWidget::refreshContent;

private slots:
    void on_btnRefreshContent_clicked();
    void on_tblOnlineContent_customContextMenuRequested(const QPoint &pos);
    void on_tblOnlineContent_doubleClicked(const QModelIndex &index);

private:
    Q_DECLARE_PRIVATE(DKNetOnlineContent)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DKNetOnlineContent::Columns)

#endif // ONLINECONTENT_H
