/*
 * Builds the main view of a Tyrlin Plus FBL 5.0 unit on the shared FBL 5.0 main view. The private
 * part is named by this view's translation context. The constructor fills each page slot with this
 * family's page, then sets up the form and binds its widgets with this family's status texts and
 * LED pictures. A language change resets the form's texts before the base class handles the event.
 */
#include "typlusfblv50mainview.h"

#include "typlusfbl50form.h"
#include "typlusfblv50controlstyleview.h"
#include "typlusfblv50easysetupview.h"
#include "typlusfblv50mainview_p.h"
#include "typlusfblv50quicktrimview.h"
#include "typlusfblv50swashplatemixerview.h"
#include "typlusfblv50zizezodview.h"

#include <typlusresources.h>

namespace {

// The strings are only marked for translation and are stored untranslated, so the first field
// gives the context to translate them in. The field order must follow FBLv50StatusLine::Texts.
const FBLv50StatusLine::Texts StatusTexts = {
        "TYPlusFBLv50MainView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Powerup"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Sensor init"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Radio init"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "System ready"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", " open"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Parameter menu"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Setup menu"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Receiver menu"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Error! No menu"),
        {QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Flightmode/Bank 1"),
         QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Flightmode/Bank 2"),
         QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "Flightmode/Bank 3")},
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", " HL"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", " Normal"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50MainView", "off"),
};

// Paths into the Qt resource system; the constructor registers the plug-in's resources before it
// binds these.
const FBLv50StatusLine::Leds StatusLeds = {
        ":/TYPlus/Resources/png/small/StatusLED_black.png",
        ":/TYPlus/Resources/png/small/StatusLED_blue.png",
        ":/TYPlus/Resources/png/small/StatusLED_purple.png",
        ":/TYPlus/Resources/png/small/StatusLED_red.png",
};

} // namespace

TYPlusFBLv50MainViewPrivate::TYPlusFBLv50MainViewPrivate()
    : FBLv50MainViewPrivate(QStringLiteral("TYPlusFBLv50MainView"))
{ }

TYPlusFBLv50MainView::TYPlusFBLv50MainView(ZVDevice *device, ZVDeviceView *parentView)
    : FBLv50MainView(*new TYPlusFBLv50MainViewPrivate, device, parentView)
{
    Q_D(TYPlusFBLv50MainView);
    // Pages are placed before the form is set up. Each bank loop passes banks 0 to 2 into three
    // consecutive slots, starting at ZizezodBank1 and ControlStyleBank1.
    setSubview(EasySetup, new TYPlusFBLv50EasySetupView(device, this));
    for (int bank = 0; bank < 3; ++bank)
        setSubview(ZizezodBank1 + bank, new TYPlusFBLv50ZizezodView(device, this, bank));
    for (int bank = 0; bank < 3; ++bank)
        setSubview(ControlStyleBank1 + bank, new TYPlusFBLv50ControlStyleView(device, this, bank));
    setSubview(SwashplateMixer, new TYPlusFBLv50SwashplateMixerView(device, this));
    setSubview(QuickTrim, new TYPlusFBLv50QuickTrimView(device, this));

    // The order matters: resources, then the form, then font sizing, then binding. bindWidgets
    // needs the widgets that setupUi creates.
    TYPlusForms::initResources();
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    bindWidgets(formWidgets(d->ui), StatusTexts, StatusLeds);
}

TYPlusFBLv50MainView::~TYPlusFBLv50MainView() = default;

void TYPlusFBLv50MainView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50MainView);
    // The form's texts are reset first, so whatever the base class applies afterwards lands on
    // fresh texts.
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50MainView::changeEvent(event);
}
