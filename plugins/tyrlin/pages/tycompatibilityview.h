#ifndef TYCOMPATIBILITYVIEW_H
#define TYCOMPATIBILITYVIEW_H

#include <compatibilityview.h>

class TYCompatibilityViewPrivate;

// The only page of a Tyrlin whose firmware is no 3.0 release, in either protocol generation.
class TYCompatibilityView : public CompatibilityView
{
    Q_OBJECT

public:
    TYCompatibilityView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYCompatibilityView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYCompatibilityView)
};

#endif // TYCOMPATIBILITYVIEW_H
