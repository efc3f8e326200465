#ifndef BANKPAGEUNIT_H
#define BANKPAGEUNIT_H

#include <simdevice.h>
#include <simprofile.h>

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>

class Fbl50Unit;
class QLabel;
class QSpinBox;
class QWidget;
class SimulatedUnit;
class TYPlusFBLv50;
class ZVData;

// The stick rates and expo and the torque precompensation of an FBL 5.0 unit as a real unit
// reports them: the ranges and defaults its pages were laid out for, the direction 1 (normal)
// and in every bank a value of its own, which the bank's own offset tells apart:
// default + 10 × (bank + 1), bank 0 to 2.
void giveBankPageParameters(SimProfile &profile);
int bankPageValue(quint16 bank1Id, int bank);

// Such a unit read by its device, with autostore on as the main view keeps it.
class BankPageUnit
{
public:
    BankPageUnit();
    ~BankPageUnit();

    bool start();
    TYPlusFBLv50 *device() const;
    ZVData *data() const;
    SimulatedUnit &sim() const;

private:
    std::unique_ptr<Fbl50Unit> m_unit;
};

using IdValue = QPair<int, int>;

// Of the unit's request log: the first id and the record count of each value read, the
// (menu, point) of each preset read, and the (id, value) pairs of each write, by id.
QList<IdValue> valueReads(const QList<SimRequest> &requests);
QList<IdValue> presetReads(const QList<SimRequest> &requests);
QList<QList<IdValue>> writes(const QList<SimRequest> &requests);

// The writes the unit received for one step up of the user's on the box, once nothing is
// pending any more.
QList<QList<IdValue>> writesOfAStepUp(QSpinBox *box, SimulatedUnit &sim, const ZVData *data);

// As the user's click on a link label of the page reports it.
void activateLink(const QWidget *page, const char *label, const char *link);

// The page shown for the first time in German, then in English again.
struct GermanShow
{
    QString header;           // the header while German was on
    QStringList looked;       // the contexts of the page that had texts looked up
    QStringList untranslated; // texts of the page's contexts without a German translation
};
GermanShow showInGerman(QWidget *page, const QLabel *header, const QStringList &contexts);

#endif // BANKPAGEUNIT_H
