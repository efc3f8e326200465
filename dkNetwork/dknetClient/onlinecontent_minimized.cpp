/*
 * Implements the compact content widget: a selection box over the base class's proxy, a
 * description of the chosen item, and one flash button. Choosing a row shows the button only for
 * items whose status is "done". Clicking it disables the button and calls openRemote. The page
 * then drives showFirmwareUpdateProgress while the update runs, and hideFirmwareUpdateProgress
 * brings the enabled button back. A refresh keeps the box on the same position.
 */
#include "onlinecontent_minimized.h"

#include "dknetwidgets_p.h"
#include "onlinecontent_minimized_p.h"

#include <QEvent>
#include <QSortFilterProxyModel>

namespace {
// The title of the error box, which the base class translates in this
// widget's context.
[[maybe_unused]] const char *const minimizedContentErrorTitle
        = QT_TRANSLATE_NOOP("DKNetOnlineContentMinimized", "Error");
} // namespace

DKNetOnlineContentMinimized::DKNetOnlineContentMinimized(QWidget *parent)
    : DKNetContentWidget(*new DKNetOnlineContentMinimizedPrivate, parent)
{
    Q_D(DKNetOnlineContentMinimized);
    d->form.setupUi(this);
    d->form.cb_onlineContent->setModel(proxy());
    setConnectionWarning(d->form.frmConnectionWarning);

    // Idle: the button shows once an item that can be flashed is chosen.
    d->form.pb_flashToDevice->hide();
    d->form.pgrBar_updateProgress->hide();
    d->form.lbl_progressInformation->hide();
    d->form.frmConnectionWarning->hide();
    setDeviceType(deviceType());
    attach();
}

DKNetOnlineContentMinimized::~DKNetOnlineContentMinimized() = default;

// Hides the flash button while the bar is shown. For example, 0 resets the bar to "Starting
// update...", 42 sets it to 42, 100 shows "Finished!", and 150 shows the error text while the bar
// keeps its last value. Negative values fall into the last branch.
void DKNetOnlineContentMinimized::showFirmwareUpdateProgress(int progress)
{
    Q_D(DKNetOnlineContentMinimized);
    d->form.pb_flashToDevice->hide();
    d->form.pgrBar_updateProgress->show();
    d->form.lbl_progressInformation->show();

    QString status;
    if (progress == 0) {
        d->form.pgrBar_updateProgress->setValue(0);
        status = tr("Starting update...");
    } else if (progress == 100) {
        d->form.pgrBar_updateProgress->setValue(100);
        status = tr("Finished!");
    } else if (progress > 100) {
        status = tr("Error :-(");
    } else {
        // The bar ignores values outside its range.
        d->form.pgrBar_updateProgress->setValue(progress);
        status = tr("Update in progress...");
    }
    d->form.lbl_progressInformation->setText(status);
}

// Re-enables the button that the flash click disabled and shows it whatever item is selected.
void DKNetOnlineContentMinimized::hideFirmwareUpdateProgress()
{
    Q_D(DKNetOnlineContentMinimized);
    d->form.pb_flashToDevice->setEnabled(true);
    d->form.pb_flashToDevice->show();
    d->form.pgrBar_updateProgress->hide();
    d->form.lbl_progressInformation->hide();
}

void DKNetOnlineContentMinimized::changeEvent(QEvent *event)
{
    Q_D(DKNetOnlineContentMinimized);
    if (event->type() == QEvent::LanguageChange) {
        d->form.retranslateUi(this);
        refreshContent(false);
    }
    DKNetContentWidget::changeEvent(event);
}

// Kept apart from the online-content widget's folder by its capital O.
QString DKNetOnlineContentMinimized::cacheFolder(const QString &dataLocation) const
{
    return dataLocation + QLatin1String("/OfflineContent/");
}

void DKNetOnlineContentMinimized::lockContentSection(bool lock)
{
    Q_D(DKNetOnlineContentMinimized);
    d->form.cb_onlineContent->setEnabled(!lock);
    DKNetWidgets::showBusy(this, lock);
}

// There is no table, so there are no columns to resize.
void DKNetOnlineContentMinimized::refreshContent(bool)
{
    Q_D(DKNetOnlineContentMinimized);
    // The position is taken before the base refresh repopulates the model and is restored only if
    // the box had a selection.
    const int position = d->form.cb_onlineContent->currentIndex();
    DKNetContentWidget::refreshContent(false);
    if (position >= 0)
        d->form.cb_onlineContent->setCurrentIndex(position);
}

// An item that is not "done" does nothing beyond a brief lock.
void DKNetOnlineContentMinimized::on_pb_flashToDevice_clicked()
{
    Q_D(DKNetOnlineContentMinimized);
    DKNetData item;
    if (!itemInRow(d->form.cb_onlineContent->currentIndex(), item))
        return;
    lockContentSection(true);
    if (item.status() == QLatin1String("done")) {
        // Stays disabled while the page runs the update.
        d->form.pb_flashToDevice->setEnabled(false);
        openRemote(item);
    }
    lockContentSection(false);
}

// The button is reset to enabled and hidden first, so an invalid row or an item that is not done
// leaves it hidden; the description keeps its previous text in that case.
void DKNetOnlineContentMinimized::on_cb_onlineContent_currentIndexChanged(int index)
{
    Q_D(DKNetOnlineContentMinimized);
    QPushButton *flash = d->form.pb_flashToDevice;
    flash->setEnabled(true);
    flash->hide();
    DKNetData item;
    if (!itemInRow(index, item))
        return;

    // The features line is the same fixed text for every item.
    d->form.lbl_onlineContentInfo->setText(tr("Features: Governor") + tr("\nCreated: ")
                                           + item.created().toString(Qt::TextDate)
                                           + tr("\nStatus: ") + item.status());
    // Only an item that is done can be flashed.
    if (item.status() == QLatin1String("done")) {
        flash->setText(tr("Flash to device"));
        flash->show();
    }
}

// An empty box reports row -1, which is rejected before an index is made; the item is read from
// column 0 of the proxy.
bool DKNetOnlineContentMinimized::itemInRow(int row, DKNetData &item) const
{
    return row >= 0 && DKNetContentWidget::itemAt(proxy()->index(row, 0), item);
}
