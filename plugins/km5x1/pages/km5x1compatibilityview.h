#ifndef KM5X1COMPATIBILITYVIEW_H
#define KM5X1COMPATIBILITYVIEW_H

#include <compatibilityview.h>

class KM5x1CompatibilityViewPrivate;

// The only page of a KM5x1 unit whose firmware no supported generation accepts.
class KM5x1CompatibilityView : public CompatibilityView
{
    Q_OBJECT

public:
    KM5x1CompatibilityView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1CompatibilityView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1CompatibilityView)
};

#endif // KM5X1COMPATIBILITYVIEW_H
