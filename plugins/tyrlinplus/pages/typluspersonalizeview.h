#ifndef TYPLUSPERSONALIZEVIEW_H
#define TYPLUSPERSONALIZEVIEW_H

#include <personalizeview.h>

class TYPlusPersonalizeViewPrivate;

// The Tyrlin Plus unit's name and picture; the setup pages show it over the device's page.
class TYPlusPersonalizeView : public PersonalizeView
{
    Q_OBJECT

public:
    TYPlusPersonalizeView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusPersonalizeView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusPersonalizeView)
};

#endif // TYPLUSPERSONALIZEVIEW_H
