#ifndef ONLINECONTENT_MINIMIZED_H
#define ONLINECONTENT_MINIMIZED_H

#include "dknetcontentwidget.h"

class DKNetOnlineContentMinimizedPrivate;

// A compact sibling of the online-content widget for pages that pick one
// firmware image and send it to the device: a selection box, a description
// of the chosen item, one button that hands its bytes on (contentReady) and
// the progress of the update that the page then runs.
class DKNETCLIENT_EXPORT DKNetOnlineContentMinimized : public DKNetContentWidget
{
    Q_OBJECT

public:
    explicit DKNetOnlineContentMinimized(QWidget *parent = nullptr);
    ~DKNetOnlineContentMinimized() override;

public slots:
    void showFirmwareUpdateProgress(int progress);
    void hideFirmwareUpdateProgress();

protected:
    void changeEvent(QEvent *event) override;
    QString cacheFolder(const QString &dataLocation) const override;
    void lockContentSection(bool lock) override;
    // Keeps the selection box on the same position.
    void refreshContent(bool resizeColumnsToContents) override;
    using DKNetContentWidget::refreshContent;

private slots:
    void on_pb_flashToDevice_clicked();
    void on_cb_onlineContent_currentIndexChanged(int index);

private:
    bool itemInRow(int row, DKNetData &item) const;

    Q_DECLARE_PRIVATE(DKNetOnlineContentMinimized)
};

#endif // ONLINECONTENT_MINIMIZED_H
