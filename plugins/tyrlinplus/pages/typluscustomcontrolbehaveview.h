#ifndef TYPLUSCUSTOMCONTROLBEHAVEVIEW_H
#define TYPLUSCUSTOMCONTROLBEHAVEVIEW_H

#include <controlbehaveview.h>

class TYPlusCustomControlBehaveViewPrivate;

// The custom control behaviour of an FBL 3.2-4.2 unit: rates and expos of ids 235-241,
// and id 234, whose value 0 puts them in force.
class TYPlusCustomControlBehaveView : public ControlBehaveView
{
    Q_OBJECT

public:
    TYPlusCustomControlBehaveView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusCustomControlBehaveView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusCustomControlBehaveView)
};

#endif // TYPLUSCUSTOMCONTROLBEHAVEVIEW_H
