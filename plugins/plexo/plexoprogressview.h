#ifndef PLEXOPROGRESSVIEW_H
#define PLEXOPROGRESSVIEW_H

#include "plexodeviceview.h"

class PlexoProgressViewPrivate;

// The panel of a running firmware upload: a grey box with a header, the current task, a description
// and a bar.
class PlexoProgressView : public PlexoDeviceView
{
    Q_OBJECT

public:
    explicit PlexoProgressView(PlexoDevice *device);
    ~PlexoProgressView() override;

public slots:
    void setHeader(QString header);
    void setCurrentTask(QString task);
    void setDescription(QString description);
    void setMin(int progressMin);
    void setMax(int progressMax);
    void setProgress(int progress);
    // Minimum and value to 0; the maximum stays.
    void resetProgress();

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(PlexoProgressView)
};

#endif // PLEXOPROGRESSVIEW_H
