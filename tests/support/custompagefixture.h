#ifndef CUSTOMPAGEFIXTURE_H
#define CUSTOMPAGEFIXTURE_H

#include "pageunit.h"
#include "recordingparent.h"

#include <QScopedPointer>
#include <QSignalSpy>

#include <utility>

// A family's custom page on a simulated unit, its parent view recording the sub-views the
// page asks for.
template<class View>
struct CustomPageFixture
{
    template<class... UnitArguments>
    explicit CustomPageFixture(UnitArguments &&...arguments)
        : unit(std::forward<UnitArguments>(arguments)...)
    { }

    // The unit read, then the page built on its device.
    bool start()
    {
        if (!unit.start())
            return false;
        parent.reset(new RecordingParent(unit.device()));
        view.reset(new View(unit.device(), parent.data()));
        // The page was built after the first read: the entries reach it as a reload does.
        QSignalSpy finished(unit.data, &ZVData::dataUpdateFinished);
        unit.data->reload(unit.first, unit.last, 16, false);
        return !finished.isEmpty() || finished.wait(5000);
    }
    // Started, then shown as its main view shows it.
    bool open()
    {
        if (!start())
            return false;
        view->show();
        return view->isVisible();
    }
    template<class T>
    T *child(const char *name) const
    {
        T *found = view->template findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("The page has no %s", name);
        return found;
    }
    int current(quint16 id) const { return unit.data->entryById(id).value(); }
    // Writes every pending change and waits for the unit's answers.
    bool writeAll()
    {
        QSignalSpy count(unit.data, &ZVData::pendingEntryCountChanged);
        unit.data->writePendingEntries();
        return unit.data->pendingEntryCount() == 0
                || (count.wait(5000) && unit.data->pendingEntryCount() == 0);
    }

    PageUnit unit;
    QScopedPointer<RecordingParent> parent;
    QScopedPointer<View> view;
};

#endif // CUSTOMPAGEFIXTURE_H
