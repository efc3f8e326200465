#include "plexoprogressview.h"

#include <QEvent>

PlexoProgressView::PlexoProgressView(PlexoDevice *device)
    : PlexoDeviceView(device)
{
    m_ui.setupUi(this);
    resizeFonts();
    m_ui.progressBar->setMinimum(0);
    m_ui.progressBar->setValue(0);
}

PlexoProgressView::~PlexoProgressView() = default;

void PlexoProgressView::setHeader(QString header)
{
    m_ui.lblProgressHeader->setText(header);
}

void PlexoProgressView::setCurrentTask(QString task)
{
    m_ui.lblProgressTask->setText(task);
}

void PlexoProgressView::setDescription(QString description)
{
    m_ui.lblProgressDescription->setText(description);
}

void PlexoProgressView::setMin(int progressMin)
{
    m_ui.progressBar->setMinimum(progressMin);
}

void PlexoProgressView::setMax(int progressMax)
{
    m_ui.progressBar->setMaximum(progressMax);
}

void PlexoProgressView::setProgress(int progress)
{
    m_ui.progressBar->setValue(progress);
}

void PlexoProgressView::resetProgress()
{
    m_ui.progressBar->setMinimum(0);
    m_ui.progressBar->setValue(0);
}

void PlexoProgressView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui.retranslateUi(this);
    PlexoDeviceView::changeEvent(event);
}
