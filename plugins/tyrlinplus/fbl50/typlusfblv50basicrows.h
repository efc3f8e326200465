#ifndef TYPLUSFBLV50BASICROWS_H
#define TYPLUSFBLV50BASICROWS_H

#include <QObject>
#include <QScopedPointer>

class FBLv50FormIndex;
class TYPlusFBLv50BasicRowsPrivate;
class TYPlusFBLv50MenuFollower;
class TYPlusFBLv50UnitMenu;
class ZVDataEntry;
struct TYPlusFBLv50RowTexts;

// The Basic Setup rows of an FBL 5.0 setup page: what the user's clicks and edits write, how
// the unit's values are shown back, the adjust buttons that open the unit's setup-menu points
// and the setup wizard's chain through them. It finds its widgets by their object names in
// the page's form, which every family's form shares.
class TYPlusFBLv50BasicRows : public QObject
{
    Q_OBJECT

public:
    TYPlusFBLv50BasicRows(const FBLv50FormIndex &form, TYPlusFBLv50UnitMenu *unit,
                          TYPlusFBLv50MenuFollower *follower, const TYPlusFBLv50RowTexts &texts,
                          QObject *parent = nullptr);
    ~TYPlusFBLv50BasicRows() override;

    // False for an id of no Basic Setup row. Showing writes nothing back.
    bool showDefinition(const ZVDataEntry &entry);
    bool showEntry(const ZVDataEntry &entry);
    // Range tool tips and the captions of an open point again, in the current language.
    void retranslate();

private:
    QScopedPointer<TYPlusFBLv50BasicRowsPrivate> d_ptr;
    Q_DECLARE_PRIVATE(TYPlusFBLv50BasicRows)
};

#endif // TYPLUSFBLV50BASICROWS_H
