#ifndef FBLV50BANKROWS_H
#define FBLV50BANKROWS_H

#include <QObject>
#include <QScopedPointer>

class FBLv50FormIndex;
class FBLv50MenuFollower;
class FBLv50UnitMenu;
class ZVDataEntry;
class FBLv50BankRowsPrivate;

// The rows of the three parameter-bank tabs of an FBL 5.0 setup page: option rows, their
// custom values, gains and AttitudeControl special parameters. A click or an edit writes
// through the unit; the records the data set reports are shown back, and an AttitudeControl
// mode makes its bank's special parameters editable. Finds its widgets by the object names
// that every family's form shares.
class FBLv50BankRows : public QObject
{
    Q_OBJECT

public:
    // Translated in the context of the family's page class.
    struct Texts
    {
        const char *context;
        const char *valueRange;     // "Value: %1 - %2 (default: %3)"
        const char *boostOffAtZero; // the boost-time spin boxes' second tool-tip line
        const char *save;           // row M's adjust button while the unit's point is open
    };
    enum { AllBanks = 0 };

    FBLv50BankRows(const FBLv50FormIndex &form, FBLv50UnitMenu *unit, FBLv50MenuFollower *menu,
                   const Texts &texts, QObject *parent = nullptr);
    ~FBLv50BankRows() override;

    // False for an id no row shows.
    bool showEntry(const ZVDataEntry &entry);
    bool showDefinition(const ZVDataEntry &entry);
    // After the form's texts were set again: the ranges and the open adjust step's caption.
    void retranslate();

    // The special parameters a mode uses become editable, the others not; bank 1 to 3, or
    // AllBanks.
    void setAttitudeParamsEnabled(int mode, int bank);
    // Writes the bank's feature switches from its check boxes (or every bank's).
    void updateAttitudeFeatureSet(int bank);

signals:
    // A preset row's option: the unit takes it at once.
    void presetChosen(int menu, int point, int value);
    // A row's link to the page that customises it.
    void subviewRequested(int index);

private:
    QScopedPointer<FBLv50BankRowsPrivate> d_ptr;
    Q_DECLARE_PRIVATE(FBLv50BankRows)
};

#endif // FBLV50BANKROWS_H
