#ifndef ROWSFORM_H
#define ROWSFORM_H

#include "menuform.h"

#include <typlusfblv50basicrows.h>
#include <typlusfblv50governorrows.h>
#include <typlusfblv50rowtexts.h>
#include <zvdataentry.h>

// The FBL 5.0 setup form with its Basic Setup and Governor rows on the recorded unit, the
// setup wizard's steps hidden as the page hides them.
struct RowsForm : MenuForm
{
    RowsForm()
        : basic(index, &unit, &follower, TYPlusFBLv50RowTexts::tyrlinPlus())
        , governor(index, &unit, &follower, TYPlusFBLv50RowTexts::tyrlinPlus())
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

    TYPlusFBLv50BasicRows basic;
    TYPlusFBLv50GovernorRows governor;
};

#endif // ROWSFORM_H
