#ifndef FBLV50GOVERNORROWS_H
#define FBLV50GOVERNORROWS_H

#include <QObject>
#include <QScopedPointer>

class FBLv50FormIndex;
class FBLv50GovernorRowsPrivate;
class FBLv50MenuFollower;
class FBLv50UnitMenu;
class ZVDataEntry;
struct FBLv50RowTexts;

// The Governor rows of an FBL 5.0 setup page: the unit's governor test points, the signal
// divider, the main gear ratio and the fine-tuning gains. It finds its widgets by their object
// names in the page's form, which every family's form shares.
class FBLv50GovernorRows : public QObject
{
    Q_OBJECT

public:
    FBLv50GovernorRows(const FBLv50FormIndex &form, FBLv50UnitMenu *unit,
                       FBLv50MenuFollower *follower, const FBLv50RowTexts &texts,
                       QObject *parent = nullptr);
    ~FBLv50GovernorRows() override;

    // False for an id of no Governor row. Showing writes nothing back.
    bool showDefinition(const ZVDataEntry &entry);
    bool showEntry(const ZVDataEntry &entry);
    // The unit's ratio, ranges and captions again after the form's texts were reset.
    void retranslate();

private:
    QScopedPointer<FBLv50GovernorRowsPrivate> d_ptr;
    Q_DECLARE_PRIVATE(FBLv50GovernorRows)
};

#endif // FBLV50GOVERNORROWS_H
