#include "typlusfblv50easysetupview.h"

#include "typlusfbl50form.h"
#include "typlusfblv50easysetupview_p.h"

#include <typlusresources.h>
#include <zvdevice.h>

namespace {
const VibrationAnalysis::Texts FftTexts = {
        "TYPlusFBLv50EasySetupView",
        QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Activate"),
        QT_TRANSLATE_NOOP("TYPlusFBLv50EasySetupView", "Stop"),
};
} // namespace

TYPlusFBLv50EasySetupViewPrivate::TYPlusFBLv50EasySetupViewPrivate(ZVDevice *device)
    : DeviceIdentityViewPrivate(QString::fromLatin1(C_DeviceDefaultImage), true)
    , personalizeView(device, nullptr)
{ }

TYPlusFBLv50EasySetupView::TYPlusFBLv50EasySetupView(ZVDevice *device, ZVDeviceView *parentView)
    : DeviceIdentityView(*new TYPlusFBLv50EasySetupViewPrivate(device), device, parentView)
{
    Q_D(TYPlusFBLv50EasySetupView);
    TYPlusForms::initResources();
    initTYPlusResources();
    d->ui.setupUi(this);
    resizeFonts();

    connect(device, SIGNAL(systemStatusUpdated(QByteArray &)), this,
            SLOT(updateStatus(QByteArray &)));

    d->vibrationAnalysis = new VibrationAnalysis(
            {d->ui.pb_startFft, d->ui.btnGrpFft, d->ui.FFTWidget}, FftTexts, this);
    connect(d->vibrationAnalysis, &VibrationAnalysis::startRequested, this,
            &TYPlusFBLv50EasySetupView::startFft);
    connect(d->vibrationAnalysis, &VibrationAnalysis::stopRequested, this,
            &TYPlusFBLv50EasySetupView::stopFft);
    connect(device, SIGNAL(fftUpdated(QByteArray &)), this, SLOT(updateFftWidget(QByteArray &)));
}

TYPlusFBLv50EasySetupView::~TYPlusFBLv50EasySetupView() = default;

void TYPlusFBLv50EasySetupView::menuStatusUpdated(QByteArray &status)
{
    Q_UNUSED(status)
}

void TYPlusFBLv50EasySetupView::changeEvent(QEvent *event)
{
    Q_D(TYPlusFBLv50EasySetupView);
    if (event->type() == QEvent::LanguageChange) {
        d->ui.retranslateUi(this);
        d->vibrationAnalysis->retranslate();
    }
    DeviceIdentityView::changeEvent(event);
}

void TYPlusFBLv50EasySetupView::entryDefinitionChanged(const ZVDataEntry &entry)
{
    Q_UNUSED(entry)
}

void TYPlusFBLv50EasySetupView::entryChanged(const ZVDataEntry &entry)
{
    Q_UNUSED(entry)
}

void TYPlusFBLv50EasySetupView::updatePreset(QPair<int, int> menupoint, int value)
{
    Q_UNUSED(menupoint)
    Q_UNUSED(value)
}

void TYPlusFBLv50EasySetupView::updateStatus(QByteArray &status)
{
    Q_UNUSED(status)
}

void TYPlusFBLv50EasySetupView::updateFftWidget(QByteArray &status)
{
    Q_D(TYPlusFBLv50EasySetupView);
    d->vibrationAnalysis->takePacket(status);
}

void TYPlusFBLv50EasySetupView::on_pb_startFft_clicked(bool checked)
{
    Q_UNUSED(checked)
    Q_D(TYPlusFBLv50EasySetupView);
    d->vibrationAnalysis->toggle();
}
