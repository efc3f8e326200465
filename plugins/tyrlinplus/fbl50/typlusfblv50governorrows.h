#ifndef TYPLUSFBLV50GOVERNORROWS_H
#define TYPLUSFBLV50GOVERNORROWS_H

#include <QObject>
#include <QScopedPointer>

class FBLv50FormIndex;
class TYPlusFBLv50GovernorRowsPrivate;
class TYPlusFBLv50MenuFollower;
class TYPlusFBLv50UnitMenu;
class ZVDataEntry;
struct TYPlusFBLv50RowTexts;

// The Governor rows of an FBL 5.0 setup page: the unit's governor test points, the signal
// divider, the main gear ratio and the fine-tuning gains. It finds its widgets by their object
// names in the page's form, which every family's form shares.
class TYPlusFBLv50GovernorRows : public QObject
{
    Q_OBJECT

public:
    TYPlusFBLv50GovernorRows(const FBLv50FormIndex &form, TYPlusFBLv50UnitMenu *unit,
                             TYPlusFBLv50MenuFollower *follower, const TYPlusFBLv50RowTexts &texts,
                             QObject *parent = nullptr);
    ~TYPlusFBLv50GovernorRows() override;

    // False for an id of no Governor row. Showing writes nothing back.
    bool showDefinition(const ZVDataEntry &entry);
    bool showEntry(const ZVDataEntry &entry);
    // The unit's ratio, ranges and captions again after the form's texts were reset.
    void retranslate();

private:
    QScopedPointer<TYPlusFBLv50GovernorRowsPrivate> d_ptr;
    Q_DECLARE_PRIVATE(TYPlusFBLv50GovernorRows)
};

#endif // TYPLUSFBLV50GOVERNORROWS_H
