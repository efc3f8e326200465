#ifndef TYPLUSFBLMAINVIEWS_H
#define TYPLUSFBLMAINVIEWS_H

#include <typlusmainview.h>

// The main view of each FBL 3.2-4.2 generation, with that generation's setup page.
class TYPlusFBLv32MainView : public TYPlusMainView
{
    Q_OBJECT

public:
    TYPlusFBLv32MainView(ZVDevice *device, ZVDeviceView *parentView);
};

class TYPlusFBLv40MainView : public TYPlusMainView
{
    Q_OBJECT

public:
    TYPlusFBLv40MainView(ZVDevice *device, ZVDeviceView *parentView);
};

class TYPlusFBLv41MainView : public TYPlusMainView
{
    Q_OBJECT

public:
    TYPlusFBLv41MainView(ZVDevice *device, ZVDeviceView *parentView);
};

class TYPlusFBLv42MainView : public TYPlusMainView
{
    Q_OBJECT

public:
    TYPlusFBLv42MainView(ZVDevice *device, ZVDeviceView *parentView);
};

#endif // TYPLUSFBLMAINVIEWS_H
