#ifndef FBLV50BANKROWS_P_H
#define FBLV50BANKROWS_P_H

#include "fblv50bankrows.h"
#include "fblv50formindex.h"

#include <QHash>
#include <QList>

#include <QVector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QProgressBar;
class QPushButton;
class QSpinBox;

class FBLv50BankRowsPrivate
{
    Q_DECLARE_PUBLIC(FBLv50BankRows)

public:
    // A spin box of one parameter, which holds the box's value times the scale.
    struct ValueBox
    {
        quint16 id;
        QSpinBox *spinBox;
        // The parameter counts tenths of the number shown.
        bool tenths;
        // Follows the box's range; its value follows through the form's own connection.
        QProgressBar *bar;
        bool boostTime;
        // The last definition, for the tool tip after a language change.
        bool defined = false;
        int minimum = 0;
        int maximum = 0;
        int defaultValue = 0;
    };
    enum RowKind {
        Custom, // an option sets the custom spin box, which writes
        Direct, // an option writes its value
        Preset  // an option writes the preset of a menu point
    };
    struct OptionRow
    {
        RowKind kind;
        quint16 id;
        int point; // of a preset row
        QButtonGroup *group;
        QSpinBox *spinBox; // of a custom row
        bool tenths;
        // Of a direct row: each frame holds one option and is tinted for the stored value.
        QList<QFrame *> frames;
        int bank; // of row L, whose mode enables the bank's special parameters; else 0
    };
    struct AttitudeBank
    {
        quint16 featuresId;
        QCheckBox *levelBeforeTurn;
        QCheckBox *cyclicDisabled;
        QCheckBox *collectiveLock;
        // Enabled by the modes of the bail-out rescues, the modes above angular mode, the
        // modes with pitch and angular mode.
        QList<QWidget *> rescueOnly;
        QList<QWidget *> aboveAngular;
        QList<QWidget *> withPitch;
        QList<QWidget *> angularOnly;
    };

    FBLv50BankRowsPrivate(FBLv50BankRows *q, const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                          FBLv50MenuFollower *menu, const FBLv50BankRows::Texts &texts);

    template<class T>
    T *widget(const QString &name) const
    {
        return form.widget<T>(name);
    }

    void bindBank(int bank);
    void bindSharedRows();
    void bindValueBox(quint16 id, const QString &spinBox, bool tenths, const QString &bar = {},
                      bool boostTime = false);
    void bindOptionRow(const OptionRow &row);
    // Row L sets its bank's AttitudeControl mode.
    void bindDirectRow(char letter, quint16 id, int bank, bool setsMode = true);
    void bindLink(const QString &label, int subview);
    void bindAttitudeBank(int bank);

    void chooseOption(const OptionRow &row, QAbstractButton *button);
    void toggleAdjustStep();

    void showOptionRow(const OptionRow &row, const ZVDataEntry &entry);
    void showValueBox(const ValueBox &box, const ZVDataEntry &entry);
    void defineValueBox(ValueBox &box, const ZVDataEntry &entry);
    void showRangeToolTip(const ValueBox &box);
    void showAttitudeFeatures(const AttitudeBank &bank, qint32 value);
    void enableAttitudeParams(const AttitudeBank &bank, int mode);
    void writeAttitudeFeatures(const AttitudeBank &bank);
    QString text(const char *source) const;

    FBLv50BankRows *q_ptr;
    const FBLv50FormIndex &form;
    FBLv50UnitMenu *unit;
    FBLv50MenuFollower *menu;
    FBLv50BankRows::Texts texts;
    // While a record is shown.
    bool showing = false;

    QVector<ValueBox> valueBoxes;
    QVector<OptionRow> optionRows;
    QVector<AttitudeBank> attitudeBanks; // banks 1 to 3
    QHash<quint16, QVector<int>> valueBoxesById;
    QHash<quint16, QVector<int>> optionRowsById;
    QHash<quint16, int> attitudeBanksByFeaturesId;
    // The attitude pitch's adjust step: its button, spin box and option frames.
    QPushButton *attitudePitchButton = nullptr;
    QWidget *attitudePitch = nullptr;
    QList<QWidget *> attitudePitchOptions;
};

#endif // FBLV50BANKROWS_P_H
