#ifndef SCANNEDFBL50_H
#define SCANNEDFBL50_H

#include "loadeddriver.h"

#include <simprofile.h>
#include <simulatedunit.h>

#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

// A simulated FBL 5.0 unit that the loaded plug-in's scan found, its main view shown with the
// setup page unlocked, as a user meets it.
struct ScannedFbl50
{
    using ProfileEdit = std::function<void(SimProfile &)>;

    ScannedFbl50();
    ~ScannedFbl50();

    bool connect(const ProfileEdit &edit = {});

    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return page ? page->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    QTemporaryDir folder;
    std::unique_ptr<LoadedDriver> plugin;
    std::unique_ptr<SimulatedUnit> unit;
    RotavisDevice *device = nullptr;
    QWidget *page = nullptr;
};

#endif // SCANNEDFBL50_H
