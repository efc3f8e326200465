/*
 * Drives the upload panel's labels and progress bar, with each slot setting one form element. The
 * bar starts and resets at a minimum and value of zero. Its maximum changes only through setMax.
 */
#include "plexoprogressview.h"
#include "plexoprogressview_p.h"

#include <QEvent>

PlexoProgressView::PlexoProgressView(PlexoDevice *device)
    : PlexoDeviceView(*new PlexoProgressViewPrivate(device))
{
    Q_D(PlexoProgressView);
    d->ui.setupUi(this);
    resizeFonts();
    // The minimum drops before the value is set, because QProgressBar ignores a value outside its
    // range.
    d->ui.progressBar->setMinimum(0);
    d->ui.progressBar->setValue(0);
}

PlexoProgressView::~PlexoProgressView() = default;

void PlexoProgressView::setHeader(QString header)
{
    Q_D(PlexoProgressView);
    d->ui.lblProgressHeader->setText(header);
}

void PlexoProgressView::setCurrentTask(QString task)
{
    Q_D(PlexoProgressView);
    d->ui.lblProgressTask->setText(task);
}

void PlexoProgressView::setDescription(QString description)
{
    Q_D(PlexoProgressView);
    d->ui.lblProgressDescription->setText(description);
}

void PlexoProgressView::setMin(int progressMin)
{
    Q_D(PlexoProgressView);
    // If the new minimum exceeds the maximum, QProgressBar raises the maximum to keep the range
    // valid.
    d->ui.progressBar->setMinimum(progressMin);
}

void PlexoProgressView::setMax(int progressMax)
{
    Q_D(PlexoProgressView);
    d->ui.progressBar->setMaximum(progressMax);
}

// A value outside the current range leaves the bar unchanged, so set the range first.
void PlexoProgressView::setProgress(int progress)
{
    Q_D(PlexoProgressView);
    d->ui.progressBar->setValue(progress);
}

void PlexoProgressView::resetProgress()
{
    Q_D(PlexoProgressView);
    // The order matters here: with a minimum of 5, a setValue(0) call alone would be ignored.
    d->ui.progressBar->setMinimum(0);
    d->ui.progressBar->setValue(0);
}

void PlexoProgressView::changeEvent(QEvent *event)
{
    Q_D(PlexoProgressView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    PlexoDeviceView::changeEvent(event);
}
