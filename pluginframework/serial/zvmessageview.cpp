/*
 * Builds the message panel from its form and colours it by type: error and success panels get a
 * red or green frame and lose the progress bar, while progress panels keep it. Most setters write
 * into the form and then call processEvents, so the change is painted before the caller goes back
 * to blocking serial work. Other events may run inside each of those calls.
 */
#include "zvmessageview.h"

#include "zvmessageview_p.h"

#include <QCoreApplication>
#include <QEvent>

ZVMessageViewPrivate::ZVMessageViewPrivate(ZVMessageView::Type type)
    : type(type)
{ }

ZVMessageView::ZVMessageView(ZVDevice *device, Type type, ZVDeviceView *parentView)
    : ZVDeviceView(*new ZVMessageViewPrivate(type), device, parentView)
{
    Q_D(ZVMessageView);
    d->form.setupUi(this);
    resizeFonts();
    switch (type) {
    case Error:
        d->form.lblHeader->setText(tr("Error"));
        d->form.frmMessageBox->setStyleSheet(
                QStringLiteral("QFrame#frmMessageBox { background-color: rgba(200, 9, 9, 192); "
                               "border-radius: 10px; }"));
        d->form.progressBar->hide();
        break;
    case Success:
        d->form.lblHeader->setText(tr("Success"));
        d->form.frmMessageBox->setStyleSheet(
                QStringLiteral("QFrame#frmMessageBox { background-color: rgba(9, 200, 9, 192); "
                               "border-radius: 10px; }"));
        d->form.progressBar->hide();
        break;
    case Progress:
        d->form.lblHeader->setText(tr("Progress Indicator"));
        break;
    }
    // All three types start at 0; the maximum is left to the form or a later setMax.
    resetProgress();
}

ZVMessageView::~ZVMessageView() = default;

ZVMessageView::Type ZVMessageView::type() const
{
    return d_func()->type;
}

void ZVMessageView::setHeader(const QString &header)
{
    Q_D(ZVMessageView);
    // Error and success panels keep their coloured header; the text goes below it.
    (d->type == Progress ? d->form.lblHeader : d->form.lblTask)->setText(header);
    QCoreApplication::processEvents();
}

void ZVMessageView::setCurrentTask(const QString &task)
{
    Q_D(ZVMessageView);
    // Error and success panels already show the header in the task label, so a task text is
    // ignored there to keep that header.
    if (d->type == Progress)
        d->form.lblTask->setText(task);
    QCoreApplication::processEvents();
}

void ZVMessageView::setDescription(const QString &description)
{
    Q_D(ZVMessageView);
    d->form.lblDescription->setText(description);
    QCoreApplication::processEvents();
}

void ZVMessageView::resetProgress()
{
    Q_D(ZVMessageView);
    d->form.progressBar->setMinimum(0);
    d->form.progressBar->setValue(0);
    QCoreApplication::processEvents();
}

void ZVMessageView::setMin(int progressMin)
{
    // setMin and setMax do not paint at once; the next setter that processes events shows the new
    // range.
    d_func()->form.progressBar->setMinimum(progressMin);
}

void ZVMessageView::setMax(int progressMax)
{
    d_func()->form.progressBar->setMaximum(progressMax);
}

void ZVMessageView::setProgress(int progress)
{
    Q_D(ZVMessageView);
    // Callers may report levels past the end (a read's last block); the bar would
    // ignore them and stay short of full.
    QProgressBar *bar = d->form.progressBar;
    // Example: with a range of 0 to 100, 130 is shown as 100 and -5 as 0.
    bar->setValue(qBound(bar->minimum(), progress, bar->maximum()));
    QCoreApplication::processEvents();
}

void ZVMessageView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->form.retranslateUi(this);
    ZVDeviceView::changeEvent(event);
}
