#ifndef ROWSFORM_H
#define ROWSFORM_H

#include "menuform.h"

#include <fblv50basicrows.h>
#include <fblv50governorrows.h>
#include <zvdataentry.h>

// The FBL 5.0 setup form with its Basic Setup and Governor rows on the recorded unit, the
// setup wizard's steps hidden as the page hides them.
struct RowsForm : MenuForm
{
    RowsForm()
        : basic(index, &unit, &follower, typlusFBLv50RowTexts())
        , governor(index, &unit, &follower, typlusFBLv50RowTexts())
    {
        for (const char *step :
             {"pbAdjust_SetupMenu_A", "pbAdjust_SetupMenu_B", "pbAdjust_SetupMenu_C",
              "pbAdjust_SetupMenu_D", "pbAdjust_SetupMenu_G"})
            widget(step)->hide();
    }

    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return form.findChild<T *>(QLatin1String(name));
    }

    // The unit defines an id, as during a reload.
    void define(quint16 id, int minimum, int maximum, int defaultValue)
    {
        const ZVDataEntry entry(id, id, minimum, maximum, defaultValue, defaultValue);
        basic.showDefinition(entry);
        governor.showDefinition(entry);
    }
    // The unit reports an id's value, pending while current and stored differ.
    void report(quint16 id, int current, int stored)
    {
        unit.values.insert(id, current);
        const ZVDataEntry entry(id, id, -100000, 100000, 0, current, stored);
        basic.showEntry(entry);
        governor.showEntry(entry);
    }
    void report(quint16 id, int value) { report(id, value, value); }

    FBLv50BasicRows basic;
    FBLv50GovernorRows governor;
};

#endif // ROWSFORM_H
