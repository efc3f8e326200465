#ifndef KM5X0FBLMAINVIEWS_H
#define KM5X0FBLMAINVIEWS_H

#include <setupmainview.h>

class KM5x0FBLMainViewPrivate;

// The device window of a KM5x0 FBL 3.1 or 4.0 unit: one sub-page at a time above the
// pending-changes bar; the update notice stays hidden. Each firmware line names its class.
class KM5x0FBLMainView : public SetupMainView
{
    Q_OBJECT

public:
    ~KM5x0FBLMainView() override;

protected:
    using SetupPageFactory = ZVDeviceView *(*)(ZVDevice *device, ZVDeviceView *mainView);
    KM5x0FBLMainView(ZVDevice *device, ZVDeviceView *parentView, const QString &className,
                     SetupPageFactory createSetupPage);
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x0FBLMainView)
};

class KM5x0_FBL_v3_MainView : public KM5x0FBLMainView
{
    Q_OBJECT

public:
    KM5x0_FBL_v3_MainView(ZVDevice *device, ZVDeviceView *parentView);
};

class KM5x0_FBL_v4_MainView : public KM5x0FBLMainView
{
    Q_OBJECT

public:
    KM5x0_FBL_v4_MainView(ZVDevice *device, ZVDeviceView *parentView);
};

#endif // KM5X0FBLMAINVIEWS_H
