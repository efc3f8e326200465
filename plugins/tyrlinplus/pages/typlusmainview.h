#ifndef TYPLUSMAINVIEW_H
#define TYPLUSMAINVIEW_H

#include <setupmainview.h>

class TYPlusMainViewPrivate;

// The main view of a Tyrlin Plus unit of the FBL 3.2-4.2 generations on its form. Each
// generation names its class and setup page (typlusfblmainviews.h).
class TYPlusMainView : public SetupMainView
{
    Q_OBJECT

public:
    ~TYPlusMainView() override;

protected:
    using SetupPageFactory = ZVDeviceView *(*)(ZVDevice *device, ZVDeviceView *mainView);

    // The generation's view names itself in the debug line of an undefined index, and
    // makes its setup page where it has one.
    TYPlusMainView(ZVDevice *device, ZVDeviceView *parentView, const QString &className,
                   bool showUpdateNotice, SetupPageFactory createSetupPage = nullptr);

    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusMainView)
};

#endif // TYPLUSMAINVIEW_H
