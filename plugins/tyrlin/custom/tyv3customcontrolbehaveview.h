#ifndef TYV3CUSTOMCONTROLBEHAVEVIEW_H
#define TYV3CUSTOMCONTROLBEHAVEVIEW_H

#include <controlbehaveview.h>

class TYV3CustomControlBehaveViewPrivate;

// The custom control behaviour of a Tyrlin v3 unit, sub-view 2 of its main view: rates and
// expos at 0x112c-0x1144, put in force by 0x1128 = 0 (parameter menu point B).
class TYV3CustomControlBehaveView : public ControlBehaveView
{
    Q_OBJECT

public:
    TYV3CustomControlBehaveView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYV3CustomControlBehaveView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYV3CustomControlBehaveView)
};

#endif // TYV3CUSTOMCONTROLBEHAVEVIEW_H
