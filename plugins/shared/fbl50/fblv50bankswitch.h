#ifndef FBLV50BANKSWITCH_H
#define FBLV50BANKSWITCH_H

#include <QObject>
#include <QScopedPointer>

class FBLv50FormIndex;
class FBLv50UnitMenu;
class FBLv50BankSwitchPrivate;
class ZVDataEntry;

// Bank switching of an FBL 5.0 setup page: the button that switches the unit's bank switching
// on and off, the bank tabs it opens, and the AttitudeControl gains that a channel of its own
// locks. Both states are bits of the unit's FunctionSkipped parameter. Finds its widgets by
// the object names that every family's form shares.
class FBLv50BankSwitch : public QObject
{
    Q_OBJECT

public:
    // Translated in the context of the family's page class.
    struct Texts
    {
        const char *context;
        const char *activate; // the button while bank switching is off
        const char *disable;  // the button while it is on
    };

    // With waitsForUnit, a click disables the button until the unit has taken the change.
    FBLv50BankSwitch(const FBLv50FormIndex &form, FBLv50UnitMenu *unit, const Texts &texts,
                     bool waitsForUnit, QObject *parent = nullptr);
    ~FBLv50BankSwitch() override;

    // FunctionSkipped as the unit reports it.
    void showFunctionSkipped(qint32 value);
    // Every report of an entry, written, read, changed or undone, also where the page shows
    // nothing of FunctionSkipped: once no change of it is pending, the button is usable.
    void followPendingChange(const ZVDataEntry &entry);
    // The bank-2 and bank-3 tabs and bank 1's gains can be changed exactly while it is on.
    void setBankSwitchEnabled(bool enabled);
    // After the form's texts were set again.
    void retranslate();

signals:
    void bankSwitchActive(bool active);

private:
    QScopedPointer<FBLv50BankSwitchPrivate> d_ptr;
    Q_DECLARE_PRIVATE(FBLv50BankSwitch)
};

#endif // FBLV50BANKSWITCH_H
