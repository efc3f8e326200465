#ifndef TYPLUSFBLMAINVIEWS_H
#define TYPLUSFBLMAINVIEWS_H

#include <typlusmainview.h>

// The main view of an FBL 3.2-4.2 generation: its setup page, and the custom swash-plate
// mixer and ZizeZod pages that every generation shares.
class TYPlusFBLMainView : public TYPlusMainView
{
    Q_OBJECT

protected:
    TYPlusFBLMainView(ZVDevice *device, ZVDeviceView *parentView, const QString &className,
                      bool showUpdateNotice, SetupPageFactory createSetupPage = nullptr);
};

// The main view of each FBL 3.2-4.2 generation, with that generation's setup page.
class TYPlusFBLv32MainView : public TYPlusFBLMainView
{
    Q_OBJECT

public:
    TYPlusFBLv32MainView(ZVDevice *device, ZVDeviceView *parentView);
};

class TYPlusFBLv40MainView : public TYPlusFBLMainView
{
    Q_OBJECT

public:
    TYPlusFBLv40MainView(ZVDevice *device, ZVDeviceView *parentView);
};

class TYPlusFBLv41MainView : public TYPlusFBLMainView
{
    Q_OBJECT

public:
    TYPlusFBLv41MainView(ZVDevice *device, ZVDeviceView *parentView);
};

class TYPlusFBLv42MainView : public TYPlusFBLMainView
{
    Q_OBJECT

public:
    TYPlusFBLv42MainView(ZVDevice *device, ZVDeviceView *parentView);
};

#endif // TYPLUSFBLMAINVIEWS_H
