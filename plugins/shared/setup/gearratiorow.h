#ifndef GEARRATIOROW_H
#define GEARRATIOROW_H

#include "gearratio.h"
#include "setuprows.h"

class GearRatioRowPrivate;

// The governor's main gear ratio on a setup page: a mode button for the custom ratio, typed
// into a line edit, and one for the preset, chosen from an integer and a hundredths list.
class GearRatioRow
{
public:
    struct Widgets
    {
        QString modeGroup; // buttons with "ZVValue" 0 (custom) and 1 (preset)
        QString customCell;
        QString presetCell;
        QString integerList;
        QString hundredthsList;
        QString customRatio;
        QStringList presetLabels; // the point and the suffix beside the lists
        // A typed ratio without digits before the point is refused.
        GearRatio::WholePart wholePart = GearRatio::WholePart::Optional;
    };
    struct Texts
    {
        GearRatio::Formats ratio;
        const char *defaultPreset; // "Default: %1.%2"
        const char *customRange;   // "Value: %1.%2 - %3.%4 (default: %5.%6)"
    };

    GearRatioRow(QWidget *page, SetupRows::Parameters *parameters, quint16 modeId, quint16 customId,
                 const Texts &texts);
    ~GearRatioRow();

    void bind(const Widgets &widgets);
    bool showEntry(const ZVDataEntry &entry);
    bool showDefinition(const ZVDataEntry &entry);
    // The ratio and tool tips again, in the current language.
    void retranslate();

private:
    Q_DISABLE_COPY(GearRatioRow)
    QScopedPointer<GearRatioRowPrivate> d;
};

#endif // GEARRATIOROW_H
