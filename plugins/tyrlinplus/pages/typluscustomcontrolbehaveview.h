#ifndef TYPLUSCUSTOMCONTROLBEHAVEVIEW_H
#define TYPLUSCUSTOMCONTROLBEHAVEVIEW_H

#include <controlbehaveview.h>
#include <fbl4xcustomforms.h>

class TYPlusCustomControlBehaveViewPrivate;

// The custom control behaviour of a Tyrlin Plus unit: rates and expos, and the selection id
// whose value 0 puts them in force; ids 234 and 235-241 on FBL 3.2-4.2 units, others where
// a firmware line keeps them elsewhere.
class TYPlusCustomControlBehaveView : public ControlBehaveView
{
    Q_OBJECT

public:
    TYPlusCustomControlBehaveView(
            ZVDevice *device, ZVDeviceView *parentView,
            const FBL4xCustom::ControlBehaviourMap &ids = FBL4xCustom::ControlBehaviourFBL);
    ~TYPlusCustomControlBehaveView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TYPlusCustomControlBehaveView)
};

#endif // TYPLUSCUSTOMCONTROLBEHAVEVIEW_H
