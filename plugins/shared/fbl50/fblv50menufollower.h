#ifndef FBLV50MENUFOLLOWER_H
#define FBLV50MENUFOLLOWER_H

#include "fblv50menupolicy.h"

#include <QList>
#include <QObject>
#include <QScopedPointer>

class FBLv50FormIndex;
class QWidget;
class FBLv50MenuFollowerPrivate;
class FBLv50UnitMenu;
struct FBLv50MenuTexts;

// Mirrors the unit's open menu point on a setup page's widgets while the user works in it,
// keeps the widgets an adjust step switched on, and runs the setup wizard's toggle. It finds
// the widgets by their object names in the page's form, which every family's form shares.
class FBLv50MenuFollower : public QObject
{
    Q_OBJECT

public:
    FBLv50MenuFollower(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                       const FBLv50MenuTexts &texts, const FBLv50MenuPolicy &policy = {},
                       QObject *parent = nullptr);
    ~FBLv50MenuFollower() override;

    // A status packet with a menu open: state, menu, point and the point's data.
    void menuStatusUpdated(const QByteArray *packet);
    // Puts the widgets of the last adjust step back and forgets them.
    void clearActiveMenuItemsList();
    void addActiveMenuItem(QWidget *widget);
    QList<QWidget *> activeMenuItems() const;
    // Hides or disables every point indicator; the page's last construction step.
    void hideAdjustmentPointLabels();
    // Starts the setup wizard, or cancels it while it runs.
    void toggleSetupWizard();
    // The cyclic-throw point's Measure/Zero button switched the unit over.
    void toggleMeasureCaption();
    // After the form's retranslation, which gives the wizard and Measure/Zero buttons their
    // idle captions: a running wizard and a unit measuring keep theirs.
    void retranslate();

    const FBLv50MenuPolicy &policy() const;
    int currentMenu() const;
    int currentPoint() const;
    void setCurrentMenuPoint(int menu, int point);
    void setCurrentMenu(int menu);
    bool receiverScanActive() const;
    void setReceiverScanActive(bool active);
    // The last channel point of the receiver menu has taken its channel: the failsafe dialog
    // went up, or the function assignment ended. Repeated packets of the point do no more.
    bool failsafeDialogShown() const;
    void setFailsafeDialogShown(bool shown);
    bool setupWizardActive() const;

signals:
    // A scan ended with a receiver that is not a standard one.
    void receiverScanDialogRequested();
    // The teach-in passed the AttitudeControl point with a channel.
    void failsafeDialogRequested();
    // The function assignment has ended on the unit, which has stored what it assigned.
    void functionAssignmentEnded();

private:
    QScopedPointer<FBLv50MenuFollowerPrivate> d_ptr;
    Q_DECLARE_PRIVATE(FBLv50MenuFollower)
};

#endif // FBLV50MENUFOLLOWER_H
