#ifndef TYPLUSCOMPATIBILITYVIEW_H
#define TYPLUSCOMPATIBILITYVIEW_H

#include <compatibilityview.h>

class TYPlusCompatibilityViewPrivate;

// The only page of a Tyrlin Plus unit whose firmware no supported generation accepts.
class TYPlusCompatibilityView : public CompatibilityView
{
    Q_OBJECT

public:
    TYPlusCompatibilityView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusCompatibilityView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusCompatibilityView)
};

#endif // TYPLUSCOMPATIBILITYVIEW_H
