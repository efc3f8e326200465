/*
 * Private state behind GearRatioRow: the page and parameter interface it writes through, the mode
 * and custom ids, and the widgets of the mode group, the preset cell with its whole and hundredths
 * lists, and the custom ratio edit. Edits go out through the write methods and records come back
 * through the show methods. The flags and definition fields keep what the unit last reported, so
 * the texts can be rebuilt without reading the unit again.
 */
#ifndef GEARRATIOROW_P_H
#define GEARRATIOROW_P_H

#include "gearratiorow.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

class GearRatioRowPrivate
{
public:
    GearRatioRowPrivate(QWidget *page, SetupRows::Parameters *parameters, quint16 modeId,
                        quint16 customId, const GearRatioRow::Texts &texts);

    void write(quint16 id, int value);
    void writeMode(QAbstractButton *button);
    void writePreset();
    void writeCustomRatio();

    void showMode(const ZVDataEntry &entry);
    void showCustomRatio();
    void showToolTips();

    QWidget *page;
    SetupRows::Parameters *parameters;
    quint16 modeId;
    quint16 customId;
    GearRatioRow::Texts texts;

    QButtonGroup *modeGroup = nullptr;
    QFrame *customCell = nullptr;
    QFrame *presetCell = nullptr;
    QComboBox *integerList = nullptr;
    QComboBox *hundredthsList = nullptr;
    QLineEdit *customRatio = nullptr;
    GearRatio::WholePart wholePart = GearRatio::WholePart::Optional;
    QList<QLabel *> presetLabels;

    // While a record is shown, the lists' own notifications write nothing.
    bool showing = false;
    // What the unit reported, for a language change.
    bool customShown = false;
    bool modeDefined = false;
    int modeDefault = 0;
    bool customDefined = false;
    ZVDataEntry customDefinition;
};

#endif // GEARRATIOROW_P_H
