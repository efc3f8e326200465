#ifndef TYPLUSFBLV50RECEIVERTEACHIN_H
#define TYPLUSFBLV50RECEIVERTEACHIN_H

#include <QObject>
#include <QScopedPointer>

class FBLv50FormIndex;
class QDialog;
class TYPlusFBLv50MenuFollower;
class TYPlusFBLv50ReceiverTeachInPrivate;
class TYPlusFBLv50UnitMenu;
struct TYPlusFBLv50MenuTexts;

// The receiver teach-in of a setup page's Control Setup tab: the scan, the receiver-scan and
// failsafe dialogs, the skip buttons of the optional channels and the failsafe's Set. The
// unit's progress comes in through the menu following, which asks for the dialogs.
class TYPlusFBLv50ReceiverTeachIn : public QObject
{
    Q_OBJECT

public:
    TYPlusFBLv50ReceiverTeachIn(const FBLv50FormIndex &form, TYPlusFBLv50UnitMenu *unit,
                                TYPlusFBLv50MenuFollower *follower,
                                const TYPlusFBLv50MenuTexts &texts, QObject *parent = nullptr);
    ~TYPlusFBLv50ReceiverTeachIn() override;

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

    QScopedPointer<TYPlusFBLv50ReceiverTeachInPrivate> d_ptr;
    Q_DECLARE_PRIVATE(TYPlusFBLv50ReceiverTeachIn)
};

#endif // TYPLUSFBLV50RECEIVERTEACHIN_H
