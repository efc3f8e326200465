/*
 * Connects a simulated FBL 5.0 unit: scans it as km5x1-fbl50, casts its view to the FBL 5.0 main
 * view, and can wait up to ten seconds for the setup overview to enable.
 */
#include "scannedkm5x1fbl50.h"

#include <km5x1fblv50mainview.h>

#include <QTest>

bool ScannedKM5x1Fbl50::connect(const ProfileEdit &edit, bool waitUntilReady)
{
    if (!scan(QStringLiteral("km5x1-fbl50"), edit))
        return false;
    mainView = qobject_cast<KM5x1FBLv50MainView *>(view);
    if (!mainView || !waitUntilReady)
        return mainView != nullptr;
    return QTest::qWaitFor(
            [this] { return widget("frmSetupOverviewContent")->isEnabled(); }, 10000);
}
