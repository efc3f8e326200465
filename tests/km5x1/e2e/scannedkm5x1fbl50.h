#ifndef SCANNEDKM5X1FBL50_H
#define SCANNEDKM5X1FBL50_H

#include "km5x1processdriver.h"
#include "scriptedprompts.h"
#include "simulatedunits.h"

#include <fbl50requestlog.h>

#include <QStringList>
#include <QWidget>

class KM5x1FBLv50MainView;
class ZVData;
class ZVDeviceView;

// A simulated KM5x1 FBL 5.0 unit that the driver's scan found on its pseudo-terminal, its main
// view shown as a user meets it; the pages' prompts are scripted.
class ScannedKM5x1Fbl50
{
public:
    ScannedKM5x1Fbl50();
    ~ScannedKM5x1Fbl50();

    // Scans the unit and waits for its first read; with waitUntilReady also until the unit
    // reports itself ready and the setup page is unlocked.
    bool connect(const ProfileEdit &edit = {}, bool waitUntilReady = true);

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

    // Makes the tabs around the widget current, as a user opens them.
    static void showTabOf(QWidget *widget);
    // Clicks an enabled button of the page, on its tab.
    bool click(const char *name, int subview = 0) const;
    // The writes since the last clearRequests(), once nothing is pending.
    QList<QList<IdValue>> writtenOnceSettled() const;

    ScriptedPrompts *prompts = nullptr;
    SimulatedUnits units;
    SimulatedUnit *unit = nullptr;
    std::unique_ptr<KM5x1ProcessDriver> driver;
    RotavisDevice *device = nullptr;
    KM5x1FBLv50MainView *mainView = nullptr;
};

#endif // SCANNEDKM5X1FBL50_H
