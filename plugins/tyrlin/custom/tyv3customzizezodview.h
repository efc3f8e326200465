#ifndef TYV3CUSTOMZIZEZODVIEW_H
#define TYV3CUSTOMZIZEZODVIEW_H

#include <customzizezodview.h>

class TYv3CustomZizezodViewPrivate;

// The custom tail torque precompensation of a Tyrlin v3 unit, sub-view 3 of its main view:
// 0x1174-0x1180, put in force by 0x1170 = 0 (parameter menu point F).
class TYv3CustomZizezodView : public CustomZizezodView
{
    Q_OBJECT

public:
    TYv3CustomZizezodView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYv3CustomZizezodView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYv3CustomZizezodView)
};

#endif // TYV3CUSTOMZIZEZODVIEW_H
