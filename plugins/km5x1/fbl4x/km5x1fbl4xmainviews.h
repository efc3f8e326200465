#ifndef KM5X1FBL4XMAINVIEWS_H
#define KM5X1FBL4XMAINVIEWS_H

#include <setupmainview.h>

class KM5x1FBL4xMainViewPrivate;

// The device window of a KM5x1 FBL 4.1 or 4.2 unit on its form: the setup page and the custom
// pages it links to, above the pending-changes bar. Each firmware line names its class and
// setup page.
class KM5x1FBL4xMainView : public SetupMainView
{
    Q_OBJECT

public:
    ~KM5x1FBL4xMainView() override;

protected:
    using SetupPageFactory = ZVDeviceView *(*)(ZVDevice *device, ZVDeviceView *mainView);
    KM5x1FBL4xMainView(ZVDevice *device, ZVDeviceView *parentView, const QString &className,
                       SetupPageFactory createSetupPage);
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1FBL4xMainView)
};

class KM5x1_FBL_v4_MainView : public KM5x1FBL4xMainView
{
    Q_OBJECT

public:
    KM5x1_FBL_v4_MainView(ZVDevice *device, ZVDeviceView *parentView);
};

class KM5x1_FBL_v42_MainView : public KM5x1FBL4xMainView
{
    Q_OBJECT

public:
    KM5x1_FBL_v42_MainView(ZVDevice *device, ZVDeviceView *parentView);
};

#endif // KM5X1FBL4XMAINVIEWS_H
