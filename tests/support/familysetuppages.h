#ifndef FAMILYSETUPPAGES_H
#define FAMILYSETUPPAGES_H

#include "processdriver.h"
#include "simulatedunits.h"

#include <fbl50requestlog.h>
#include <restorepoint.h>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// What the end-to-end test of a family's FBL 3.x/4.0 setup pages
// (tests/support/tst_familysetuppagese2e.cpp) needs of the family. Each family's test defines
// familySetupPages().
struct FamilySetupPages
{
    // A unit set up away from the defaults: the options its page shows checked.
    struct Shown
    {
        const char *row;
        QString kind;
        QStringList checked;
    };
    // Clicks ("name"), spin-box values ("name=value") or list items ("cmbName=text") and the
    // one write they give. The unit's own values may be changed before it starts.
    struct Choice
    {
        const char *row;
        QString kind;
        QList<QPair<quint16, int>> unitValues;
        QStringList actions;
        QList<IdValue> written;
    };
    // A custom value above its range: shown clamped, with its range as tool tip in both
    // languages.
    struct Clamped
    {
        const char *spinBox;
        int maximum;
        QString englishToolTip;
        QString germanToolTip;
    };

    std::function<std::unique_ptr<ProcessDriver>()> makeDriver;
    QString catalogue;
    RestorePoint::Profile restorePointProfile;
    QList<Shown> shown;
    Clamped clamped;
    // Custom values the set-up units show.
    QList<QPair<const char *, int>> customValues;
    QList<Choice> choices;
    // The kinds whose pages are checked for undo, restore points, links, the hidden service
    // tab and a unit lost during a write; the kind whose language is changed, with list texts
    // that must not change.
    QStringList kinds;
    QString languageKind;
    QList<QPair<const char *, QString>> listTexts;
};

const FamilySetupPages &familySetupPages();

#endif // FAMILYSETUPPAGES_H
