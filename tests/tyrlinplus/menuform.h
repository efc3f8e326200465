#ifndef MENUFORM_H
#define MENUFORM_H

#include "hexbytes.h"
#include <recordingunitmenu.h>
#include "servicefixture.h"
#include "typlusfbl50form.h"
#include "widgettestcase.h"

#include <fblv50formindex.h>
#include <fblv50menufollower.h>
#include <fblv50receiverteachin.h>
#include <typlusfblv50teachindialogs.h>
#include <typlusfblv50texts.h>

// The FBL 5.0 setup form on a plain widget with the menu following and the receiver teach-in
// on it, the unit's answers recorded, and the point indicators hidden as the page hides them.
struct MenuForm
{
    MenuForm()
        : index(built(&form))
        , follower(index, &unit, typlusFBLv50MenuTexts())
        , teachIn(index, &unit, &follower, typlusFBLv50MenuTexts(), typlusFBLv50TeachInDialogs())
    {
        follower.hideAdjustmentPointLabels();
    }

    static QWidget *built(QWidget *form)
    {
        Ui_TYPlusFBLv50EasySetupWidget().setupUi(form);
        return form;
    }

    // A status packet in hex reaches the menu following.
    void follow(const char *digits)
    {
        const QByteArray packet = hex(digits);
        follower.menuStatusUpdated(&packet);
    }

    QWidget form;
    FBLv50FormIndex index;
    RecordingUnitMenu unit;
    FBLv50MenuFollower follower;
    FBLv50ReceiverTeachIn teachIn;
};

// Base of the tests on the form: its pictures registered before the application exists, and
// the local service that its online-content widget asks.
class MenuFormTestCase : public WidgetTestCase
{
public:
    static void initMain()
    {
        WidgetTestCase::initMain();
        TYPlusForms::initResources();
    }

protected:
    ServiceFixture m_service;
};

#endif // MENUFORM_H
