#ifndef KM5X1FBLV50MAINVIEW_H
#define KM5X1FBLV50MAINVIEW_H

#include <fblv50mainview.h>

class KM5x1FBLv50MainViewPrivate;

// The main view of a KM5x1 FBL 5.0 unit on its form, with its pages.
class KM5x1FBLv50MainView : public FBLv50MainView
{
    Q_OBJECT

public:
    KM5x1FBLv50MainView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1FBLv50MainView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1FBLv50MainView)
};

#endif // KM5X1FBLV50MAINVIEW_H
