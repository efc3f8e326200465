#ifndef KM5X0COMPATIBILITYVIEW_H
#define KM5X0COMPATIBILITYVIEW_H

#include <compatibilityview.h>

class KM5x0CompatibilityViewPrivate;

// The only page of a KM5x0 unit whose firmware no supported generation accepts.
class KM5x0CompatibilityView : public CompatibilityView
{
    Q_OBJECT

public:
    KM5x0CompatibilityView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x0CompatibilityView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x0CompatibilityView)
};

#endif // KM5X0COMPATIBILITYVIEW_H
