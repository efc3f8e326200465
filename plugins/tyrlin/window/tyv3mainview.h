#ifndef TYV3MAINVIEW_H
#define TYV3MAINVIEW_H

#include <setupmainview.h>

class TYv3MainViewPrivate;

// The device window of a Tyrlin running firmware 3.0: one sub-page at a time above the
// pending-changes bar, and an update notice for a firmware older than 3.0.12.
class TYv3MainView : public SetupMainView
{
    Q_OBJECT

public:
    // Patches from this one on need no update.
    static constexpr int CurrentPatch = 12;

    TYv3MainView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYv3MainView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYv3MainView)
};

#endif // TYV3MAINVIEW_H
