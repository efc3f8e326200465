/*
 * Builds the multirotor setup page. multirotorLayout maps parameter ids to the form's button
 * groups, to its custom-value spin boxes and to links into the main view's sub-views. The
 * constructor builds the form and then binds it, together with a personalize view, to that layout.
 * The private class carries the page texts and the default device image; the governor entry in
 * Texts is null.
 */
#include "typlusmrv01easysetupview.h"

#include "typlusmrv01easysetupview_p.h"
#include "typlusmrv01mainview.h"

#include <setuptable.h>
#include <typluspersonalizeview.h>
#include <typlusresources.h>

namespace {

// The translation context of the page; Texts and its nested entry repeat it so the strings are
// found under one context.
const char Context[] = "TYPlusMRv01EasySetupView";

// The multirotor lists no governor among its features.
const EasySetupView::Texts Texts = {
        Context,
        nullptr,
        QT_TRANSLATE_NOOP("TYPlusMRv01EasySetupView", "AttitudeControl"),
        QT_TRANSLATE_NOOP("TYPlusMRv01EasySetupView", "KM900 SRXL compatibility"),
        QT_TRANSLATE_NOOP("TYPlusMRv01EasySetupView", "Value: %1 - %2 (default: %3)"),
        {{Context, nullptr, nullptr}, nullptr, nullptr}};

// Each Custom id is its option id plus one, for example FrameRateId 110 and CustomFrameRateId 111,
// or StickDeadbandId 138 and CustomStickDeadbandId 139.
enum ParameterId : quint16 {
    FrameRateId = 110,
    CustomFrameRateId = 111,
    CopterTypeId = 113,
    StickDeadbandId = 138,
    CustomStickDeadbandId = 139,
    // The unit keeps a second deadband pair that follows the first.
    SecondStickDeadbandId = 140,
    SecondCustomStickDeadbandId = 141,
    MountingId = 162,
    PitchingUpId = 213,
    CustomPitchingUpId = 214,
    HeadingLockGainId = 218,
    CustomHeadingLockGainId = 219,
    ControlBehaviourId = 225,
    AttitudeModeId = 236,
    LastId = 310,
};

EasySetupView::Layout multirotorLayout()
{
    using namespace SetupTable;
    EasySetupView::Layout page;
    // Each row ties an option id to the property it binds, a button group and its numbered frames.
    // The stick-deadband row also lists SecondStickDeadbandId, so the second pair is given
    // together with the first.
    page.rows.options = {
            row(MountingId, ZVValueProperty, "btnGrpSetupOverviewA",
                numbered("frmSetupOverviewA", 8)),
            row(CopterTypeId, ValueProperty, "btnGrpSetupOverviewB",
                numbered("frmSetupOverviewB", 5)),
            row(FrameRateId, ValueProperty, "btnGrpSetupOverviewC",
                numbered("frmSetupOverviewC", 7)),
            row(ControlBehaviourId, ValueProperty, "btnGrpParameterOverviewB",
                numbered("frmParameterOverviewB", 6)),
            row(PitchingUpId, ValueProperty, "btnGrpParameterOverviewC",
                numbered("frmParameterOverviewC", 6)),
            row(HeadingLockGainId, ValueProperty, "btnGrpParameterOverviewD",
                numbered("frmParameterOverviewD", 6)),
            row(StickDeadbandId, ValueProperty, "btnGrpParameterOverviewE",
                numbered("frmParameterOverviewE", 6), {SecondStickDeadbandId}),
            row(AttitudeModeId, ZVValueProperty, "btnGrpParameterOverviewF",
                numbered("frmParameterOverviewL", 6)),
    };
    // Spin boxes for the custom values, found by widget name. Only the deadband entry carries the
    // extra 1 and the second custom id; the other entries give just id and name.
    page.rows.values = {
            {CustomFrameRateId, QStringLiteral("sbSetupFrameRateCustomvalue")},
            {CustomStickDeadbandId, QStringLiteral("sbParameterStickDeadbandCustomVal"), 1,
             {SecondCustomStickDeadbandId}},
            {CustomPitchingUpId, QStringLiteral("sbParameterSwashPitchingUpCustomVal")},
            {CustomHeadingLockGainId, QStringLiteral("sbParameterTailHeadinglockGainCustomVal")},
    };
    // Labels whose links switch the main view to the copter-type or control-behaviour sub-view, by
    // their index in TYPlusMRv01MainView::Subview.
    page.subviewLinks = {
            {QStringLiteral("lblSetupOverviewBCustom"), TYPlusMRv01MainView::CustomCopterType},
            {QStringLiteral("lblParameterOverviewBCustom"),
             TYPlusMRv01MainView::CustomControlBehave}};
    page.lastId = LastId;
    page.resizesRestorePointColumns = false;
    return page;
}

} // namespace

// The private part gets the page texts and the default device image as a Latin-1 string.
TYPlusMRv01EasySetupViewPrivate::TYPlusMRv01EasySetupViewPrivate()
    : EasySetupViewPrivate(Texts, QLatin1String(C_DeviceDefaultImage))
{ }

// The private object is created here and handed to the base by reference.
TYPlusMRv01EasySetupView::TYPlusMRv01EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new TYPlusMRv01EasySetupViewPrivate, device, parentView)
{
    Q_D(TYPlusMRv01EasySetupView);
    // Registers the plugin's pictures before setupUi, so the form can show them.
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();
    // Binding comes after setupUi and resizeFonts, because the layout names widgets that setupUi
    // creates.
    bindPage(new TYPlusPersonalizeView(device, nullptr), multirotorLayout());
}

TYPlusMRv01EasySetupView::~TYPlusMRv01EasySetupView() = default;

void TYPlusMRv01EasySetupView::retranslateForm()
{
    // Only the generated form strings are retranslated here; the page texts are looked up by
    // context.
    d_func()->ui.retranslateUi(this);
}
