#ifndef FBLV50RECEIVERTEACHIN_H
#define FBLV50RECEIVERTEACHIN_H

#include <QObject>
#include <QScopedPointer>

class FBLv50FormIndex;
class QAbstractButton;
class QDialog;
class FBLv50MenuFollower;
class FBLv50ReceiverTeachInPrivate;
class FBLv50UnitMenu;
struct FBLv50MenuTexts;

// The receiver teach-in of a setup page's Control Setup tab: the scan, the receiver-scan and
// failsafe dialogs, the skip buttons of the optional channels and the failsafe's Set. The
// unit's progress comes in through the menu following, which asks for the dialogs.
class FBLv50ReceiverTeachIn : public QObject
{
    Q_OBJECT

public:
    // The family's forms of the two dialogs, each built on the dialog the teach-in opens.
    struct Dialogs
    {
        struct ScanButtons
        {
            QAbstractButton *teach;    // teach the channels one by one
            QAbstractButton *defaults; // take the unit's default channel map
            QAbstractButton *cancel;
        };
        struct FailsafeButtons
        {
            QAbstractButton *ok;
            QAbstractButton *cancel;
        };
        ScanButtons (*buildScanDialog)(QDialog *dialog);
        FailsafeButtons (*buildFailsafeDialog)(QDialog *dialog);
    };

    FBLv50ReceiverTeachIn(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                          FBLv50MenuFollower *follower, const FBLv50MenuTexts &texts,
                          const Dialogs &dialogs, QObject *parent = nullptr);
    ~FBLv50ReceiverTeachIn() override;

    // The page's buttons.
    void scan();
    void setFailsafe();
    void skipAuxChannel();
    void skipGovernorChannel();
    void skipAttitudeChannel();

    void showReceiverScanDialog();
    void showSetFailsafeDialog();
    // The dialog now open, if any; one at a time.
    QDialog *openDialog() const;

private:
    // The dialogs' buttons.
    void teachChannels();
    void loadDefaultChannels();
    void teachFailsafe();
    void cancelFailsafe();

    QScopedPointer<FBLv50ReceiverTeachInPrivate> d_ptr;
    Q_DECLARE_PRIVATE(FBLv50ReceiverTeachIn)
};

#endif // FBLV50RECEIVERTEACHIN_H
