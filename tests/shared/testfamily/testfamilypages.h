#ifndef TESTFAMILYPAGES_H
#define TESTFAMILYPAGES_H

#include <easysetupview.h>
#include <fblv50quicktrimpage.h>

class TFSetupViewPrivate;
class TFQuickTrimViewPrivate;

// The family's FBL 4.1 setup page: the shared setup logic on a form of a few widgets.
class TFSetupView : public EasySetupView
{
    Q_OBJECT

public:
    static constexpr quint16 TailFrameRateId = 111;

    TFSetupView(ZVDevice *device, ZVDeviceView *parentView);
    ~TFSetupView() override;

protected:
    void retranslateForm() override;

private:
    Q_DECLARE_PRIVATE(TFSetupView)
};

// The family's FBL 5.0 quick-trim page on its own small form.
class TFQuickTrimView : public FBLv50QuickTrimPage
{
    Q_OBJECT

public:
    TFQuickTrimView(ZVDevice *device, ZVDeviceView *parentView);
    ~TFQuickTrimView() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TFQuickTrimView)
};

#endif // TESTFAMILYPAGES_H
