#ifndef SCANNEDUNIT_H
#define SCANNEDUNIT_H

#include <processdriver.h>
#include "scriptedprompts.h"
#include "simulatedunits.h"

#include <fbl50requestlog.h>

#include <QHash>
#include <QPointer>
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
    // A unit that the driver's scan does not create: its device, built on the driver for the
    // unit's port, takes the driver's defaults and settings files all the same.
    using BuildDevice = std::function<RotavisDevice *(RotavisDriver *driver, const QString &port,
                                                      const QString &uniqueIdentifier)>;
    explicit ScannedUnit(MakeDriver makeDriver, BuildDevice buildDevice = {});
    virtual ~ScannedUnit();

    // The family's driver, made at its first use: its settings can be changed before a scan.
    RotavisDriver &familyDriver();
    // Scans a unit of the kind and waits for its first read and its main view.
    bool scan(const QString &kind, const ProfileEdit &edit = {});
    // Pulls the unit and plugs it in again on another port: its device goes, and the same
    // driver finds the unit again, as a new device with its main view shown.
    bool findAgain();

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
    // Finds the started unit and waits for its first read and its main view.
    bool find();

    MakeDriver makeDriver;
    BuildDevice buildDevice;
    SimProfile started;
    QPointer<RotavisDevice> built;
    QHash<quint16, quint16> idAt; // by address
};

#endif // SCANNEDUNIT_H
