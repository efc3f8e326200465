#ifndef KM5X1FBLCUSTOMZIZEZODVIEW_H
#define KM5X1FBLCUSTOMZIZEZODVIEW_H

#include <customzizezodview.h>

class KM5x1_FBL_CustomZizezodViewPrivate;

// The custom ZizeZod page of a KM5x1 FBL 4.x unit, sub-view 3 of its main view: ids 226-229,
// put in force by id 225 = 0.
class KM5x1_FBL_CustomZizezodView : public CustomZizezodView
{
    Q_OBJECT

public:
    KM5x1_FBL_CustomZizezodView(ZVDevice *device, ZVDeviceView *parentView);
    ~KM5x1_FBL_CustomZizezodView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(KM5x1_FBL_CustomZizezodView)
};

#endif // KM5X1FBLCUSTOMZIZEZODVIEW_H
