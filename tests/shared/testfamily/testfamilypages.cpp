/*
 * Gives the shared setup and quick-trim pages the family's own texts, form and picture. The Texts
 * structs name the contexts "TFSetupView" and "TFQuickTrimView", so the shared code looks its
 * strings up under the family's names. Each constructor builds its private data with these texts
 * and sets up the generated form before binding widgets to parameters. The setup view retranslates
 * its form through retranslateForm. The quick-trim view does it in changeEvent on LanguageChange.
 */
#include "testfamilypages.h"

#include "testfamily.h"
#include "testfamilypages_p.h"

namespace {

const EasySetupView::Texts SetupTexts{
        "TFSetupView",
        QT_TRANSLATE_NOOP("TFSetupView", "Governor"),
        QT_TRANSLATE_NOOP("TFSetupView", "AttitudeControl"),
        QT_TRANSLATE_NOOP("TFSetupView", "SRXL compatibility"),
        QT_TRANSLATE_NOOP("TFSetupView", "Value: %1 - %2 (default: %3)"),
        {{"TFSetupView", QT_TRANSLATE_NOOP("TFSetupView", "%1.%2"),
          QT_TRANSLATE_NOOP("TFSetupView", "%1.0%2")},
         QT_TRANSLATE_NOOP("TFSetupView", "Default: %1.%2"),
         QT_TRANSLATE_NOOP("TFSetupView", "Value: %1.%2 - %3.%4 (default: %5.%6)")},
};

const FBLv50QuickTrimPage::Texts QuickTrimTexts{
        "TFQuickTrimView",
        QT_TRANSLATE_NOOP("TFQuickTrimView", "Value: %1.00 deg - %2.00 deg (default: %3.00 deg)"),
        QT_TRANSLATE_NOOP("TFQuickTrimView", "Value: %1 - %2 (default: %3)"),
};

} // namespace

TFSetupViewPrivate::TFSetupViewPrivate()
    : EasySetupViewPrivate(SetupTexts, QLatin1String(TestFamily::DefaultImage))
{ }

TFSetupView::TFSetupView(ZVDevice *device, ZVDeviceView *parentView)
    : EasySetupView(*new TFSetupViewPrivate, device, parentView)
{
    Q_D(TFSetupView);
    // setupUi must run first: the ui pointers used for binding exist only afterwards.
    d->ui.setupUi(this);
    Layout layout;
    // One row binds parameter TailFrameRateId (111) to the spin box named sbTailFrameRate.
    layout.rows.values = {{TailFrameRateId, QStringLiteral("sbTailFrameRate")}};
    // 310 matches the last id that TFFBLv41 reads.
    layout.lastId = 310;
    bindPage(nullptr, layout);
}

TFSetupView::~TFSetupView() = default;

void TFSetupView::retranslateForm()
{
    d_func()->ui.retranslateUi(this);
}

TFQuickTrimViewPrivate::TFQuickTrimViewPrivate()
    : FBLv50QuickTrimPagePrivate(QuickTrimTexts)
{ }

TFQuickTrimView::TFQuickTrimView(ZVDevice *device, ZVDeviceView *parentView)
    : FBLv50QuickTrimPage(*new TFQuickTrimViewPrivate, device, parentView)
{
    Q_D(TFQuickTrimView);
    d->ui.setupUi(this);
    // The widgets are handed over as one list, in this order, once setupUi has created them.
    bindWidgets({d->ui.lblBack, d->ui.sbAileron, d->ui.sbElevator, d->ui.sbCollective,
                 d->ui.sbRudder, d->ui.dsbRoll, d->ui.dsbPitch, d->ui.pbRoll, d->ui.pbPitch});
}

TFQuickTrimView::~TFQuickTrimView() = default;

void TFQuickTrimView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        d_func()->ui.retranslateUi(this);
    // Every event, a language change included, still goes to the base page after the form is
    // retranslated.
    FBLv50QuickTrimPage::changeEvent(event);
}
