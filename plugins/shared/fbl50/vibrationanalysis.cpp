/*
 * Drives the vibration tab. toggle switches between running and stopped, locks or frees the sensor
 * buttons, swaps the start caption and asks for start or stop by signal. takePacket feeds each
 * packet to the frame assembler and passes announced counts and complete frames on to the spectrum
 * view. The running flag is what both the caption and retranslate read.
 */
#include "vibrationanalysis.h"

#include "vibrationanalysis_p.h"

#include <FftWidget.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QVariant>

void VibrationAnalysisPrivate::setRunning(bool run)
{
    running = run;
    showCaption();
    const QList<QAbstractButton *> sensors = widgets.sensors->buttons();
    // The sensor cannot change while a spectrum runs, since it was sent only with the start
    // request.
    for (QAbstractButton *sensor : sensors)
        sensor->setEnabled(!run);
}

void VibrationAnalysisPrivate::showCaption()
{
    widgets.start->setText(
            QCoreApplication::translate(texts.context, running ? texts.stop : texts.activate));
}

VibrationAnalysis::VibrationAnalysis(const Widgets &widgets, const Texts &texts, QObject *parent)
    : QObject(parent)
    , d_ptr(new VibrationAnalysisPrivate(this, widgets, texts))
{ }

VibrationAnalysis::~VibrationAnalysis() = default;

bool VibrationAnalysis::isRunning() const
{
    Q_D(const VibrationAnalysis);
    return d->running;
}

void VibrationAnalysis::toggle()
{
    Q_D(VibrationAnalysis);
    if (d->running) {
        d->setRunning(false);
        emit stopRequested();
        return;
    }
    const QAbstractButton *sensor = d->widgets.sensors->checkedButton();
    // With no sensor checked, nothing starts and no signal is sent.
    if (!sensor)
        return;
    d->setRunning(true);
    emit startRequested(uchar(sensor->property("value").toUInt()));
}

void VibrationAnalysis::takePacket(const QByteArray &packet)
{
    Q_D(VibrationAnalysis);
    FftWidget *spectrum = d->widgets.spectrum;
    // The view's current interval is the count that blocks must match. On CountAnnounced the view
    // is set to the new count, so the following blocks of that frame pass.
    switch (d->assembler.take(packet, spectrum->samplingInterval())) {
    case SpectrumFrameAssembler::Result::CountAnnounced:
        spectrum->setSamplingInterval(d->assembler.announcedCount());
        break;
    case SpectrumFrameAssembler::Result::FrameComplete:
        spectrum->updatePoints(d->assembler.takeFrame());
        break;
    case SpectrumFrameAssembler::Result::Ignored:
    case SpectrumFrameAssembler::Result::BlockTaken:
        break;
    }
}

void VibrationAnalysis::retranslate()
{
    Q_D(VibrationAnalysis);
    d->showCaption();
}
