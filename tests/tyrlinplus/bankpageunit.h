#ifndef BANKPAGEUNIT_H
#define BANKPAGEUNIT_H

#include <fbl50bankparameters.h>
#include <fbl50requestlog.h>

#include <QStringList>

#include <memory>

class Fbl50Unit;
class FBLv50Device;
class QLabel;
class QWidget;

// A Tyrlin Plus unit with the bank pages' parameters read by its device, with autostore on as
// the main view keeps it.
class BankPageUnit
{
public:
    BankPageUnit();
    ~BankPageUnit();

    bool start();
    FBLv50Device *device() const;
    ZVData *data() const;
    SimulatedUnit &sim() const;

private:
    std::unique_ptr<Fbl50Unit> m_unit;
};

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
