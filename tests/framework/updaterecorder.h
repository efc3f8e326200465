/*
 * Follows a device's widget changes and, whenever a progress panel is shown, hooks its task label,
 * description label and bar so a test can read afterwards what was displayed. Bar value changes
 * append a (description, value) step at once. Task texts are sampled by a zero-interval timer that
 * belongs to the panel.
 */
#ifndef UPDATERECORDER_H
#define UPDATERECORDER_H

#include <rotavisdevice.h>
#include <zvmessageview.h>

#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <QTimer>

// Records what a device's progress panels show: current task and description
// at every new bar level, and every task text.
class UpdateRecorder : public QObject
{
    Q_OBJECT

public:
    explicit UpdateRecorder(RotavisDevice *device)
        : m_device(device)
    {
        connect(device, &RotavisDevice::deviceChanged, this, &UpdateRecorder::widgetShown);
    }

    struct Step
    {
        QString description;
        int progress;
    };
    QList<Step> steps;
    QStringList tasks;

    ZVMessageView *shownPanel() const
    {
        // Null when the current widget is not a ZVMessageView.
        return qobject_cast<ZVMessageView *>(m_device->currentWidget());
    }
    QString shownText(const char *label) const
    {
        return m_device->currentWidget()->findChild<QLabel *>(label)->text();
    }

private slots:
    void widgetShown(int flags)
    {
        ZVMessageView *panel = shownPanel();
        if (!(flags & RotavisDevice::WidgetChanged) || !panel
            || panel->type() != ZVMessageView::Progress)
            return;
        auto *task = panel->findChild<QLabel *>("lblTask");
        auto *description = panel->findChild<QLabel *>("lblDescription");
        auto *bar = panel->findChild<QProgressBar *>("progressBar");
        tasks.append(task->text());
        connect(bar, &QProgressBar::valueChanged, this, [this, description](int value) {
            steps.append({description->text(), value});
        });
        // Task changes paint at once, so every one reaches the event loop.
        auto *timer = new QTimer(panel);
        connect(timer, &QTimer::timeout, this, [this, task] {
            // The timer fires on every event loop pass, so only a text different from the last one
            // recorded is appended.
            if (tasks.isEmpty() || tasks.constLast() != task->text())
                tasks.append(task->text());
        });
        timer->start(0);
    }

private:
    RotavisDevice *m_device;
};

#endif // UPDATERECORDER_H
