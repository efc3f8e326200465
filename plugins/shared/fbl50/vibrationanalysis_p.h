/*
 * Private state of the vibration tab: the bound widgets and captions, the frame assembler that
 * keeps stream state between packets, and the running flag.
 */
#ifndef VIBRATIONANALYSIS_P_H
#define VIBRATIONANALYSIS_P_H

#include "spectrumframeassembler.h"
#include "vibrationanalysis.h"

class VibrationAnalysisPrivate
{
    Q_DECLARE_PUBLIC(VibrationAnalysis)

public:
    VibrationAnalysisPrivate(VibrationAnalysis *analysis, const VibrationAnalysis::Widgets &widgets,
                             const VibrationAnalysis::Texts &texts)
        : q_ptr(analysis)
        , widgets(widgets)
        , texts(texts)
    { }

    void setRunning(bool run);
    void showCaption();

    // Back pointer for Q_Q, set by the public object that holds this in its scoped pointer.
    VibrationAnalysis *q_ptr;
    VibrationAnalysis::Widgets widgets;
    VibrationAnalysis::Texts texts;
    SpectrumFrameAssembler assembler;
    // Kept apart from the caption, which a language change resets.
    bool running = false;
};

#endif // VIBRATIONANALYSIS_P_H
