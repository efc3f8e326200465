/*
 * Assembles the KM5x1 FBL 5.0 main view. It installs the setup page, the swashplate mixer, three
 * torque-precompensation pages and three control-style pages, one per bank, and the quick trim as
 * subviews. It then registers resources, builds the form and binds its widgets with the
 * status-line texts and LED pictures below. On a language change the form is retranslated before
 * the base class handles the event.
 */
#include "km5x1fblv50mainview.h"

#include "km5x1fblv50controlstyleview.h"
#include "km5x1fblv50easysetupview.h"
#include "km5x1fblv50mainview_p.h"
#include "km5x1fblv50quicktrimview.h"
#include "km5x1fblv50swashplatemixerview.h"
#include "km5x1fblv50zizezodview.h"

#include <km5x1resources.h>

namespace {

// Positional aggregate: the translation context first, then the status words in declared order;
// the three bank captions are listed for banks 1 to 3.
const FBLv50StatusLine::Texts StatusTexts = {
        "KM5x1FBLv50MainView",
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Powerup"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Sensor init"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Radio init"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "System ready"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", " open"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Parameter menu"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Setup menu"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Receiver menu"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Error! No menu"),
        {QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Flightmode/Bank 1"),
         QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Flightmode/Bank 2"),
         QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "Flightmode/Bank 3")},
        // The gain's mode reads the same in every language.
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", " HL"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", " Normal"),
        QT_TRANSLATE_NOOP("KM5x1FBLv50MainView", "off"),
};

// Resource paths of the status LED pictures; they resolve only after initKM5x1Resources, which the
// constructor calls before binding them.
const FBLv50StatusLine::Leds StatusLeds = {
        ":/KM5x1/Resources/png/small/StatusLED_black.png",
        ":/KM5x1/Resources/png/small/StatusLED_blue.png",
        ":/KM5x1/Resources/png/small/StatusLED_purple.png",
        ":/KM5x1/Resources/png/small/StatusLED_red.png",
};

} // namespace

KM5x1FBLv50MainViewPrivate::KM5x1FBLv50MainViewPrivate()
    : FBLv50MainViewPrivate(QStringLiteral("KM5x1FBLv50MainView"))
{ }

KM5x1FBLv50MainView::KM5x1FBLv50MainView(ZVDevice *device, ZVDeviceView *parentView)
    : FBLv50MainView(*new KM5x1FBLv50MainViewPrivate, device, parentView)
{
    Q_D(KM5x1FBLv50MainView);
    // The setup page follows the unit's status before the status line does.
    setSubview(EasySetup, new KM5x1FBLv50EasySetupView(device, this));
    setSubview(SwashplateMixer, new KM5x1FBLv50SwashplateMixerView(device, this));
    // The slot ids from ZizezodBank1 are used as consecutive: bank 2 lands on ZizezodBank1 + 2.
    // The control-style loop relies on the same for ControlStyleBank1.
    for (int bank = 0; bank < 3; ++bank)
        setSubview(ZizezodBank1 + bank, new KM5x1FBLv50ZizezodView(device, this, bank));
    for (int bank = 0; bank < 3; ++bank)
        setSubview(ControlStyleBank1 + bank, new KM5x1FBLv50ControlStyleView(device, this, bank));
    setSubview(QuickTrim, new KM5x1FBLv50QuickTrimView(device, this));

    initKM5x1Resources();
    d->ui.setupUi(this);
    resizeFonts();
    // The status texts and LEDs are file-level constants, so they stay valid for as long as the
    // view uses them.
    bindWidgets(formWidgets(d->ui), StatusTexts, StatusLeds);
}

KM5x1FBLv50MainView::~KM5x1FBLv50MainView() = default;

void KM5x1FBLv50MainView::changeEvent(QEvent *event)
{
    Q_D(KM5x1FBLv50MainView);
    if (event->type() == QEvent::LanguageChange)
        d->ui.retranslateUi(this);
    FBLv50MainView::changeEvent(event);
}
