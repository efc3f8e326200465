#ifndef FBL50SUBPAGE_H
#define FBL50SUBPAGE_H

#include "fbl50unit.h"
#include "formfixture.h"
#include "testpaths.h"

#include <fbl50subpagechecks.h>
#include <typlusfblv50mainview.h>

#include <memory>

// What the Tyrlin Plus sub-page tests share on top of the family-neutral checks: the unit
// shown in its main view, and the German texts from the plug-in's catalogue.
namespace Fbl50Subpage {

// The unit read and its main view shown, as the program shows it.
inline std::unique_ptr<Fbl50Unit> startUnit(const Fbl50Unit::ProfileEdit &edit)
{
    auto unit = std::make_unique<Fbl50Unit>(
            edit, [](ZVDevice *device) { return new TYPlusFBLv50MainView(device, nullptr); });
    if (!unit->start())
        return nullptr;
    unit->mainView()->resize(1200, 800);
    unit->mainView()->show();
    unit->sim().clearRequests();
    return unit;
}

inline TYPlusFBLv50MainView *mainView(Fbl50Unit &unit)
{
    return static_cast<TYPlusFBLv50MainView *>(unit.mainView());
}

// The sub-page the main view shows after the setup page's link to it.
template<class Page>
Page *openSubpage(Fbl50Unit &unit, const char *link)
{
    TYPlusFBLv50MainView *main = mainView(unit);
    activateLink(main->subview(TYPlusFBLv50MainView::EasySetup), link);
    return qobject_cast<Page *>(main->shownSubview());
}

// Built with the German catalogue, the page looks up no text of its contexts in vain.
inline void verifyGerman(const std::function<void()> &buildPage, const QStringList &contexts)
{
    QTranslator german;
    QVERIFY(german.load(buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX "de"))));
    RecordingTranslator recorder(&german);
    QCoreApplication::installTranslator(&recorder);
    buildPage();
    QCoreApplication::removeTranslator(&recorder);

    QSet<QString> seen;
    QStringList untranslated;
    for (const auto &lookup : qAsConst(recorder.lookups))
        seen << lookup.first;
    for (const auto &lookup : qAsConst(recorder.untranslated)) {
        if (contexts.contains(lookup.first))
            untranslated << lookup.first + QLatin1String(": ") + lookup.second;
    }
    for (const QString &context : contexts)
        QVERIFY2(seen.contains(context), qPrintable(context));
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
}

} // namespace Fbl50Subpage

#endif // FBL50SUBPAGE_H
