#ifndef FBLV50BASICROWS_H
#define FBLV50BASICROWS_H

#include <QObject>
#include <QScopedPointer>

class FBLv50FormIndex;
class FBLv50BasicRowsPrivate;
class FBLv50MenuFollower;
class FBLv50UnitMenu;
class ZVDataEntry;
struct FBLv50RowTexts;

// The Basic Setup rows of an FBL 5.0 setup page: what the user's clicks and edits write, how
// the unit's values are shown back, the adjust buttons that open the unit's setup-menu points
// and the setup wizard's chain through them. It finds its widgets by their object names in
// the page's form, which every family's form shares.
class FBLv50BasicRows : public QObject
{
    Q_OBJECT

public:
    FBLv50BasicRows(const FBLv50FormIndex &form, FBLv50UnitMenu *unit, FBLv50MenuFollower *follower,
                    const FBLv50RowTexts &texts, QObject *parent = nullptr);
    ~FBLv50BasicRows() override;

    // False for an id of no Basic Setup row. Showing writes nothing back.
    bool showDefinition(const ZVDataEntry &entry);
    bool showEntry(const ZVDataEntry &entry);
    // Range tool tips and the captions of an open point again, in the current language.
    void retranslate();

private:
    QScopedPointer<FBLv50BasicRowsPrivate> d_ptr;
    Q_DECLARE_PRIVATE(FBLv50BasicRows)
};

#endif // FBLV50BASICROWS_H
