#ifndef TYPLUSFBLCUSTOMZIZEZODVIEW_H
#define TYPLUSFBLCUSTOMZIZEZODVIEW_H

#include "customzizezodview.h"

class TYPlusFBLCustomZizezodViewPrivate;

// The custom ZizeZod page of an FBL 3.2-4.2 unit, sub-view 3 of its main view: ids 226-229,
// put in force by id 225 = 0.
class TYPlusFBLCustomZizezodView : public CustomZizezodView
{
    Q_OBJECT

public:
    TYPlusFBLCustomZizezodView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusFBLCustomZizezodView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusFBLCustomZizezodView)
};

#endif // TYPLUSFBLCUSTOMZIZEZODVIEW_H
