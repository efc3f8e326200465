#ifndef KM5X1PERSONALIZEVIEW_H
#define KM5X1PERSONALIZEVIEW_H

#include <personalizeview.h>

class KM5x1PersonalizeViewPrivate;

// The KM5x1 unit's name and picture; the setup pages show it over the device's page.
class KM5x1PersonalizeView : public PersonalizeView
{
    Q_OBJECT

public:
    KM5x1PersonalizeView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1PersonalizeView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1PersonalizeView)
};

#endif // KM5X1PERSONALIZEVIEW_H
