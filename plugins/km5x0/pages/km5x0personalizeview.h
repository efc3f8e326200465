#ifndef KM5X0PERSONALIZEVIEW_H
#define KM5X0PERSONALIZEVIEW_H

#include <personalizeview.h>

class KM5x0PersonalizeViewPrivate;

// The KM5x0 unit's name and picture; the setup pages show it over the device's page.
class KM5x0PersonalizeView : public PersonalizeView
{
    Q_OBJECT

public:
    KM5x0PersonalizeView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x0PersonalizeView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x0PersonalizeView)
};

#endif // KM5X0PERSONALIZEVIEW_H
