#ifndef VIBRATIONANALYSIS_H
#define VIBRATIONANALYSIS_H

#include <QObject>
#include <QScopedPointer>

class FftWidget;
class QAbstractButton;
class QButtonGroup;
class VibrationAnalysisPrivate;

// The vibration tab of an FBL 5.0 setup page: Activate asks for the spectrum of the checked
// sensor, Stop for status polls again; the spectrum blocks the unit sends meanwhile are
// collected into frames for the spectrum view. The page starts and stops the polling on
// request and hands every spectrum packet in.
class VibrationAnalysis : public QObject
{
    Q_OBJECT

public:
    // The captions of the start button, translated in the page's context.
    struct Texts
    {
        const char *context;
        const char *activate;
        const char *stop;
    };
    struct Widgets
    {
        QAbstractButton *start;
        // Each sensor's button carries the sensor number in the property "value".
        QButtonGroup *sensors;
        FftWidget *spectrum;
    };

    VibrationAnalysis(const Widgets &widgets, const Texts &texts, QObject *parent = nullptr);
    ~VibrationAnalysis() override;

    bool isRunning() const;

public slots:
    // Activate or Stop, whichever the analysis is at.
    void toggle();
    void takePacket(const QByteArray &packet);
    // The page's form gave the start button its own caption again.
    void retranslate();

signals:
    void startRequested(uchar sensor);
    void stopRequested();

private:
    Q_DECLARE_PRIVATE(VibrationAnalysis)
    QScopedPointer<VibrationAnalysisPrivate> d_ptr;
};

#endif // VIBRATIONANALYSIS_H
