#ifndef SCANNEDUNIT_H
#define SCANNEDUNIT_H

#include <processdriver.h>
#include "scriptedprompts.h"
#include "simulatedunits.h"

#include <fbl50requestlog.h>

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <functional>

class SubviewMainView;
class ZVData;

// A simulated unit that a family's driver, built into the test, found on its pseudo-terminal,
// its main view shown as a user meets it; the pages' prompts are scripted.
class ScannedUnit
{
public:
    using MakeDriver = std::function<std::unique_ptr<ProcessDriver>()>;
    explicit ScannedUnit(MakeDriver makeDriver);
    virtual ~ScannedUnit();

    // Scans a unit of the kind and waits for its first read and its main view.
    bool scan(const QString &kind, const ProfileEdit &edit = {});

    // A widget of the page shown at the sub-view index (0, the setup page, by default).
    template<class T = QWidget>
    T *widget(const char *name, int subview = 0) const
    {
        QWidget *page = this->page(subview);
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    // A label of the main view's status line.
    QString statusText(const char *name) const;
    QWidget *page(int subview) const;
    ZVData *data() const;

    static void showTabOf(QWidget *widget);
    // Clicks an enabled button of the page, on its tab.
    bool click(const char *name, int subview = 0) const;
    // The writes since the last clearRequests() by id, whatever addresses the unit keeps
    // its parameters at; once nothing is pending.
    QList<QList<IdValue>> written() const;
    QList<QList<IdValue>> writtenOnceSettled() const;

    ScriptedPrompts *prompts = nullptr;
    SimulatedUnits units;
    SimulatedUnit *unit = nullptr;
    std::unique_ptr<ProcessDriver> driver;
    RotavisDevice *device = nullptr;
    SubviewMainView *view = nullptr;

private:
    MakeDriver makeDriver;
    QHash<quint16, quint16> idAt; // by address
};

#endif // SCANNEDUNIT_H
