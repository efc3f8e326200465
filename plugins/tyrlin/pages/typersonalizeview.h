#ifndef TYPERSONALIZEVIEW_H
#define TYPERSONALIZEVIEW_H

#include <personalizeview.h>

class TYPersonalizeViewPrivate;

// The Tyrlin unit's name and picture; the setup page shows it over the device's page.
class TYPersonalizeView : public PersonalizeView
{
    Q_OBJECT

public:
    TYPersonalizeView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPersonalizeView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPersonalizeView)
};

#endif // TYPERSONALIZEVIEW_H
