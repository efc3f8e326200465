#ifndef ZVMESSAGEVIEW_H
#define ZVMESSAGEVIEW_H

#include "zvdeviceview.h"

class ZVMessageViewPrivate;

// The panel a device shows in place of its pages: an error, a success or a
// progress message. Text and progress setters paint at once, since their callers
// block in serial work right after.
class ZVMessageView : public ZVDeviceView
{
    Q_OBJECT

public:
    enum Type { Error = 0, Success = 1, Progress = 2 };
    Q_ENUM(Type)

    ZVMessageView(ZVDevice *device, Type type, ZVDeviceView *parentView = nullptr);
    ~ZVMessageView() override;

    Type type() const;

public slots:
    void setHeader(const QString &header);
    void setCurrentTask(const QString &task);
    void setDescription(const QString &description);
    void resetProgress();
    void setMin(int progressMin);
    void setMax(int progressMax);
    void setProgress(int progress);

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(ZVMessageView)
};

#endif // ZVMESSAGEVIEW_H
